#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace M0 {

// The press-scaling button of every screen, on an interface element: it
// shrinks while pressed, grows back on release (with a strong bounce while
// animations are on) and a click fires its event and plays a click sound.
// The scaling eases a share of the remaining distance each frame.
class GameButton : public eng::Component,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler {
  ENG_COMPONENT(GameButton)

 public:
  // The button reacts to press and release (the scaling runs).
  bool enable = true;
  std::string 音效 = "点击";
  bool 动画中 = false;
  bool 强烈点击 = true;
  float 放大缩小 = 0.8f;
  float 还原大小 = 1.f;
  // What a click does; code subscribes through GetEvent.
  eng::UiEvent<> OnClickEvent;
  float speed = 0.1f;
  // Grey look while disabled, for every image and text under the button.
  bool 灰色材质求 = false;
  float curBig = 1.f;
  float targetSclar = 1.f;
  eng::Tween 效果;

  bool SetEnable() const { return enable; }
  void SetEnable(bool on);
  eng::UiEvent<>& GetEvent() { return OnClickEvent; }
  // Fires the event from code: no sound, no scaling.
  void 代码OnClick() { OnClickEvent.Invoke(); }

  // The click, press and release handlers.
  virtual void OnClick();
  virtual void OnDown();
  virtual void OnUp();

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  void OnPointerClick(eng::PointerEventData& e) override;

 protected:
  void Awake() override;
  // Each time the element becomes active.
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void 设置缩放(float s);
};

ENG_FIELDS(GameButton, enable, 音效, 强烈点击, 放大缩小, 还原大小, speed, 灰色材质求)

}  // namespace M0
