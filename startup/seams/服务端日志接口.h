#pragma once

// The content server's report switches ("serverLog<channel>" of the version
// file) as the game-server client asks them before each error or save
// report. Called through eng::Seam<服务端日志接口>; the art-bundle manager
// installs itself (启动::AssetBundle管理器). While nothing is installed no
// switch is on, so nothing is reported.
struct 服务端日志接口 {
  virtual ~服务端日志接口() = default;
  virtual bool 开启服务端日志(int index) {
    (void)index;
    return false;
  }
};
