#pragma once

#include <string>

// Error reports to the ranking and report server, as the framework posts
// them. Filled by the game-server client (net/: Server.CallErrorVesion,
// installed by net层::安装).
//
// Nothing installed: there is no report server; the report is written to
// the engine log as a warning and goes nowhere else.
class 错误报告接口 {
 public:
  virtual ~错误报告接口() = default;

  // Server.CallErrorVesion: the report, sent while switch `index` of the
  // version file is on.
  virtual void CallErrorVesion(const std::string& 内容, int index);
};
