#include "engine/physics/BroadPhase2D.h"

#include <cstring>
#include <limits>

namespace eng {

void BroadPhase2D::Build(const uint32_t* layerMasks, bool cellsLater) {
  // Key = layer << 1 | trigger: a pair reports when one side is a trigger
  // and the layers collide. The table only changes with the layer matrix.
  if (!compat_known_ || std::memcmp(masks_, layerMasks, sizeof(masks_)) != 0) {
    std::memcpy(masks_, layerMasks, sizeof(masks_));
    for (int ka = 0; ka < 64; ++ka) {
      uint64_t m = 0;
      for (int kb = 0; kb < 64; ++kb)
        if (((ka | kb) & 1) && ((masks_[ka >> 1] >> (kb >> 1)) & 1u)) m |= uint64_t{1} << kb;
      compat_[ka] = m;
    }
    compat_known_ = true;
  }
  present_ = 0;
  const uint32_t n = static_cast<uint32_t>(proxies_.size());
  keys_.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    keys_[i] = KeyOf(proxies_[i]);
    present_ |= uint64_t{1} << keys_[i];
  }
  cells_built_ = false;
  if (!cellsLater) BuildCells();
}

void BroadPhase2D::BuildCells() {
  if (cells_built_) return;
  cells_built_ = true;
  const uint32_t n = static_cast<uint32_t>(proxies_.size());
  ranges_.resize(n);
  large_.clear();
  order_.clear();
  seen_.assign(n, 0);
  seen_stamp_ = 0;

  // Small or large, by about how many cells the box covers at the requested size.
  const float inv_req = 1.f / cell_size_;
  bool any = false;
  Bounds2D all{};
  uint32_t* key_count = key_count_;
  std::fill(std::begin(key_count_), std::end(key_count_), 0u);
  for (uint32_t i = 0; i < n; ++i) {
    const BroadProxy2D& p = proxies_[i];
    float w = (p.box.max.x - p.box.min.x) * inv_req + 1.f, h = (p.box.max.y - p.box.min.y) * inv_req + 1.f;
    if (w * h > static_cast<float>(large_cells_)) {
      large_.push_back(i);
      ranges_[i].x0 = -1;
      continue;
    }
    ranges_[i].x0 = 0;
    ++key_count[keys_[i] + 1];
    if (!any) {
      all = p.box;
      any = true;
    } else {
      all.min = {std::min(all.min.x, p.box.min.x), std::min(all.min.y, p.box.min.y)};
      all.max = {std::max(all.max.x, p.box.max.x), std::max(all.max.y, p.box.max.y)};
    }
  }
  if (!any) {
    nx_ = ny_ = 0;
    cell_start_.assign(1, 0);
    entries_.clear();
    return;
  }

  // Grid over the small boxes, coarsened when the world is sparse and wide.
  eff_size_ = cell_size_;
  double gw, gh;
  for (;;) {
    gw = std::floor((static_cast<double>(all.max.x) - all.min.x) / eff_size_) + 1.0;
    gh = std::floor((static_cast<double>(all.max.y) - all.min.y) / eff_size_) + 1.0;
    if (gw * gh <= kMaxCells) break;
    eff_size_ *= 2.f;
  }
  nx_ = static_cast<int>(gw);
  ny_ = static_cast<int>(gh);
  inv_ = 1.f / eff_size_;
  origin_ = all.min;
  grid_box_ = all;

  // Small proxies in key order, so each cell's entries come grouped by key.
  for (int k = 1; k <= 64; ++k) key_count[k] += key_count[k - 1];
  order_.resize(n - large_.size());
  for (uint32_t i = 0; i < n; ++i) {
    if (ranges_[i].x0 < 0) continue;  // large
    order_[key_count[keys_[i]]++] = i;
  }

  const uint32_t cells = static_cast<uint32_t>(nx_ * ny_);
  cell_start_.assign(cells + 1, 0);
  uint32_t total = 0;
  for (uint32_t i : order_) {
    const Bounds2D& b = proxies_[i].box;
    Range r{CellX(b.min.x), CellY(b.min.y), CellX(b.max.x), CellY(b.max.y)};
    ranges_[i] = r;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) ++cell_start_[y * nx_ + x + 1];
    total += static_cast<uint32_t>((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1));
  }
  for (uint32_t c = 0; c < cells; ++c) cell_start_[c + 1] += cell_start_[c];
  entries_.resize(total);
  // Fill using a moving cursor per cell; the starts are restored after.
  for (uint32_t i : order_) {
    const Range& r = ranges_[i];
    Entry proto;
    proto.box = proxies_[i].box;
    proto.x0 = r.x0;
    proto.y0 = r.y0;
    proto.proxy = i;
    proto.key = keys_[i];
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) entries_[cell_start_[y * nx_ + x]++] = proto;
  }
  for (uint32_t c = cells; c > 0; --c) cell_start_[c] = cell_start_[c - 1];
  cell_start_[0] = 0;
  if (lanes_) BuildLanes();
}

void BroadPhase2D::BuildLanes() {
  // Each cell's boxes again as four coordinate columns, in four-box groups
  // of one key each (a cell's entries come grouped by key), padded with
  // boxes that overlap nothing; a query passes over the groups of keys it
  // cannot report with without reading them.
  const uint32_t cells = static_cast<uint32_t>(nx_ * ny_);
  auto whole = [](uint32_t n) { return (n + 3) & ~3u; };
  lane_start_.assign(cells + 1, 0);
  for (uint32_t c = 0; c < cells; ++c) {
    uint32_t n = 0;
    for (uint32_t e = cell_start_[c]; e < cell_start_[c + 1]; ++e, ++n)
      if (e > cell_start_[c] && entries_[e].key != entries_[e - 1].key) n = whole(n);
    lane_start_[c + 1] = lane_start_[c] + whole(n);
  }
  const uint32_t total = lane_start_[cells];
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (auto* col : {&lane_min_x_, &lane_min_y_, &lane_neg_max_x_, &lane_neg_max_y_}) col->assign(total, kInf);
  lane_ref_.assign(total, LaneRef{0, 0, 0});
  lane_keys_.assign(total / 4, 0);
  lane_cell_keys_.assign(cells, 0);
  for (uint32_t c = 0; c < cells; ++c) {
    uint32_t out = lane_start_[c];  // a multiple of four
    for (uint32_t e = cell_start_[c]; e < cell_start_[c + 1]; ++e, ++out) {
      if (e > cell_start_[c] && entries_[e].key != entries_[e - 1].key) out = whole(out);
      const Bounds2D& b = entries_[e].box;
      lane_min_x_[out] = b.min.x;
      lane_min_y_[out] = b.min.y;
      lane_neg_max_x_[out] = -b.max.x;
      lane_neg_max_y_[out] = -b.max.y;
      lane_ref_[out] = {entries_[e].x0, entries_[e].y0, entries_[e].proxy};
      lane_keys_[out >> 2] |= uint64_t{1} << entries_[e].key;
      lane_cell_keys_[c] |= uint64_t{1} << entries_[e].key;
    }
  }
}

bool BroadPhase2D::SelfPairable() const {
  for (int k = 0; k < 64; ++k)
    if (((present_ >> k) & 1u) && (compat_[k] & present_)) return true;
  return false;
}

void BroadPhase2D::Query(const Bounds2D& box, std::vector<uint32_t>& out) const {
  if (++seen_stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    seen_stamp_ = 1;
  }
  if (nx_ > 0 && box.Intersects(grid_box_)) {
    const int x0 = CellX(box.min.x), x1 = CellX(box.max.x), y0 = CellY(box.min.y), y1 = CellY(box.max.y);
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx) {
        const uint32_t cell = static_cast<uint32_t>(cy * nx_ + cx);
        for (uint32_t i = cell_start_[cell], e = cell_start_[cell + 1]; i < e; ++i) {
          const uint32_t p = entries_[i].proxy;
          if (seen_[p] == seen_stamp_) continue;
          seen_[p] = seen_stamp_;
          if (entries_[i].box.Intersects(box)) out.push_back(p);
        }
      }
  }
  for (uint32_t p : large_)
    if (proxies_[p].box.Intersects(box)) out.push_back(p);
}

}  // namespace eng
