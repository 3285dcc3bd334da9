#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_ui/battle_ui层.h"
#include "config/level_tables/关卡配置.h"
#include "engine/core/Seam.h"
#include "lobby/lobby层.h"
#include "net/neighbours/主界面接口.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

namespace test {

// The main screen as the lobby's own windows see it: a chapter and a
// difficulty on show, and every call they make, in order ("当前章节",
// "切换难度切换章节:2", ...).
struct 选择窗口主界面 : 主界面接口 {
  int 章节 = 1;
  int 难度 = 0;
  std::vector<std::string> 调用;
  // Out of line: with link-time optimisation g++ 12 misreads a literal's
  // copy into the vector's string as an overread (-Wstringop-overread).
  [[gnu::noipa]] void 记(const char* call) { 调用.emplace_back(call); }
  bool 显示中() const override { return true; }
  int 当前难度() const override { return 难度; }
  int 当前章节号() const override { return 章节; }
  void 跳转章节(const 关卡Data& d) override { 调用.push_back("跳转章节:" + std::to_string(d.关卡序号)); }
  void 当前章节() override { 记("当前章节"); }
  void 切换难度切换章节(int d) override { 调用.push_back("切换难度切换章节:" + std::to_string(d)); }
  void 更新阶段奖励OnClick(int d) override { 调用.push_back("更新阶段奖励OnClick:" + std::to_string(d)); }
  void 延迟更新主界面形象() override { 记("延迟更新主界面形象"); }
  void 单选按钮还原(int i) override { 调用.push_back("单选按钮还原:" + std::to_string(i)); }
  void 震动主界面场景() override { 记("震动主界面场景"); }
};

// A world with the shipped tables and templates, the layers up to the lobby
// installed, and a main screen that records what it is asked.
class 选择窗口Test : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    battle_ui层::安装();
    lobby层::安装();
    auto m = std::make_unique<选择窗口主界面>();
    main_ = m.get();
    main_reg_ = eng::Seam<主界面接口>::Install(std::move(m));
  }
  std::vector<std::string> TakeCalls() { return std::exchange(main_->调用, {}); }
  // The player cleared these level keys (best progress 100).
  static void Cleared(std::initializer_list<int> keys) {
    for (int k : keys) user().完成关卡进度(k, 100);
  }

  选择窗口主界面* main_ = nullptr;
  eng::Seam<主界面接口>::Registration main_reg_;
};

}  // namespace test
