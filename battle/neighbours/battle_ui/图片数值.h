#pragma once

#include <string>
#include <utility>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"

namespace eng {
class Text;
class GameObject;
class RectTransform;
}  // namespace eng

// A number of the battle screens shown in digits (the floating damage
// numbers, the riders' hit points, the combat-power popup): in full or
// abbreviated with a unit (thousand, 万, 亿), or the miss picture for 0;
// at once or counting up. The digit set and tint follow the critical
// flag, the element counter and the hero kind. The placeholder art draws
// the digit slots as one text and the unit as a second one.
class 图片数值 : public eng::Component {
  ENG_COMPONENT(图片数值)

 public:
  图片数值() = default;
  图片数值(const 图片数值& o);

  场景引用<eng::Text> 数字;
  场景引用<eng::GameObject> miss图;
  场景引用<eng::Text> 单位;
  eng::Color 受制颜色{0.5f, 0.5f, 0.5f, 1.f};
  bool 从零开始 = false;
  bool 缩写 = false;
  float 默认动画时间 = 0.5f;
  float 单数值宽度 = 50;
  // How many digit slots the widget has.
  int 槽数 = 10;
  int 当前显示值 = 0;

  static constexpr int 千阈值 = 1000;
  static constexpr int 万阈值 = 10000;
  static constexpr int 亿阈值 = 100000000;

  void 直接设置数值(int 值, bool 暴击, int 克制, int 主角类型);
  void 设置数值(int 值, bool 暴击) { 动态设置数值(值, 暴击, 0, 0, 默认动画时间); }
  void 动态设置数值(int 目标值, bool 暴击, int 克制, int 主角类型, float 动画时间);
  void 隐藏();
  int 当前值() const { return 值_; }
  bool 计数中() const { return 计数代_ != 完成代_; }
  // The drawn slots' text and whether the critical digits drew it.
  std::string 显示的数字() const;
  bool 用暴击数字() const { return 暴击数字_; }

  // What the slots show for a value: the characters and the unit index
  // (-1 none, 0 thousand, 1 万, 2 亿).
  struct 形式 {
    std::string 文本;
    int 单位 = -1;
  };
  static 形式 显示形式(int 值, bool 缩写);
  // (critical digits, tint) of a number.
  static std::pair<bool, eng::Color> 确定显示样式(bool 暴击, int 克制, int 主角类型, eng::Color 受制颜色);
  static int 获取数字位数(int v);
  static int 获取缩写后位数(int v) { return v >= 千阈值 ? 4 : 获取数字位数(v); }
  static const char* 单位文本(int index);

 private:
  void 画(int 值, bool 暴击, int 克制, int 主角类型);
  // The digits' width for n slots.
  void 调整数值对象宽度(eng::Text* t, int n);
  static eng::Task<> 计数(eng::Ref<图片数值> self, int 起, int 目标值, bool 暴击, int 克制, int 主角类型, float 动画时间,
                        int 代);

  int 值_ = 0;
  // The digits' rectangle as last found, good while it lives on the digits' object.
  eng::Ref<eng::RectTransform> 数字框_;
  bool 暴击数字_ = false;
  int 计数代_ = 0;
  int 完成代_ = 0;
};

ENG_FIELDS(图片数值, 数字, miss图, 单位, 受制颜色, 从零开始, 缩写, 默认动画时间, 单数值宽度, 槽数)
