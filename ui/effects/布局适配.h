#pragma once

#include <array>
#include <vector>

#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiEvent.h"

// Components that fit objects to the screen or line them up.

// Stretches the sprite of its sprite renderer over the camera's view when
// enabled.
class 满屏幕 : public eng::Component {
  ENG_COMPONENT(满屏幕)

 public:
  满屏幕() = default;
  满屏幕(const 满屏幕& o) : eng::Component(o), mainCamera(场景引用<eng::Camera>::ForCopy(o.mainCamera, o)) {}

  场景引用<eng::Camera> mainCamera;

 protected:
  void OnEnable() override;
};

ENG_FIELDS(满屏幕, mainCamera)

// Lines items up in a row centred on the object, spacing apart (its direct
// children when no items are named).
class 水平排列 : public eng::Component {
  ENG_COMPONENT(水平排列)

 public:
  水平排列() = default;
  水平排列(const 水平排列& o);

  std::vector<场景引用<eng::GameObject>> itemsToAlign;
  float spacing = 1.f;
  bool alignOnStart = true;

  void CenterAlignItems();

 protected:
  void Start() override;
};

ENG_FIELDS(水平排列, itemsToAlign, spacing, alignOnStart)

#define UI_SAFE_BAR_MODE_(X) X(上对齐, 0) X(中对齐, 1) X(下对齐, 2)
CFG_DEFINE_ENUM(匹配模式, UI_SAFE_BAR_MODE_)

// Keeps its object clear of the bar the host reserves at the top right of
// the screen (20 pixels from the right edge, 60 from the top): below it,
// level with its middle or with its top, by a layout element's height or by
// its own anchored place.
class Comp自适应安全栏 : public eng::Component {
  ENG_COMPONENT(Comp自适应安全栏)

 public:
  Comp自适应安全栏() = default;
  Comp自适应安全栏(const Comp自适应安全栏& o);

  匹配模式 cur模式 = 匹配模式::上对齐;
  场景引用<eng::LayoutElement> 适配模式;
  bool Layout严格 = false;
  // x, y, width, height of the reserved bar.
  std::array<float, 4> 安全栏信息{0, 0, 0, 0};
  float 自定义w = 100.f;
  float 自定义h = 50.f;

 protected:
  void Start() override;
};

ENG_FIELDS(Comp自适应安全栏, cur模式, 适配模式, Layout严格, 自定义w, 自定义h)

// Raises one of its three events from an animation event.
class AnimtorEvent : public eng::Component {
  ENG_COMPONENT(AnimtorEvent)

 public:
  eng::UiEvent<> Event1, Event2, Event3;

  void 处理事件1() { Event1.Invoke(); }
  void 处理事件2() { Event2.Invoke(); }
  void 处理事件3() { Event3.Invoke(); }
};
