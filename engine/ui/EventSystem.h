#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;

// A raycast hit on an interface element.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  SortKey sort;         // draw order: higher is on top
  Vec2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (a finger, or the mouse) as the event system tracks it.
struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;  // finger id; -1 for the mouse
  InputButton button = InputButton::Left;
  Vec2 position;       // screen point, y up
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;  // where the press started
  Vec2 scrollDelta;
  // Fingers on the screen when the event was sent.
  int touchCount = 0;
  int clickCount = 0;
  double clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  // The drag ended because another finger came down.
  bool endedByOtherTouch = false;
  // The pointer has been tested against the elements at least once.
  bool raycastOnce = false;

  Ref<GameObject> pointerEnter;     // what the pointer is over (the handler of enter)
  Ref<GameObject> pointerPress;     // what took the press
  Ref<GameObject> rawPointerPress;  // what was hit by the press
  Ref<GameObject> pointerDrag;      // what is being dragged
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  // The camera of the canvas hit (null for overlays), for the conversions.
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrLength() > 0; }
};

// Handlers: a component receives an event by also inheriting the interface.
//
//   class Card : public eng::Component, public eng::IPointerClickHandler {
//     void OnPointerClick(eng::PointerEventData& e) override;
//   };
//
// The event goes to the first object, from the hit element up its parents,
// that has an enabled handler of that kind; every such handler there gets it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

// Sends events to handler components.
struct ExecuteEvents {
  // Every enabled handler of kind H on the object; false when there is none.
  template <class H, class Fn>
  static bool Execute(GameObject* target, Fn&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components())
      if (dynamic_cast<H*>(c.get())) comps.emplace_back(c.get());
    bool any = false;
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      any = true;
      fn(*dynamic_cast<H*>(c));
    }
    return any;
  }
  // The object, from the given one up its parents, that has an enabled handler of kind H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent()) {
      if (!g->activeInHierarchy()) continue;
      for (auto& c : g->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && c->alive()) return g;
    }
    return nullptr;
  }
  // Sends to the first object up the parents that handles it; returns that object.
  template <class H, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, fn);
    return target;
  }
};

// The pointer test of one canvas: its own raycast targets (not those of
// canvases nested in it), topmost first, appended to the results.
class GraphicRaycaster : public Component {
 public:
  ENG_COMPONENT(GraphicRaycaster)
  void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
  void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) const { Raycast(e.position, results); }
};

// Turns pointers into interface events every frame (in the input phase,
// after the input service): raycasts each finger (or the mouse) against the
// raycast targets of every active canvas, topmost first (only when it moved,
// pressed, released or scrolled, or hovers or holds something: an element
// appearing under a resting pointer over nothing is entered once it moves
// or presses), and sends enter /
// exit, down, up, click (down and up on the same object), drags past a
// threshold and scrolling. A second finger coming down ends a running drag
// of the first (its end event carries endedByOtherTouch and the touch count).
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;

  static EventSystem& Get();

  // Distance in screen pixels a press must move before it becomes a drag.
  int pixelDragThreshold = 10;
  // Off: no events are sent (pointers already down are forgotten).
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // Every raycast target under the screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  // The topmost element under the point (invalid result when none).
  RaycastResult Raycast(Vec2 screenPoint) const;
  // Whether the pointer (a finger id, or -1 for the mouse; -2 any) is over
  // an interface element.
  bool IsPointerOverGameObject(int pointerId = -2) const;

  // The tracked state of a pointer (null when it is not known).
  const PointerEventData* pointer(int pointerId) const;
  // The object that took the press of the mouse or first finger.
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }

  // The frame's processing (the input-phase hook runs it).
  void Process();

 private:
  void ProcessPointer(PointerEventData& data, Vec2 pos, bool pressed, bool released, bool isTouch);
  void ProcessPress(PointerEventData& data, GameObject* hit, bool isTouch);
  void ProcessRelease(PointerEventData& data, GameObject* hit, bool isTouch);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void EndDragByOtherTouch(PointerEventData& data, int touchCount);
  void Forget(PointerEventData& data);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool enabled_ = true;
  int hook_ = 0;
};

}  // namespace eng
