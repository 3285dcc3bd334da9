#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class Graphic;
class GameObject;
class Component;
class RectOverlap;
class UiDrawHost;
template <class T>
class 保留副本;

// What a graphic inherits from the tree above it for one pass.
struct GraphicState {
  Canvas* canvas = nullptr;      // nearest canvas
  Canvas* root = nullptr;        // its root canvas
  SortKey sort;                  // canvas sorting order, then hierarchy order
  float groupAlpha = 1.f;        // product of the canvas groups above
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;          // a mask above limits it to clipRect
  Rect clipRect;                 // screen points (y up)
};

// The interface's per-world bookkeeping: the live canvases and, once per
// frame (at the first draw, or when forced), the layout of every canvas,
// the draw order of its elements and the state they inherit.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;

  static UiSystem& Get();

  // Runs the pass unless it already ran this frame (or always when forced).
  void Prepare(bool force = false);
  // Off: no pass runs and nothing is collected, the canvases staying on
  // (their arena, their rectangles read on demand). A measure of the
  // battle's own work keeps the arena a player has without the
  // interface's cost.
  void set_passEnabled(bool on) { pass_enabled_ = on; }
  bool passEnabled() const { return pass_enabled_; }
  // Every element of every canvas, in draw order, into the list.
  void Collect(DrawList& out, bool forcePrepare = false);
  // Number of the last pass; a graphic's state is current when it matches.
  uint64_t pass() const { return pass_; }
  // The graphics of the last pass, in draw order.
  const std::vector<Ref<Graphic>>& graphics() const { return graphics_; }

  // Root canvases in tree order (active scene first, then the persistent one).
  std::vector<Canvas*> RootCanvases() const;

  // Walks every active element below the root canvases in hierarchy order
  // with the state it inherits. fn(object, state) returns false to skip the
  // object's subtree.
  template <class Fn>
  void Walk(Fn&& fn) const;

  // The enabled, live canvas on exactly this object, if any.
  Canvas* CanvasOn(const GameObject* g) const;

  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);
  // Whether the pass gives the component no role (neither a picture,
  // canvas, canvas group, mask nor a host of its subtree's pictures).
  static bool PassIgnores(const Component& c);

  void RegisterOverlap(RectOverlap* o);
  void UnregisterOverlap(RectOverlap* o);

 private:
  void WalkNode(GameObject* g, GraphicState st, int& order, const void* fn,
                bool (*call)(const void*, GameObject*, const GraphicState&)) const;
  // The pass's own walk: the same visit as WalkNode with the pass's work
  // done in the same look at each object's components.
  void PassNode(GameObject* g, GraphicState st, int& order, size_t& graphicsNow, size_t& hostsNow);
  // Whether a pass is due (none ran this frame, or forced).
  bool PassDue(bool force) const;
  // The pass; with a list, every picture and host adds its items as the
  // walk visits it. False when something turned active, inactive, enabled
  // or disabled, came or died during the walk (items added meanwhile may
  // not be the frame's).
  bool RunPass(DrawList* emit);
  void WalkAll(const void* fn, bool (*call)(const void*, GameObject*, const GraphicState&)) const;
  // RootCanvases into a walk's kept copy (no allocation once warm).
  void RootCanvasesInto(保留副本<Canvas*>& out) const;
  void UpdateOverlaps();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<RectOverlap>> overlaps_;
  std::vector<Ref<Graphic>> graphics_;
  // Hosts that drew their subtrees this pass: each goes before graphics_[at].
  struct HostEntry {
    Ref<UiDrawHost> host;
    size_t at;
    UiDrawHost* raw = nullptr;  // the host as the pass found it
    bool active = false;        // active and enabled then
  };
  std::vector<HostEntry> hosts_;
  // graphics_ as the pass found them, with whether each was active and
  // enabled: while the tree clock stands where it stood when the walk
  // began, nothing of theirs has changed and the collection reads these
  // instead of asking every handle and object again.
  struct Listed {
    Graphic* graphic = nullptr;
    bool active = false;
  };
  std::vector<Listed> listed_;
  // The list the pass in progress adds its items to, if any.
  DrawList* emit_ = nullptr;
  uint64_t walk_clock_ = 0;
  bool walk_complete_ = false;  // the lists above are a finished pass's
  // The running order of the walk in progress (a host advances it past its
  // subtree).
  mutable int* walk_order_ = nullptr;
  int64_t prepared_frame_ = -1;
  uint64_t pass_ = 0;
  bool preparing_ = false;
  bool pass_enabled_ = true;
  int draw_hook_ = 0;
  // RootCanvasesInto's working lists (it calls out to nothing that could
  // ask for them again).
  mutable std::vector<Canvas*> root_found_;
  mutable std::vector<std::vector<int>> root_keys_;
  mutable std::vector<size_t> root_order_;
  int overlap_hook_ = 0;
  int collector_ = 0;
};

template <class Fn>
void UiSystem::Walk(Fn&& fn) const {
  using F = std::remove_reference_t<Fn>;
  WalkAll(&fn, [](const void* f, GameObject* g, const GraphicState& st) {
    return (*static_cast<F*>(const_cast<void*>(f)))(g, st);
  });
}

}  // namespace eng
