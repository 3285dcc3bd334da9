/*
 * Turns the frame's touches and mouse state into handler calls on interface objects. Process runs
 * from the input-phase hook and keeps one PointerEventData per pointer in pointers_, keyed by
 * finger id or -1 for the mouse. For each pointer it raycasts, then handles press, release, enter
 * and exit, and drag in that order, and each step relies on fields the earlier ones left in the
 * data. Handlers are user code that may destroy objects, so targets are held as Ref and fetched
 * again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Nearest object that is an ancestor of both or one of the two itself; null when either is null or
// they share no root. ChainUpTo then treats a null stop as "climb to the top".
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// Lists from upwards, innermost first, leaving stop out. The chain is collected before any event
// goes out, so a handler that reparents objects does not alter the walk.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, GameObject* stop) {
  std::vector<Ref<GameObject>> out;
  for (GameObject* t = from; t && t != stop; t = t->parent()) out.emplace_back(t);
  return out;
}

}  // namespace

Camera* PointerEventData::pressEventCamera() const {
  Canvas* c = pointerPressRaycast.canvas.Get();
  return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  Canvas* c = pointerCurrentRaycast.canvas.Get();
  return c ? c->eventCamera() : nullptr;
}

EventSystem::EventSystem() {
  // The input service's hook must run first in the phase.
  Input::Get();
  hook_ = Context::Current().AddFrameHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  // The context may already be gone at shutdown, and then there is no hook to remove.
  if (Context::Exists()) Context::Current().RemoveFrameHook(hook_);
}

EventSystem& EventSystem::Get() { return Context::Current().Service<EventSystem>(); }

void EventSystem::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on) {
    // Exits go out while the entries still exist, because the handlers receive a reference to the
    // data that clear() destroys.
    for (auto& [id, data] : pointers_) HandleEnterExit(data, nullptr);
    pointers_.clear();
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
  std::vector<RaycastResult> out;
  UiSystem::Get().Walk([&](GameObject* g, const GraphicState& st) {
    if (!st.blocksRaycasts) return true;  // a group below may let it through again
    if (st.clipped && !st.clipRect.Contains(screenPoint)) return true;
    for (auto& c : g->components()) {
      auto* gr = dynamic_cast<Graphic*>(c.get());
      if (!gr || !gr->enabled() || !gr->alive() || !gr->raycastTarget) continue;
      if (!gr->Raycast(screenPoint)) continue;
      RaycastResult r;
      r.gameObject = g;
      r.graphic = gr;
      r.canvas = st.canvas;
      r.sort = st.sort;
      r.screenPosition = screenPoint;
      out.push_back(std::move(r));
    }
    return true;
  });
  // Descending by sort key, so the front is the topmost hit; results with equal keys keep the
  // order of the walk.
  std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) { return b.sort < a.sort; });
  return out;
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) const {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // With -2 the mouse counts only when it does not mirror a touch; asking for -1 tests the mouse
  // position either way.
  if (pointerId == -1 || (pointerId == -2 && !Input::mouseFollowsTouch()))
    if (Raycast(Input::mousePosition()).isValid()) return true;
  for (const Touch& t : Input::touches())
    if ((pointerId == -2 || pointerId == t.fingerId) && Raycast(t.position).isValid()) return true;
  return false;
}

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
  if (!isActiveAndEnabled()) return;
  Canvas* own = GetComponent<Canvas>();
  if (!own) return;
  // Filtering the full result keeps its topmost-first order. Hits in a nested canvas carry that
  // canvas, so they are dropped here.
  for (RaycastResult& r : EventSystem::Get().RaycastAll(screenPoint))
    if (r.canvas.Get() == own) results.push_back(std::move(r));
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
  if (!enabled_) return;
  std::vector<Touch> touches = Input::touches();
  int touchCount = static_cast<int>(touches.size());
  bool newFinger = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
  // This runs before the new finger is processed, so the old drag has ended by the time the new
  // press is sent. The mouse entry, with its negative id, is left alone.
  if (newFinger && touchCount >= 2)
    for (auto& [id, data] : pointers_)
      if (id >= 0) EndDragByOtherTouch(data, touchCount);

  // Fingers gone without an end (the input was reset) are let go.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // The mouse never appears in the touch list, so negative ids count as present and are dealt
    // with further down.
    bool present = it->first < 0 || std::any_of(touches.begin(), touches.end(),
                                                  [&](const Touch& t) { return t.fingerId == it->first; });
    if (!present) {
      Forget(it->second);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }

  for (const Touch& t : touches) {
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Finger ids can be reused, so a new touch starts from a fresh entry rather than inheriting
    // the press or hover state of an earlier one.
    if (pressed) pointers_.erase(t.fingerId);
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    ProcessPointer(data, t.position, pressed, released, true);
    if (released) pointers_.erase(t.fingerId);
  }

  if (!Input::mouseFollowsTouch()) {
    PointerEventData& data = pointers_[-1];
    data.pointerId = -1;
    ProcessPointer(data, Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    Vec2 scroll = Input::mouseScrollDelta();
    if (scroll.SqrLength() > 0) {
      // Set after ProcessPointer, which clears scrollDelta and refreshes the raycast that picks
      // the receiver.
      data.scrollDelta = scroll;
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                      [&](IScrollHandler& h) { h.OnScroll(data); });
    }
  } else if (auto it = pointers_.find(-1); it != pointers_.end()) {
    Forget(it->second);
    pointers_.erase(it);
  }
}

void EventSystem::ProcessPointer(PointerEventData& data, Vec2 pos, bool pressed, bool released, bool isTouch) {
  // A press starts with no movement, so the jump from an earlier position cannot count as a drag.
  data.delta = pressed ? Vec2{} : pos - data.position;
  data.position = pos;
  data.touchCount = Input::touchCount();
  data.scrollDelta = {};
  // A pointer resting over nothing, with nothing held, finds nothing new
  // worth an event: the walk over every element is spared. One that hovers
  // or holds something looks again, so what moves away from under it leaves.
  const bool needed = !data.raycastOnce || pressed || released || data.delta.SqrLength() > 0 ||
                      Input::mouseScrollDelta().SqrLength() > 0 || data.pointerEnter || data.pointerPress ||
                      data.pointerDrag || data.pointerCurrentRaycast.isValid();
  if (needed) {
    data.pointerCurrentRaycast = Raycast(pos);
    data.raycastOnce = true;
  }
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
  // Press comes before release so that a button going down and up within one frame still yields
  // down, up and click.
  if (pressed) ProcessPress(data, hit, isTouch);
  if (released) {
    ProcessRelease(data, hit, isTouch);
    // ProcessRelease has already sent the exits for a finger; going on would enter the hit object
    // again.
    if (isTouch) return;
  }
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
  if (!released) ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* hit, bool isTouch) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.endedByOtherTouch = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // A finger does not hover before it lands, so its enter events are sent here, ahead of the down
  // event.
  if (isTouch) HandleEnterExit(data, hit);
  Ref<GameObject> hitRef(hit);
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hitRef.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Without a down handler the press belongs to the nearest click handler, so ProcessRelease has
  // an object to compare with.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.Get());
  double now = Context::Current().time().unscaledTime();
  if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = hitRef.Get();
  // The drag target is looked up separately from the press target and may be another object, such
  // as a scrolling parent around a button.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hitRef.Get());
  if (GameObject* d = data.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  selected_ = pressed;
}

// The up event goes to the pressed object wherever the pointer is now, while the click also needs
// the click handler under the pointer to be that same object. Pressing one button and releasing
// over another therefore gives an up and no click. A running drag sends its drop before its end,
// and the press and drag fields are cleared only after all of these handlers have read them.
void EventSystem::ProcessRelease(PointerEventData& data, GameObject* hit, bool isTouch) {
  Ref<GameObject> hitRef(hit);
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.Get());
  if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(),
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hitRef.Get(), [&](IDropHandler& h) { h.OnDrop(data); });
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger leaves what it was over; the mouse stays where it is.
  if (isTouch) HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.pointerDrag) return;
  bool moving = data.IsPointerMoving();
  if (!data.dragging && moving) {
    float t = static_cast<float>(pixelDragThreshold);
    // Squared distances avoid a root, and measuring from the press position lets slow movement add
    // up. With a threshold of 10, an offset of (6, 8) gives 36 + 64 = 100 and starts the drag.
    if (!data.useDragThreshold || (data.pressPosition - data.position).SqrLength() >= t * t) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  // pointerDrag is tested again because the begin handler may have destroyed it. The first drag
  // event follows in the same frame as the begin.
  if (data.dragging && moving && data.pointerDrag) {
    // When another object takes over the drag, the pressed one gets its up event now and loses the
    // click. If one object handles both, it keeps its press and can still be clicked on release.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::EndDragByOtherTouch(PointerEventData& data, int touchCount) {
  if (!data.dragging || !data.pointerDrag) return;
  data.touchCount = touchCount;
  // The flag and the touch count must be set before the end event, since its handler reads them.
  // Clearing pointerDrag afterwards keeps this finger from dragging again until a new press.
  data.endedByOtherTouch = true;
  ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  data.eligibleForClick = false;
}

// Moves the hover from the old object to the new one, telling only the objects that differ. Going
// from C to D, both children of B, sends an exit to C and an enter to D, while B and its parents
// hear nothing. Both chains run from the innermost object outwards.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  Ref<GameObject> target(newEnter);
  if (!newEnter || !data.pointerEnter) {
    // Taken when the pointer leaves everything or the entered object no longer exists. In the
    // latter case surviving parents in hovered get an exit here and an enter again below. The list
    // is moved out first so that handlers cannot disturb the loop.
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    // Checked through the Ref, as an exit handler may have destroyed the new target too.
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter && data.pointerEnter.Get() == target.Get()) return;
  GameObject* common = CommonRoot(data.pointerEnter.Get(), target.Get());
  if (GameObject* old = data.pointerEnter.Get()) {
    for (auto& t : ChainUpTo(old, common)) {
      ExecuteEvents::Execute<IPointerExitHandler>(t.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
      // Dead entries are removed along with the one just exited, so hovered does not collect stale
      // references.
      std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return !h || h == t; });
    }
  }
  data.pointerEnter = target;
  if (!target) return;
  for (auto& t : ChainUpTo(target.Get(), common)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    // An object destroyed by its own enter handler is not recorded.
    if (t) data.hovered.push_back(t);
  }
}

// Ends a pointer that vanished without a release: a running drag gets its end event and hovered
// objects their exits, but no up or click is sent. The callers erase the entry afterwards.
void EventSystem::Forget(PointerEventData& data) {
  if (data.dragging && data.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  HandleEnterExit(data, nullptr);
}

}  // namespace eng
