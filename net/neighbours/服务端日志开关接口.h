#pragma once

// The report switches of the content server's version file, as the
// game-server client gates its error reports on them. Filled by the art-bundle
// manager (startup/: AssetBundle管理器.开启服务端日志, installed by
// startup层::安装).
//
// Nothing installed: no version file has arrived, so every switch is off
// and no report is sent.
class 服务端日志开关接口 {
 public:
  virtual ~服务端日志开关接口() = default;
  // True when the version file holds "serverLog<index>" above 0.
  virtual bool 开启服务端日志(int index) {
    (void)index;
    return false;
  }
};
