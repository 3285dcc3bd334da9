#pragma once

#include <functional>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"

class Comp奖励Icon;

// The popup every grant opens with its cells: a backdrop, a spinning light,
// the title, the cells appearing one after another with "获得物品" and a
// close hint. A tap while the cells still appear shows them all at once; a
// tap once all are there closes it. Closing hands the cells back to the
// pool and tells the shop, once, that a chest may have changed.
class 奖励弹窗 : public BaseWindow {
  ENG_COMPONENT(奖励弹窗)

 public:
  奖励弹窗() = default;
  奖励弹窗(const 奖励弹窗& o);

  场景引用<eng::GameObject> 小点缀;
  场景引用<eng::GameObject> 山;
  场景引用<eng::GameObject> 放射光;
  场景引用<eng::GameObject> 半圆;
  场景引用<eng::GameObject> 标题;
  eng::Vec2 小点缀位置;
  bool 坐标记录 = false;
  场景引用<eng::GameObject> 收益节点;
  std::vector<Comp奖励Icon*> all奖励;
  场景引用<eng::GameObject> 不可点击;
  float 奖励出现间隔 = 0.01f;
  // Runs once: when the cells have appeared or at close, whichever is first.
  std::function<void()> 确保执行;

  void OpenWindow() override;
  void CloseWindow() override;
  void SetUp(const std::vector<Comp奖励Icon*>& all);
  void SetUp(const std::vector<Comp奖励Icon*>& all, std::function<void()> call);
  void 提前结束展示动画();
  // What a tap on the popup does: skip the appear while it runs, else close.
  void 点击();

 protected:
  void Awake() override;

 private:
  void 销毁剩余();
  void 运行确保执行();
  eng::Tween 旋转;
  eng::Tween 浮动;
};

ENG_FIELDS_DERIVED(奖励弹窗, BaseWindow, 小点缀, 山, 放射光, 半圆, 标题, 收益节点, 不可点击, 奖励出现间隔)
