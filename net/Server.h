#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/singleton/BaseSingleMono.h"

// The game-server client, as far as the core framework uses it: the error
// reports to the ranking and report server. No web layer is wired into this
// client yet: each report's form is handed to 已发出报告, in order, for the
// request layer to post, and the report then counts as completed.
class Server : public M0::BaseSingleMono<Server> {
  ENG_COMPONENT(Server)

 public:
  struct 报告 {
    std::string 地址;
    std::vector<std::pair<std::string, std::string>> 表单;
  };

  std::string 固定服务端入口;
  // Set apart from the base address: moving that one does not move reports.
  std::string 报告地址;
  std::string VServer = "1.0.1";
  std::string allError;
  bool errorIng = false;
  std::string str手机环境;
  std::vector<报告> 已发出报告;

  // Reports the text when the server-log switch of that number is on.
  void CallErrorVesion(const std::string& error, int index);
  std::string 手机环境() const { return str手机环境; }
};
