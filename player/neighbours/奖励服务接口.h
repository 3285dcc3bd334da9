#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/level_tables/奖励配置.h"

namespace eng {
class GameObject;
}
// The reward cell of the interface kit; the player-data service only hands
// cells on and shows their objects.
class Comp奖励Icon;

// What the player-data service uses of the reward-granting service 奖励Help
// and its reward popup 奖励弹窗. Filled by the progression layer
// (progression/, which installs itself when it starts; not built yet).
//
// Nothing installed: nothing is granted, no cell is made, no popup opens
// (so its closing callback never runs).
class 奖励服务接口 {
 public:
  using 奖励行 = std::shared_ptr<奖励Data>;
  using 奖励格子 = std::vector<Comp奖励Icon*>;

  virtual ~奖励服务接口() = default;

  // 奖励Help.模拟获得Comp: one cell per row at the multiplier; grants nothing.
  virtual 奖励格子 模拟获得Comp(const std::vector<奖励行>& data, float 倍数) {
    (void)data;
    (void)倍数;
    return {};
  }
  // 奖励Help.手动确定奖励: grants the rows at the ratio; the cells when needcomp.
  virtual 奖励格子 手动确定奖励(const std::vector<奖励行>& 奖励内容, bool needcomp, bool 允许加成, bool 金色传说,
                                float 奖励p) {
    (void)奖励内容, (void)needcomp, (void)允许加成, (void)金色传说, (void)奖励p;
    return {};
  }
  // Opens 奖励弹窗 with the cells; 关闭后 runs when the popup closes.
  virtual void 打开奖励弹窗(const 奖励格子& all, std::function<void()> 关闭后) {
    (void)all;
    (void)关闭后;
  }
  // 奖励Help.再次发放: grants once more exactly what a cell shows it granted
  // (its kind, item and count): no chance roll, bonus or ratio, no cell.
  virtual void 再次发放(奖励类型 类型, int item, int 数量) { (void)类型, (void)item, (void)数量; }
  // The scene object of a cell, shown inside the confirm dialog.
  virtual eng::GameObject* 物体(Comp奖励Icon* cell) {
    (void)cell;
    return nullptr;
  }
};
