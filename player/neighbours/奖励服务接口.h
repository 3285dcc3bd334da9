#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "engine/core/Context.h"

namespace eng {
class GameObject;
}
// The reward cell of the interface kit; the player-data service only hands
// cells on and shows their objects.
class Comp奖励Icon;

// What the player-data service uses of the reward-granting service 奖励Help
// and its reward popup 奖励弹窗 (progression subsystem, which installs its
// answers here). Until then nothing is granted, no cell is made and no popup
// opens. One per world.
struct 奖励服务接口 {
  using 奖励行 = std::shared_ptr<奖励Data>;
  using 奖励格子 = std::vector<Comp奖励Icon*>;

  // 奖励Help.模拟获得Comp: one cell per row at the multiplier; grants nothing.
  std::function<奖励格子(const std::vector<奖励行>& data, float 倍数)> 模拟获得Comp =
      [](const std::vector<奖励行>&, float) { return 奖励格子{}; };
  // 奖励Help.手动确定奖励: grants the rows at the ratio; the cells when needcomp.
  std::function<奖励格子(const std::vector<奖励行>& 奖励内容, bool needcomp, bool 允许加成, bool 金色传说, float 奖励p)>
      手动确定奖励 = [](const std::vector<奖励行>&, bool, bool, bool, float) { return 奖励格子{}; };
  // Opens 奖励弹窗 with the cells; 关闭后 runs when the popup closes.
  std::function<void(const 奖励格子& all, std::function<void()> 关闭后)> 打开奖励弹窗 =
      [](const 奖励格子&, std::function<void()>) {};
  // The scene object of a cell, shown inside the confirm dialog.
  std::function<eng::GameObject*(Comp奖励Icon* cell)> 物体 = [](Comp奖励Icon*) {
    return static_cast<eng::GameObject*>(nullptr);
  };

  static 奖励服务接口& Current() { return eng::Context::Current().Service<奖励服务接口>(); }
};
