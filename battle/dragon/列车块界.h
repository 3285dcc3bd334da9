#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace eng {
class GameObject;
}  // namespace eng

class 小怪列车;

// Where a head's last placement put its segments: runs of up to sixteen
// consecutive segments under one parent (a carriage), each with the box of
// their local positions in that parent's space, so a walk that looks for
// segments near a point can pass over a run far from it without reading any
// of its segments.
//
// A run counts only when every segment in it was placed in that pass with
// its picture at the segment's own origin (the picture then sits where the
// segment does, whatever the segment's turn and scale), neither of them
// carrying a canvas (the arena is then the carriage's). The runs hold for
// the frame of the placement while the list of segments is as it left them;
// on later frames (a head held still places nothing) a run holds while its
// segments keep the parent and local position the pass saw and their
// pictures the change stamps (a segment's turn and scale, which a hit's
// flash changes, leave its origin where it is).
class 列车块界 {
 public:
  static constexpr size_t k块 = 16;
  struct 块 {
    size_t start = 0, count = 0;
    eng::Vec2 lo, hi;
    const 小怪列车* first = nullptr;
    const 小怪列车* last = nullptr;
    const eng::GameObject* parent = nullptr;
    bool 可用 = false;
  };

  // A placement pass over count segments in frame.
  void 开始(size_t count, int64_t frame);
  // Segment i of the pass (in order), placed or left where it was.
  void 记(size_t i, const 小怪列车& s, bool placed);

  // True when the runs describe segs as they stand in frame (they then
  // cover segs in order).
  bool 当前(const std::vector<小怪列车*>& segs, int64_t frame) const;
  // True when the last pass went over segs in order and the list still has
  // its length: the runs then cover segs in order, each to be checked with
  // 未动 after the frame of the pass.
  bool 覆盖(const std::vector<小怪列车*>& segs) const;
  // Whether run k's segments are still the ones the pass saw there, under
  // the same parent at the same local position, their pictures unchanged.
  bool 未动(const 块& k, const std::vector<小怪列车*>& segs) const;
  const std::vector<块>& 全部() const { return 块_; }
  // Whether run k may be passed over as a whole: all its segments were placed
  // as above and the list still holds exactly them there.
  static bool 可跳(const 块& k, const std::vector<小怪列车*>& segs);

 private:
  // Each segment of the pass with its local position and its picture's
  // change stamp at the time.
  struct 节 {
    const 小怪列车* s;
    eng::Vec2 at;
    uint64_t 形象戳;
  };
  std::vector<块> 块_;
  std::vector<节> 节_;
  size_t count_ = 0;
  size_t seen_ = 0;
  int64_t frame_ = -1;
};
