#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/physics/Shapes2D.h"

namespace eng {

// One box handed to the broadphase, with what decides whether a pair of
// them can ever report: the layer (0..31) and the trigger flag.
struct BroadProxy2D {
  Bounds2D box;
  uint32_t id = 0;  // the caller's own index
  uint8_t layer = 0;
  bool trigger = false;
};

// Uniform grid rebuilt from scratch every step (a counting sort, no
// allocation once warmed up). Inside a cell the entries are grouped by
// (layer, trigger), so groups that can never report together (two solid
// groups, or layers that ignore each other) are skipped as a whole: a crowd
// of bullets on a self-ignoring layer costs nothing however dense it is.
// Boxes covering many cells go to a separate list and are tested against
// the cells they cover. A pair spanning several cells is reported only by
// the cell that holds the lower-left corner of the two boxes' overlap.
class BroadPhase2D {
 public:
  // Boxes covering more cells than this go to the large list (by default;
  // a grid built seldom can afford to copy big boxes into their cells, so
  // each query meets them only where they are).
  static constexpr int kLargeCells = 16;
  int largeCells() const { return large_cells_; }
  void set_largeCells(int n) { large_cells_ = n > 0 ? n : 1; }
  // Also keep each cell's boxes as coordinate columns, so a box from the
  // other side of ForEachPairWith meets four of them per test. For a grid
  // built seldom and met by many.
  void set_lanes(bool on) { lanes_ = on; }
  // A sparse world coarsens the grid rather than allocating a huge one.
  static constexpr double kMaxCells = 1 << 18;

  float cellSize() const { return cell_size_; }
  // Ignored unless finite and positive.
  void set_cellSize(float s) {
    if (std::isfinite(s) && s > 0.f) cell_size_ = s;
  }

  // Fill, then Build. Boxes must be finite.
  std::vector<BroadProxy2D>& proxies() { return proxies_; }
  const std::vector<BroadProxy2D>& proxies() const { return proxies_; }
  // layerMasks[i] bit j: layers i and j may report. With cellsLater only
  // the proxies are classified; the cells wait for BuildCells (needed by
  // ForEachPair, Query and as `this` of ForEachPairWith for speed only).
  void Build(const uint32_t* layerMasks, bool cellsLater = false);
  void BuildCells();
  bool cellsBuilt() const { return cells_built_; }
  // Whether any two of the proxies could report with each other.
  bool SelfPairable() const;

  // Calls fn(i, j) once for every pair of proxies (indices) whose boxes
  // overlap and that can report: one of them a trigger, layers colliding.
  // Needs the cells.
  template <class Fn>
  void ForEachPair(Fn&& fn) const;
  // Calls fn(i, j) once for every proxy i of this broadphase and proxy j of
  // `other` (both built, with the same layer masks) whose boxes overlap and
  // that can report. Lets a grid of the colliders that stay put be kept
  // across steps while only the moving ones are sorted again.
  template <class Fn>
  void ForEachPairWith(const BroadPhase2D& other, Fn&& fn) const;

  // Indices of the proxies whose boxes overlap the box, each once. Needs the cells.
  void Query(const Bounds2D& box, std::vector<uint32_t>& out) const;

  size_t largeCount() const { return large_.size(); }
  int columns() const { return nx_; }
  int rows() const { return ny_; }
  // Cell size after any coarsening of the last Build.
  float effectiveCellSize() const { return eff_size_; }

 private:
  static uint8_t KeyOf(const BroadProxy2D& p) { return static_cast<uint8_t>((p.layer << 1) | (p.trigger ? 1 : 0)); }
  bool Compatible(uint8_t ka, uint8_t kb) const { return (compat_[ka] >> kb) & 1u; }
  // Truncation is the floor here (negative values and NaN clamp to 0), and
  // the clamps are a min and a max rather than branches.
  static int CellOf(float f, int n) {
    f = f > 0.f ? f : 0.f;
    const float top = static_cast<float>(n - 1);
    return static_cast<int>(f < top ? f : top);
  }
  int CellX(float x) const { return CellOf((x - origin_.x) * inv_, nx_); }
  int CellY(float y) const { return CellOf((y - origin_.y) * inv_, ny_); }
  // One branch instead of four unpredictable ones in the pair loops.
  static bool Overlaps(const Bounds2D& a, const Bounds2D& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
  }
  // The same with the four comparisons in one: a box against a query made
  // by Prepare, as (min.x, min.y, -max.x, -max.y) <= (max.x, max.y, -min.x,
  // -min.y) lane by lane. For the loop that meets most boxes.
  using F4 = float __attribute__((vector_size(16)));
  using I4 = int32_t __attribute__((vector_size(16)));
  static F4 Prepare(const Bounds2D& q) { return F4{q.max.x, q.max.y, -q.min.x, -q.min.y}; }
  static bool Overlaps(const Bounds2D& a, F4 q) {
    static_assert(sizeof(Bounds2D) == sizeof(F4), "a box is four packed floats");
    F4 v;
    std::memcpy(&v, &a, sizeof v);
    const I4 m = v * F4{1.f, 1.f, -1.f, -1.f} <= q;
#if defined(__SSE__)
    return _mm_movemask_ps(reinterpret_cast<__m128>(m)) == 0xF;
#else
    return (m[0] & m[1] & m[2] & m[3]) != 0;
#endif
  }

  struct Range {
    int x0, y0, x1, y1;
  };
  // A proxy's copy in one cell: the pair loops read cells front to back.
  struct Entry {
    Bounds2D box;
    int x0, y0;  // the proxy's first cell
    uint32_t proxy;
    uint8_t key;
  };

  void BuildLanes();
  // fn(proxy) for each of this grid's cell entries that the box (key k)
  // overlaps and can report with, once: in the cell holding the lower-left
  // corner of the overlap. For boxes kept out of the cells (large ones).
  template <class Fn>
  void ForEachCellEntryMeeting(const Bounds2D& box, uint8_t k, Fn&& fn) const;

  float cell_size_ = 1.f;
  int large_cells_ = kLargeCells;
  bool lanes_ = false;
  float eff_size_ = 1.f;
  float inv_ = 1.f;
  Vec2 origin_;
  Bounds2D grid_box_;
  int nx_ = 0, ny_ = 0;
  uint32_t masks_[32] = {};
  bool compat_known_ = false;
  // Per key, the keys it can report with; the keys present in the last Build.
  uint64_t compat_[64] = {};
  uint64_t present_ = 0;
  uint32_t key_count_[65] = {};
  bool cells_built_ = false;

  std::vector<BroadProxy2D> proxies_;
  std::vector<uint8_t> keys_;       // per proxy
  std::vector<Range> ranges_;       // per proxy (small ones)
  std::vector<uint32_t> large_;     // proxy indices
  std::vector<uint32_t> order_;     // small proxies sorted by key
  std::vector<uint32_t> cell_start_;
  std::vector<Entry> entries_;      // by cell, then key
  // With lanes: per cell a run of whole four-box groups (lane_start_), the
  // boxes' columns, each lane's first cell and proxy and each group's key
  // (one bit: a group holds a single key).
  std::vector<uint32_t> lane_start_;
  std::vector<uint64_t> lane_keys_;
  std::vector<uint64_t> lane_cell_keys_;  // per cell, its groups' keys together
  std::vector<float> lane_min_x_, lane_min_y_, lane_neg_max_x_, lane_neg_max_y_;
  // Per lane, what a hit needs of its entry (read without the entry).
  struct LaneRef {
    int x0, y0;
    uint32_t proxy;
  };
  std::vector<LaneRef> lane_ref_;
  mutable std::vector<uint32_t> seen_;
  mutable uint32_t seen_stamp_ = 0;
};

template <class Fn>
void BroadPhase2D::ForEachCellEntryMeeting(const Bounds2D& box, uint8_t k, Fn&& fn) const {
  if (nx_ <= 0 || !Overlaps(box, grid_box_)) return;
  const int x0 = CellX(box.min.x), x1 = CellX(box.max.x), y0 = CellY(box.min.y), y1 = CellY(box.max.y);
  for (int cy = y0; cy <= y1; ++cy) {
    for (int cx = x0; cx <= x1; ++cx) {
      const uint32_t cell = static_cast<uint32_t>(cy * nx_ + cx);
      for (uint32_t e = cell_start_[cell], end = cell_start_[cell + 1]; e < end; ++e) {
        const Entry& es = entries_[e];
        if (!Overlaps(box, es.box) || !Compatible(k, es.key)) continue;
        if (std::max(x0, es.x0) != cx || std::max(y0, es.y0) != cy) continue;
        fn(es.proxy);
      }
    }
  }
}

template <class Fn>
void BroadPhase2D::ForEachPair(Fn&& fn) const {
  struct Run {
    uint32_t begin, end;
    uint8_t key;
  };
  Run runs[64];
  // Nothing in the grid can report with anything in it (one crowd on a
  // self-ignoring layer): no cell needs a look.
  if (!SelfPairable()) return;
  // The pair belongs to the cell holding the lower-left corner of the two
  // boxes' overlap: max of their first cells, as the cell index is monotonic.
  for (int cy = 0; cy < ny_; ++cy) {
    for (int cx = 0; cx < nx_; ++cx) {
      const uint32_t cell = static_cast<uint32_t>(cy * nx_ + cx);
      const uint32_t b = cell_start_[cell], e = cell_start_[cell + 1];
      if (e - b < 2) continue;
      int nruns = 0;
      for (uint32_t i = b; i < e; ++i) {
        uint8_t k = entries_[i].key;
        if (nruns == 0 || runs[nruns - 1].key != k) {
          runs[nruns++] = {i, i + 1, k};
        } else {
          runs[nruns - 1].end = i + 1;
        }
      }
      for (int r1 = 0; r1 < nruns; ++r1) {
        for (int r2 = r1; r2 < nruns; ++r2) {
          if (!Compatible(runs[r1].key, runs[r2].key)) continue;
          for (uint32_t i = runs[r1].begin; i < runs[r1].end; ++i) {
            const Entry& ea = entries_[i];
            const F4 q = Prepare(ea.box);
            for (uint32_t j = (r1 == r2 ? i + 1 : runs[r2].begin); j < runs[r2].end; ++j) {
              const Entry& eb = entries_[j];
              if (!Overlaps(eb.box, q)) continue;
              if (std::max(ea.x0, eb.x0) != cx || std::max(ea.y0, eb.y0) != cy) continue;
              fn(ea.proxy, eb.proxy);
            }
          }
        }
      }
    }
  }
  for (size_t li = 0; li < large_.size(); ++li) {
    const uint32_t pl = large_[li];
    const Bounds2D& bl = proxies_[pl].box;
    const uint8_t kl = keys_[pl];
    ForEachCellEntryMeeting(bl, kl, [&](uint32_t p) { fn(pl, p); });
    for (size_t lj = li + 1; lj < large_.size(); ++lj) {
      const uint32_t pm = large_[lj];
      if (Compatible(kl, keys_[pm]) && bl.Intersects(proxies_[pm].box)) fn(pl, pm);
    }
  }
}

template <class Fn>
void BroadPhase2D::ForEachPairWith(const BroadPhase2D& other, Fn&& fn) const {
  // Each of this side's boxes against the other's cells; a pair belongs to
  // the other grid's cell holding the lower-left corner of the overlap.
  if (other.nx_ > 0) {
    const uint32_t n = static_cast<uint32_t>(proxies_.size());
    for (uint32_t i = 0; i < n; ++i) {
      const Bounds2D& b = proxies_[i].box;
      if (!Overlaps(b, other.grid_box_)) continue;
      const uint8_t k = keys_[i];
      const uint64_t can = other.compat_[k];
      if (!(can & other.present_)) continue;
      const F4 q = Prepare(b);
      const int x0 = other.CellX(b.min.x), x1 = other.CellX(b.max.x);
      const int y0 = other.CellY(b.min.y), y1 = other.CellY(b.max.y);
      // The max of the two first cells is the pair's own cell; both are at
      // most this one.
      auto hit = [&](const Entry& es, int cx, int cy) {
        if (!other.Compatible(k, es.key)) return;
        if ((x0 != cx && es.x0 != cx) || (y0 != cy && es.y0 != cy)) return;
        fn(i, es.proxy);
      };
      // The other grid's columns, read through locals: fn may write
      // anywhere, so members would be loaded again after every call.
      const uint32_t* lane_start = other.lane_start_.data();
      const uint64_t* lane_keys = other.lane_keys_.data();
      const uint64_t* cell_keys = other.lane_cell_keys_.data();
      const float* min_x = other.lane_min_x_.data();
      const float* min_y = other.lane_min_y_.data();
      const float* neg_max_x = other.lane_neg_max_x_.data();
      const float* neg_max_y = other.lane_neg_max_y_.data();
      const LaneRef* refs = other.lane_ref_.data();
      const F4 qx{q[0], q[0], q[0], q[0]}, qy{q[1], q[1], q[1], q[1]};
      const F4 qnx{q[2], q[2], q[2], q[2]}, qny{q[3], q[3], q[3], q[3]};
      for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
          const uint32_t cell = static_cast<uint32_t>(cy * other.nx_ + cx);
          if (other.lanes_) {
            // A cell, or a group, of boxes this one can never report with (a
            // dragon's resting segments under its moving ones): not even
            // tested. A group holds one key, so every hit in one that passed
            // can report.
            if (!(can & cell_keys[cell])) continue;
            for (uint32_t g = lane_start[cell], end = lane_start[cell + 1]; g < end; g += 4) {
              if (!(can & lane_keys[g >> 2])) continue;
              F4 a, b, c, d;
              std::memcpy(&a, min_x + g, sizeof a);
              std::memcpy(&b, min_y + g, sizeof b);
              std::memcpy(&c, neg_max_x + g, sizeof c);
              std::memcpy(&d, neg_max_y + g, sizeof d);
              const I4 lanes = (a <= qx) & (b <= qy) & (c <= qnx) & (d <= qny);
#if defined(__SSE__)
              unsigned m = static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
              unsigned m = (lanes[0] & 1u) | (lanes[1] & 2u) | (lanes[2] & 4u) | (lanes[3] & 8u);
#endif
              for (; m; m &= m - 1) {
                const LaneRef& r = refs[g + static_cast<uint32_t>(__builtin_ctz(m))];
                if ((x0 != cx && r.x0 != cx) || (y0 != cy && r.y0 != cy)) continue;
                fn(i, r.proxy);
              }
            }
            continue;
          }
          for (uint32_t e = other.cell_start_[cell], end = other.cell_start_[cell + 1]; e < end; ++e) {
            const Entry& es = other.entries_[e];
            if (__builtin_expect(!Overlaps(es.box, q), 1)) continue;
            hit(es, cx, cy);
          }
        }
      }
    }
  }
  // The other's large boxes against this side's cells and large boxes.
  for (uint32_t pl : other.large_) {
    const Bounds2D& bl = other.proxies_[pl].box;
    const uint8_t kl = other.keys_[pl];
    if (!(compat_[kl] & present_)) continue;
    if (!cells_built_) {
      // No cells to look in: every box of this side once.
      for (uint32_t pm = 0; pm < proxies_.size(); ++pm)
        if (Overlaps(proxies_[pm].box, bl) && Compatible(keys_[pm], kl)) fn(pm, pl);
      continue;
    }
    ForEachCellEntryMeeting(bl, kl, [&](uint32_t p) { fn(p, pl); });
    for (uint32_t pm : large_)
      if (Compatible(keys_[pm], kl) && Overlaps(proxies_[pm].box, bl)) fn(pm, pl);
  }
}

}  // namespace eng
