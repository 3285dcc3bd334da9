#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/buff/BaseBuff.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/战斗日志.h"
#include "engine/core/Seam.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

namespace test {

// A battle scene with a numbers stand-in and the event record captured;
// dragons are laid out by TrainBuild and their effects ticked by hand, one
// 1/60 s frame at a time.
class BuffTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    auto n = std::make_unique<NumbersStandIn>();
    numbers = n.get();
    reg = eng::Seam<爆血管理器接口>::Install(std::move(n));
    战斗日志::监听([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    战斗日志::停止();
    BattleTest::TearDown();
  }

  // A dragon of carriages of these hit points, 4 segments each.
  龙头* Dragon(std::vector<int> hps) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int hp : hps) rows.push_back(CarRow(hp));
    return LaidOutHead(battle, rows, 4);
  }
  // n frames: each runs the world, then the head's effect tick.
  static void Tick(龙头* head, int n) {
    for (int k = 0; k < n; ++k) {
      Frames(1);
      head->执行Buff();
    }
  }
  // Frames until the carriage loses hit points (at most `limit`); how many.
  static int FramesUntilHurt(龙头* head, 车厢* car, int limit) {
    const int hp = car->cur生命;
    for (int k = 1; k <= limit; ++k) {
      Tick(head, 1);
      if (car->cur生命 != hp) return k;
    }
    return -1;
  }
  // Event lines of effects with this "what".
  int Effects(const std::string& what) const {
    int n = 0;
    for (const auto& l : lines)
      n += l.find("\"type\":\"effect\"") != std::string::npos &&
           l.find("\"what\":\"" + what + "\"") != std::string::npos;
    return n;
  }

  战场管理* battle = nullptr;
  NumbersStandIn* numbers = nullptr;
  eng::Seam<爆血管理器接口>::Registration reg;
  std::vector<std::string> lines;
};

// An effect that counts what its holder does to it.
struct 探针Buff : BaseBuff {
  explicit 探针Buff(std::string key, int allowance = 0) : BaseBuff(std::move(key)) { 可叠加次数 = allowance; }
  int 显示 = 0;
  int 解除 = 0;
  void 处理特效() override { ++显示; }
  void 解除特效() override { ++解除; }
};

}  // namespace test
