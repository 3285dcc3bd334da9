#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class Image;
class RectTransform;
}

// One dragon of Dragon power: flies and steers like a Dragon Lili dragon,
// trails picture pieces of its own template along the path it took, flips
// its picture to face its heading, and hands its end of flight to its
// weapon; marked destroyed, it circles the hero on a figure eight.
class 龙之力子弹 : public 子弹 {
  ENG_COMPONENT(龙之力子弹)

 public:
  龙之力子弹() = default;
  龙之力子弹(const 龙之力子弹& o);

  float 固定角度 = 110;
  std::vector<场景引用<eng::RectTransform>> 子龙a;  // editor
  std::vector<场景引用<eng::Image>> 子龙Icon;
  std::deque<eng::Vec2> V3s;
  int 跟随间隔 = 20;  // editor
  eng::Ref<小怪列车> 目标;
  float 转弯时间1 = 0.03f;  // editor
  float 转弯时间2 = 0.12f;  // editor
  float 满转弯时间 = 1;      // editor
  float cur转弯时间 = 0;
  float 冷却时间 = 0;
  int 转弯相反 = -1;
  float 攻击时间 = 0.25f;
  场景引用<eng::GameObject> 携带火焰特效;  // editor
  // Small dragons split from this one, with their flight id.
  std::vector<std::pair<eng::Ref<龙之力子弹>, std::string>> 子龙;
  bool 触发分裂 = false;
  bool 小龙 = false;
  int 方向 = 0;
  float cur运行 = 0;
  std::function<void(龙之力子弹*)> 回收重创建;
  float 销毁时间 = 0;
  float 内8Size = 1;
  float 内8X = 1;
  float 内8Y = 1;
  bool cur向左 = false;
  float 转向偏移 = 10;                    // editor
  场景引用<eng::RectTransform> 动画形象;  // editor

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;
  void 子弹触发但冷却没打中(小怪列车* 小怪) override;

  void 寻找目标();
  void Rotate();
  // Flips the picture to face the heading z, with 转向偏移 degrees of slack.
  void 检查动画形象方向(float z);

 private:
  void 放下目标();
  void 绕主角();
};

ENG_FIELDS_DERIVED(龙之力子弹, 子弹, 子龙a, 跟随间隔, 转弯时间1, 转弯时间2, 满转弯时间, 携带火焰特效, 转向偏移, 动画形象)
