#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Canvas;
class Component;

// Which interface elements would have been rebuilt in the last frame. This
// toolkit lays out and draws everything every frame, so nothing waits for a
// rebuild; for tools that look for needless interface churn, the list
// compares each element with its state at the previous pass: a graphic
// whose colour, alpha, picture, text or material changed, a layout group
// whose children moved or changed size, a content-size fitter whose size
// changed. An element seen for the first time counts as changed (it was
// just shown). Nothing is compared until a tool watches: the comparison
// walks every element once per pass.
// Per context: Context::Current().Service<UiRebuildList>().
class UiRebuildList {
 public:
  enum class Kind { Graphic, LayoutGroup, ContentSizeFitter };
  struct Entry {
    Ref<Component> element;
    Kind kind = Kind::Graphic;
    Canvas* canvas = nullptr;  // the element's nearest canvas in that pass
  };

  // Watches nest: the comparison runs while any watcher is left.
  void Watch() { ++watchers_; }
  void Unwatch();
  bool watching() const { return watchers_ > 0; }

  // The elements that changed in the passes of the last frame that had one.
  const std::vector<Entry>& dirty() const { return dirty_; }
  // The frame of that list (-1: none yet).
  int64_t frame() const { return frame_; }

  // Called by the interface pass once it placed every element.
  void AfterPass();

 private:
  struct Seen {
    Ref<Component> ref;
    uint64_t signature = 0;
  };
  int watchers_ = 0;
  int64_t frame_ = -1;
  std::vector<Entry> dirty_;
  std::unordered_map<const Component*, Seen> seen_;
};

}  // namespace eng
