#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/equipment_tables/装备养成配置.h"
#include "config/neighbours/战场管理接口.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "tests/support/FixtureTables.h"
#include "core/event_bus/MyEvent.h"
#include "core/singleton/类型名.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/neighbours/跳转界面接口.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/window/WindowFixture.h"

namespace test {

// A world with the shipped window templates, small fixture tables the test
// puts in the registry, and a record of what the service told the player:
// where-to-get windows opened ("名字|目的|id") and "更新物品" raised
// (key, amount).
class UserHelpTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Animations(false);
    跳转界面接口::Current().打开 = [this](const std::string& n, const std::string& p, int id) {
      jumps.push_back(n + "|" + p + "|" + std::to_string(id));
    };
    M0::MyEvent::Instance().AddEvent<int, int>("更新物品", &owner_,
                                               [this](int k, int v) { updates.emplace_back(k, v); });
  }

  // A table of these rows, as its asset would hold them.
  template <class M>
  static std::shared_ptr<M> Table(std::vector<typename M::行> rows) {
    return FixtureTable<M>(std::move(rows));
  }
  // A row with the fields the test sets: Make<Row>([](Row& r) { r.Id = 1; }).
  template <class Row, class F>
  static std::shared_ptr<Row> Make(F set) {
    auto r = std::make_shared<Row>();
    set(*r);
    return r;
  }
  // An equipment upgrade-line row.
  static std::shared_ptr<装备养成Data> Growth(int line, int level, 装备加成类型 kind, float v, int affix) {
    return Make<装备养成Data>([=](auto& r) {
      r.装备 = line;
      r.level = level;
      r.加成类型 = kind;
      r.加成数值 = v;
      r.解锁词条 = affix;
    });
  }
  // Puts the tables in the registry, replacing what was there.
  static void Use(std::vector<std::shared_ptr<M1::BaseModel<>>> tables) { UseTables(std::move(tables)); }

  static User& user() { return User::Instance(); }
  static UserHelp& help() { return UserHelp::Instance(); }
  // The save version's low part: it grows by one with every save.
  static int Saves() { return User::Instance().Op; }
  // The text shown by the toast (empty when none was opened).
  std::string ToastText() {
    BaseWindow* w = mgr_->getWindow<BaseWindow>("通用提示");
    eng::GameObject* g = w ? w->gameObject()->FindChild("主体/说明") : nullptr;
    return g ? eng::UiQuery::TextOf(g) : std::string();
  }

  // Main-line task entries of these condition types, to read the progress
  // the service reports.
  static void 观察任务(const std::vector<int>& types) {
    auto& list = Task数据::Instance().List主线数据;
    list.clear();
    for (int t : types) {
      每日任务数据 e;
      e.任务类型 = t;
      e.Target = 1000;
      list.push_back(e);
    }
  }
  static int 任务进度(int type) {
    for (const auto& e : Task数据::Instance().List主线数据)
      if (e.任务类型 == type) return e.进度;
    return -1;
  }

  std::vector<std::string> jumps;
  std::vector<std::pair<int, int>> updates;
};

// A battle that only exists: the service shows toasts instead of windows.
struct 假战场 : 战场管理接口 {
  bool 测试必定触发技能() const override { return false; }
  std::vector<开局词条摘要> 学习的开局词条() const override { return {}; }
};

// Registers a battle for the scope of the object.
class 战斗中 {
 public:
  战斗中() { 战场管理接口::Set临时Instance(&battle_); }
  ~战斗中() { 战场管理接口::Set临时Instance(nullptr); }

 private:
  假战场 battle_;
};

}  // namespace test
