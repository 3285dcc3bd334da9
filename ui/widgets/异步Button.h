#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

// A press button of its own: it shrinks while held and grows back frame by
// frame (a share `speed` of the way each frame), raising CallEvent on a
// click, OnPointerClickDown on a press and OnPointerClickUp once the grow
// back after a release has finished. One follow loop at a time; a press
// during a grow back redirects it.
class 异步Button : public eng::Component,
                   public eng::IPointerClickHandler,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler {
  ENG_COMPONENT(异步Button)

 public:
  异步Button() = default;
  异步Button(const 异步Button& o);

  // The object scaled; its own when unset.
  场景引用<eng::GameObject> Target;
  eng::UiEvent<> CallEvent;
  eng::UiEvent<> OnPointerClickDown;
  eng::UiEvent<> OnPointerClickUp;
  float CSize = 0.9f;
  float speed = 0.1f;
  bool curBtn = false;
  eng::Vec2 size{1, 1};
  eng::Vec2 targetsize{1, 1};
  eng::Vec2 cursize{1, 1};
  bool changing = false;

  void OnPointerClick(eng::PointerEventData& e) override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  // Takes a new rest scale without touching the target.
  void ChangeSize(eng::Vec2 s);

 protected:
  void Awake() override;

 private:
  eng::GameObject* 目标() const;
  void 跟随();
  static eng::Task<> 跟随过程(eng::Ref<异步Button> self);
};

ENG_FIELDS(异步Button, Target, CSize, speed)
