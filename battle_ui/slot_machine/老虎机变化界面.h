#pragma once

#include <functional>
#include <vector>

#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
class RectTransform;
class VerticalLayoutGroup;
class LayoutElement;
}  // namespace eng
namespace ZanvLocalization {
class 本地化组件txt;
}
class 龙头像和属性;
struct 关卡Data;

// The slot machine of the chaos affix that re-rolls the dragons' element: a
// strip of element cells rolls step by step and stops on a random element,
// which every dragon of the level then takes. The battle is paused under
// "老虎机" while it is open, so the roll and the closing wait run on real
// time. A tap skips the roll, a second tap (or 3 s after the stop) applies
// the element and closes; the element is applied once.
class 老虎机变化界面 : public BaseWindow {
  ENG_COMPONENT(老虎机变化界面)

 public:
  老虎机变化界面() = default;
  老虎机变化界面(const 老虎机变化界面& o);

  场景引用<eng::RectTransform> 滚动;
  // The centre of the window and the strip's far edge, for the cell scaling.
  场景引用<eng::GameObject> 最近;
  场景引用<eng::GameObject> 最远;
  float 最小big = 0.8f;
  std::vector<场景引用<eng::GameObject>> allItem;
  std::vector<场景引用<龙头像和属性>> all龙头;
  场景引用<eng::VerticalLayoutGroup> 组件;
  场景引用<eng::LayoutElement> 大小;
  float 速度 = 0.2f;
  int 多几圈 = 10;
  场景引用<ZanvLocalization::本地化组件txt> 描述字;
  std::string 初始 = "点击跳过动画";
  std::string 阶段1 = "点击关闭界面";
  场景引用<eng::GameObject> 确认光效;
  // The full-window tap area.
  场景引用<eng::GameObject> 点击区域;
  int 方向 = -1;

  float 最远距离 = 0;
  属性 结果 = 属性::普;
  float curtime = 0;
  // 0 rolling, 1 stopped, 2 applied.
  int 老虎机状态 = 2;
  std::function<void(int)> 完成老虎机;
  int target = 0;
  int cur = 0;

  static constexpr const char* 暂停键 = "老虎机";
  static constexpr float 关闭等待 = 3;

  // One cell's step along the strip (cell height and spacing, signed).
  float 一节长度() const;

  void OpenWindow() override;
  void CloseWindow() override;
  void SetUp();
  void 完成后修改龙属性();
  void Set龙头(const 关卡Data* data);
  void 点击跳过状态();
  eng::Vec2 getTarget(int index) const;
  static int next(int a, int b) { return a < b ? a + 1 : a - 1; }
  void 老虎机完成();
  void 完成老虎机事件(int i);
  // One frame of the roll with that frame's real time.
  void 滚动一帧(float unscaledDelta);
  // Developer check: the strip at its target.
  void Test();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static eng::Task<> 秒3后关闭(eng::Ref<老虎机变化界面> self, int 轮次);
  void 应用();
  void 放置(eng::Vec2 p);
  void 缩放格子();
  bool 暂停中_ = false;
  // Each SetUp starts a new round: a closing wait of an earlier round does nothing.
  int 轮次_ = 0;
};

ENG_FIELDS_DERIVED(老虎机变化界面, BaseWindow, 滚动, 最近, 最远, 最小big, allItem, all龙头, 组件, 大小, 速度, 多几圈, 描述字,
                   初始, 阶段1, 确认光效, 点击区域, 方向)
