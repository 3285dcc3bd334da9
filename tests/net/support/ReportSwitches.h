#pragma once

#include <memory>
#include <string>

#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "net/neighbours/服务端日志开关接口.h"

namespace test {

// The report switches of a version file, standing in for the art-bundle
// manager that reads them in the game: "serverLog<index>" above 0 is on.
class 测试日志开关 : public 服务端日志开关接口 {
 public:
  explicit 测试日志开关(eng::Json file) : file_(std::move(file)) {}
  bool 开启服务端日志(int index) override {
    auto it = file_.is_object() ? file_.find("serverLog" + std::to_string(index)) : file_.end();
    return file_.is_object() && it != file_.end() && it->is_number() && it->get<double>() > 0;
  }

 private:
  eng::Json file_;
};

// Installs the switches of that version file for as long as the result lives.
inline eng::Seam<服务端日志开关接口>::Registration 报告开关(eng::Json file) {
  return eng::Seam<服务端日志开关接口>::Install(std::make_unique<测试日志开关>(std::move(file)));
}

}  // namespace test
