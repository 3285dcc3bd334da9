#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class BoxCollider2D;
class Image;
class LineRenderer;
}  // namespace eng
class 法阵桩子弹;

// A laser line between two stakes: laid from the first stake toward the
// second, its picture stretches over 线连接速度 seconds, then its hit area
// covers the whole length and hurts every carriage crossing it (the
// template's repeated-hit mode), ramping up its damage per hit and maybe
// entangling the dragon. It never moves nor expires by itself: it goes
// with either stake.
class 法阵线子弹 : public 子弹 {
  ENG_COMPONENT(法阵线子弹)

 public:
  法阵线子弹() = default;
  法阵线子弹(const 法阵线子弹& o);

  场景引用<eng::Image> 线;              // editor; pivot at its bottom edge
  场景引用<eng::LineRenderer> 激光;     // editor; the beam from stake to stake
  float 线宽 = 50;                      // editor
  std::string 链接1Id, 链接2Id;
  eng::Ref<法阵桩子弹> 发1, 发2;
  float 线连接速度 = 0.5f;
  场景引用<eng::GameObject> to光点;     // editor; the far end's glow
  int 攻击目标上限 = 15;                // editor
  场景引用<eng::BoxCollider2D> 触发范围;  // editor
  int 原始攻击 = 0;
  bool 可叠加 = false;
  int cur叠加 = 0;
  int cur叠加上限 = 0;
  float 叠加幅度 = 0;
  float 地网缠绕冷却时间 = 1;  // editor
  int n特效上限 = 5;           // editor
  // Length of the line once laid (layer units).
  float 长度 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 设连节点(法阵桩子弹* 子弹1, 法阵桩子弹* 子弹2);
  // Whether the line ends at the stake of that id.
  bool 连到(const std::string& id) const { return 链接1Id == id || 链接2Id == id; }

 private:
  void 激活激光(bool b);
  void 拉伸完成();
  eng::Tween 拉伸_;
};

ENG_FIELDS_DERIVED(法阵线子弹, 子弹, 线, 激光, 线宽, to光点, 攻击目标上限, 触发范围, 地网缠绕冷却时间, n特效上限)
