/*
 * Draws random digits and random positions, and spreads a number of objects evenly over slots. The
 * position functions reduce rectangles to axis-aligned world boxes and draw inside them, or inside
 * one cell of a grid laid over the box. Overloads taking engine references first drop the dead
 * ones through Live, then forward to the raw pointer versions. A missing rectangle is logged and
 * yields a default position instead of an exception.
 */
#include <cmath>
#include <stdexcept>

#include "core/common/Common.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kNoRect = "目标RectTransform未赋值，无法取随机坐标";

struct Bounds {
  float minX, maxX, minY, maxY;
};

// Takes the extremes of the corners, so a rotated rectangle yields its enclosing box, which is
// larger than the rectangle itself.
Bounds BoundsOf(const eng::RectTransform& r) {
  auto c = r.GetWorldCorners();
  Bounds b{c[0].x, c[0].x, c[0].y, c[0].y};
  for (const eng::Vec2& p : c) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

}  // namespace

// Keeps the order of the living entries. The result holds plain pointers that don't keep their
// objects alive, so use it at once rather than storing it.
std::vector<eng::RectTransform*> Common::Live(const std::vector<eng::Ref<eng::RectTransform>>& list) {
  std::vector<eng::RectTransform*> out;
  out.reserve(list.size());
  for (const auto& r : list)
    if (r) out.push_back(r.Get());
  return out;
}

std::string Common::随机几位数字(int i) {
  if (i <= 0) return "0";
  if (i > 9) {
    // Beyond one 32-bit draw: the same uniform digits, nine at a time.
    return 随机几位数字(9) + 随机几位数字(i - 9);
  }
  const int n = static_cast<int>(std::pow(10.0, i));
  std::string digits = std::to_string(Rng().Range(0, n));
  // Leading zeros keep the length fixed: a draw of 7 with i = 3 becomes 007.
  if (static_cast<int>(digits.size()) < i) digits.insert(0, static_cast<size_t>(i) - digits.size(), '0');
  return digits;
}

std::vector<int> Common::DistributeObjects_PingJunFeiPei(int x, int y) {
  if (y <= 0) throw std::invalid_argument("位置数必须大于0");
  if (x < 0) throw std::invalid_argument("物体数不能为负");
  std::vector<int> slots(static_cast<size_t>(y), 0);
  if (x == 0) return slots;
  for (int& s : slots) s = x / y;
  const int m = x % y;
  if (m == 0) return slots;
  // The m leftover objects go to evenly spaced slots, starting half a step in. For x = 8 and y =
  // 5, each slot gets 1 and step is about 1.67, so p visits 0.83, 2.5 and 4.17 and the result is
  // 2, 1, 2, 1, 2. As m is less than y, step exceeds 1 and no slot is raised twice.
  const double step = static_cast<double>(y) / m;
  double p = step * 0.5;
  for (int k = 0; k < m; ++k) {
    const int at = std::min(static_cast<int>(std::floor(p)), y - 1);
    ++slots[static_cast<size_t>(at)];
    p += step;
  }
  return slots;
}

eng::Vec2 Common::圆范围内的随机(float radius, eng::Vec2 坐标) {
  // Uniform in the unit ball, then seen on the plane: the spread the
  // battle's placements were tuned with.
  float x, y, z;
  do {
    x = Rng().Range(-1.f, 1.f);
    y = Rng().Range(-1.f, 1.f);
    z = Rng().Range(-1.f, 1.f);
  } while (x * x + y * y + z * z > 1.f);
  // Dropping z makes points denser towards the centre, yet none lies farther than radius from 坐标.
  return 坐标 + eng::Vec2{x, y} * radius;
}

eng::Vec2 Common::GetRandomWorldPositionInScreen(const eng::Camera* uiCamera) {
  const eng::Vec2 size = eng::Screen::size();
  const eng::Vec2 screen{static_cast<float>(Rng().Range(0, static_cast<int>(size.x))),
                         static_cast<float>(Rng().Range(0, static_cast<int>(size.y)))};
  // Without a camera the result stays in screen pixels.
  return uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
}

eng::Vec2 Common::获得范围内的随机坐标(const eng::RectTransform* rectangle) {
  if (!rectangle) {
    eng::Log::Error(kNoRect);
    return {};
  }
  const Bounds b = BoundsOf(*rectangle);
  const float x = Rng().Range(b.minX, b.maxX);
  const float y = Rng().Range(b.minY, b.maxY);
  return {x, y};
}

eng::Vec2 Common::获得范围内的随机坐标(const std::vector<eng::RectTransform*>& list) {
  // Starts inverted so that the first rectangle replaces each limit. The draw covers the union
  // box, so a point may land in a gap between rectangles.
  Bounds all{999999.f, -999999.f, 999999.f, -999999.f};
  bool any = false;
  for (const eng::RectTransform* r : list) {
    if (!r) continue;
    const Bounds b = BoundsOf(*r);
    all.minX = std::min(all.minX, b.minX);
    all.maxX = std::max(all.maxX, b.maxX);
    all.minY = std::min(all.minY, b.minY);
    all.maxY = std::max(all.maxY, b.maxY);
    any = true;
  }
  // Without a rectangle the box would be inside out.
  if (!any) {
    eng::Log::Error(kNoRect);
    return {};
  }
  const float x = Rng().Range(all.minX, all.maxX);
  const float y = Rng().Range(all.minY, all.maxY);
  return {x, y};
}

eng::Vec2 Common::获得范围内的随机坐标(const std::vector<eng::Ref<eng::RectTransform>>& list) {
  return 获得范围内的随机坐标(Live(list));
}

// Picks one rectangle first, so the point stays within that one's box and gaps are avoided. Each
// entry is equally likely whatever its size. An empty list returns the default position without
// logging.
eng::Vec2 Common::获得范围内的随机坐标精准(const std::vector<eng::RectTransform*>& list) {
  if (list.empty()) return {};
  const int i = Rng().Range(0, static_cast<int>(list.size()));
  return 获得范围内的随机坐标(list[static_cast<size_t>(i)]);
}

eng::Vec2 Common::获得范围内的随机坐标精准(const std::vector<eng::Ref<eng::RectTransform>>& list) {
  return 获得范围内的随机坐标精准(Live(list));
}

std::pair<int, eng::Vec2> Common::获得范围内的随机坐标区块随机(const eng::RectTransform* rectangle, int x分割,
                                                              int y分割, const std::vector<int>& 排除Indexs,
                                                              bool 中心点) {
  if (!rectangle) {
    eng::Log::Error(kNoRect);
    return {0, {}};
  }
  const Bounds b = BoundsOf(*rectangle);
  struct Cell {
    float x0, x1, y0, y1;
  };
  std::vector<Cell> cells;
  // A split that is not positive gives no grid (the empty case below).
  if (x分割 > 0 && y分割 > 0) {
    const float w = (b.maxX - b.minX) / static_cast<float>(x分割);
    const float h = (b.maxY - b.minY) / static_cast<float>(y分割);
    const int n = x分割 * y分割;
    cells.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Cells run along x first, then y, from the minimum corner: with x分割 = 3, index 5 is row 1,
      // column 2.
      const int row = i / x分割, col = i % x分割;
      cells.push_back({b.minX + w * static_cast<float>(col), b.minX + w * static_cast<float>(col + 1),
                       b.minY + h * static_cast<float>(row), b.minY + h * static_cast<float>(row + 1)});
    }
  }
  // Erasing from the back keeps the smaller indices valid, which requires 排除Indexs in ascending
  // order without duplicates. For {1, 4}, cell 4 goes first and cell 1 is still in its place.
  for (auto it = 排除Indexs.rbegin(); it != 排除Indexs.rend(); ++it) {
    const int e = *it;
    if (e >= 0 && e < static_cast<int>(cells.size())) {
      cells.erase(cells.begin() + e);
    } else {
      eng::Log::Warning("排除超出范围！！！！！");
    }
  }
  if (cells.empty()) {
    eng::Log::Warning("排除太干净，！！！！！");
    // With no cell left the point comes from the whole rectangle, and index 0 then names no cell.
    return {0, 获得范围内的随机坐标(rectangle)};
  }
  // The index counts the cells that remain after exclusion: with cell 0 excluded, index 0 means
  // grid cell 1.
  const int index = Rng().Range(0, static_cast<int>(cells.size()));
  const Cell& c = cells[static_cast<size_t>(index)];
  if (中心点) return {index, {(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2}};
  const float x = Rng().Range(c.x0, c.x1);
  const float y = Rng().Range(c.y0, c.y1);
  return {index, {x, y}};
}
