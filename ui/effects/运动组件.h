#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Motion components that templates carry.

// A strip of two equal halves that scrolls sideways for ever: its anchored
// x stays between minus half its width and 0, jumping by half a width when
// it passes either end. AutoSpeed is applied per frame while Activity is on.
class Comp无缝横向运动 : public eng::Component {
  ENG_COMPONENT(Comp无缝横向运动)

 public:
  Comp无缝横向运动() = default;
  Comp无缝横向运动(const Comp无缝横向运动& o);

  float AutoSpeed = 0.f;
  场景引用<eng::RectTransform> Rect;
  bool Activity = false;
  float 主动移动倍率 = 1.f;
  float halfSize = 0.f;

  void 主动移动(float f) { 位移(主动移动倍率 * f); }
  void 位移(float f);

 protected:
  void Awake() override { 初始化(); }
  void Update() override;
  // At creation: half the strip's width, negative.
  virtual void 初始化();
  // After every jump; 前对应后 when the strip jumped right.
  virtual void 地图重置(bool 前对应后) { (void)前对应后; }
};

ENG_FIELDS(Comp无缝横向运动, AutoSpeed, Rect, Activity, 主动移动倍率)

// Turns every frame by 旋转方向 × 速度 × the time scale degrees (its z part;
// it stops in a pause), counting full turns when asked.
class Comp自动旋转 : public eng::Component {
  ENG_COMPONENT(Comp自动旋转)

 public:
  float 速度 = 10.f;
  bool 启动 = true;
  std::array<float, 3> 旋转方向{0, 0, 1};
  bool 监听转圈 = false;
  std::function<void(int)> 转圈回调;
  float 统计角度 = 0.f;
  int cur圈数 = 0;

 protected:
  void Update() override;
};

ENG_FIELDS(Comp自动旋转, 速度, 启动, 旋转方向, 监听转圈)

// Floats up and down around where it started (a sine of the game time with
// a random phase), turning slowly when asked.
class Comp悬浮组件 : public eng::Component {
  ENG_COMPONENT(Comp悬浮组件)

 public:
  float floatHeight = 50.f;
  float floatSpeed = 1.f;
  bool rotate = true;
  float rotateSpeed = 15.f;
  eng::Vec2 startPos;
  float randomOffset = 0.f;

  bool 浮动() const { return 浮动_; }
  void Set浮动(bool on) { 浮动_ = on; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool 浮动_ = false;
};

ENG_FIELDS(Comp悬浮组件, floatHeight, floatSpeed, rotate, rotateSpeed)

// Twinkling images: each brightens and dims over 变暗速度 frames each way,
// with a phase of its own.
class Comp萤火虫 : public eng::Component {
  ENG_COMPONENT(Comp萤火虫)

 public:
  std::vector<eng::Ref<eng::Image>> AllImg;
  // x to y − 1: the range of the phases.
  std::array<int, 2> 偏移幅度{-100, 100};
  std::vector<int> 随机偏移;
  int 变暗速度 = 200;
  int cur = 0;
  int i = 1;

  // Every active image under the object, itself included.
  void 收集();

 protected:
  void OnEnable() override;
  void Update() override;
};

ENG_FIELDS(Comp萤火虫, 偏移幅度, 变暗速度)

// Turns its world angles about y by 100 degrees a second (the picture does
// not change in the plane: only the z angle shows).
class Rotate : public eng::Component {
  ENG_COMPONENT(Rotate)

 public:
  std::array<float, 3> angle{0, 0, 0};

 protected:
  void Start() override;
  void Update() override;
};
