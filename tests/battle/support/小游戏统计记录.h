#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/neighbours/startup/统计上报接口.h"

namespace test {

// The host-analytics seam as a recorder of the mini-game events: each as
// "id:offset", in order, and the key-value pairs of those that carry them.
struct 小游戏统计记录 : 统计上报接口 {
  std::vector<std::string> ids;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, eng::Json>>>> values;
  void Js打点(const std::string& id, int p) override { ids.push_back(id + ":" + std::to_string(p)); }
  void Js打点呆参数(const std::string& id, int p, const std::vector<std::pair<std::string, eng::Json>>& v) override {
    ids.push_back(id + ":" + std::to_string(p));
    values.emplace_back(id, v);
  }
  // The recorded events whose id starts with `prefix`.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& s : ids)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }
};

}  // namespace test
