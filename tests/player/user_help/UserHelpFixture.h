#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/neighbours/战场管理接口.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "tests/support/FixtureTables.h"
#include "core/event_bus/MyEvent.h"
#include "core/singleton/类型名.h"
#include "engine/core/Seam.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/neighbours/奖励服务接口.h"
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
    jumps_ = eng::Seam<跳转界面接口>::Install(jump_);
    rewards_ = eng::Seam<奖励服务接口>::Install(rewards);
    M0::MyEvent::Instance().AddEvent<int, int>(M0::EventKey_更新物品, &owner_,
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

  // The reward service's answers; the test sets what it needs.
  struct 测试奖励服务 : 奖励服务接口 {
    struct 钩子 {
      std::function<奖励格子(const std::vector<奖励行>&, float)> 模拟获得Comp;
      std::function<奖励格子(const std::vector<奖励行>&, bool, bool, bool, float)> 手动确定奖励;
      std::function<void(const 奖励格子&, std::function<void()>)> 打开奖励弹窗;
    } on;
    奖励格子 模拟获得Comp(const std::vector<奖励行>& data, float m) override {
      return on.模拟获得Comp ? on.模拟获得Comp(data, m) : 奖励服务接口::模拟获得Comp(data, m);
    }
    奖励格子 手动确定奖励(const std::vector<奖励行>& rows, bool cells, bool bonus, bool gold, float p) override {
      return on.手动确定奖励 ? on.手动确定奖励(rows, cells, bonus, gold, p)
                             : 奖励服务接口::手动确定奖励(rows, cells, bonus, gold, p);
    }
    void 打开奖励弹窗(const 奖励格子& all, std::function<void()> closed) override {
      if (on.打开奖励弹窗) on.打开奖励弹窗(all, std::move(closed));
    }
  };
  测试奖励服务::钩子& 奖励() { return rewards.on; }

  // Where-to-get windows opened, as "名字|目的|id".
  struct 测试跳转 : 跳转界面接口 {
    explicit 测试跳转(std::vector<std::string>& out) : out(out) {}
    void 打开(const std::string& n, const std::string& p, int id) override {
      out.push_back(n + "|" + p + "|" + std::to_string(id));
    }
    std::vector<std::string>& out;
  };

  std::vector<std::string> jumps;
  std::vector<std::pair<int, int>> updates;
  测试跳转 jump_{jumps};
  测试奖励服务 rewards;
  eng::Seam<跳转界面接口>::Registration jumps_;
  eng::Seam<奖励服务接口>::Registration rewards_;
};

// A battle that only exists, for the scope of the object: the service
// shows toasts instead of windows.
class 战斗中 {
 public:
  战斗中() : reg_(eng::Seam<战场管理接口>::Install(std::make_unique<战场管理接口>())) {}

 private:
  eng::Seam<战场管理接口>::Registration reg_;
};

}  // namespace test
