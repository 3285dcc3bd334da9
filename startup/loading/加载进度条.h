#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

namespace 启动 {

// The bar of a loading transition: a filled image whose share follows the
// progress, set at once or eased toward a target in unscaled time (it moves
// while the game is paused, as the covers do).
class 加载进度条 : public eng::Component {
  ENG_COMPONENT(加载进度条)

 public:
  加载进度条() = default;
  加载进度条(const 加载进度条& o);

  场景引用<eng::Image> 填充;
  // Share of the distance to the target covered per second of easing.
  float 缓动速度 = 6.f;

  // Shows value / max at once (max 0 or less shows empty).
  void Set进度(float value, float max);
  // Eases from the shown share toward f (clamped to 0..1).
  void 动态更新进度(float f);
  float 当前() const { return 当前_; }
  float 目标() const { return 目标_; }

 protected:
  void Update() override;

 private:
  void Show();
  float 当前_ = 0.f;
  float 目标_ = 0.f;
};

ENG_FIELDS(加载进度条, 填充, 缓动速度)

}  // namespace 启动
