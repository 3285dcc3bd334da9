/*
 * Checks the shape tests against tables worked out by hand, and the broad phase against a direct
 * test of every pair. Broad phase tests fill the proxies, call Build with the layer masks and only
 * then ask for pairs, either within one grid or between two built ones. Reported pairs are kept as
 * a list and as a set: equal sizes show that none came twice, and equality with the reference set
 * shows that none is missing or extra. Random scenes use fixed seeds, which the failure messages
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase2D.h"
#include "engine/physics/Shapes2D.h"

namespace {

using eng::Shape2D;
using eng::Vec2;

TEST(Shapes2DTest, OverlapOfEveryShapePair) {
  struct Case {
    const char* name;
    Shape2D a, b;
    bool overlap;
  };
  // Touching counts as overlap. The near misses are tight: a unit square turned by 45 degrees
  // reaches 0.707 to the side, so centred at 1.2 it gets to 0.493, inside the other square's edge
  // at 0.5, while at 1.22 it stops at 0.513.
  const Case cases[] = {
      {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.01f, 0}, 1), false},
      {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({0, 2}, 1), true},
      {"circle inside circle", Shape2D::Circle({0, 0}, 3), Shape2D::Circle({0.5f, 0}, 0.1f), true},
      {"circle by box face", Shape2D::Circle({1.05f, 0}, 0.1f), Shape2D::Box({0, 0}, {2, 2}), true},
      {"circle off box corner", Shape2D::Circle({1.1f, 1.1f}, 0.1f), Shape2D::Box({0, 0}, {2, 2}), false},
      {"circle near corner of turned box", Shape2D::Circle({1.1f, 1.1f}, 0.1f), Shape2D::Box({0, 0}, {2, 2}, 45), false},
      {"circle at tip of turned box", Shape2D::Circle({1.45f, 0}, 0.1f), Shape2D::Box({0, 0}, {2, 2}, 45), true},
      {"point inside turned box", Shape2D::Circle({0, 1.3f}, 0), Shape2D::Box({0, 0}, {2, 2}, 45), true},
      {"circle inside box", Shape2D::Circle({0.2f, 0.1f}, 0.05f), Shape2D::Box({0, 0}, {2, 2}, 30), true},
      {"boxes apart", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1.1f, 0}, {1, 1}), false},
      {"boxes sharing an edge", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1, 0}, {1, 1}), true},
      // Bounds overlap, shapes do not: only the turned axes separate them.
      {"bar and box off its side", Shape2D::Box({0, 0}, {4, 0.2f}, 45), Shape2D::Box({1, -1}, {0.2f, 0.2f}), false},
      {"bar and box on it", Shape2D::Box({0, 0}, {4, 0.2f}, 45), Shape2D::Box({1, 1}, {0.2f, 0.2f}), true},
      {"diamond corner into square", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1.2f, 0}, {1, 1}, 45), true},
      {"diamond corner short of square", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1.22f, 0}, {1, 1}, 45), false},
      {"crossed thin bars", Shape2D::Box({0, 0}, {4, 0.1f}, 30), Shape2D::Box({0, 0}, {4, 0.1f}, -60), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    // The answer must not depend on which shape comes first, also for a circle against a box.
    EXPECT_EQ(eng::ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
  }
}

TEST(Shapes2DTest, BoundsAndPointsOfTurnedBox) {
  Shape2D b = Shape2D::Box({1, 2}, {2, 2}, 45);
  auto bounds = b.bounds();
  EXPECT_NEAR(bounds.min.x, 1 - std::sqrt(2.f), 1e-5f);
  EXPECT_NEAR(bounds.max.y, 2 + std::sqrt(2.f), 1e-5f);
  // The tip is at y = 2 + 1.414, so 3.4 is just inside. The next point is 0.8 off the centre on
  // both axes, and 1.6 is more than 1.414.
  EXPECT_TRUE(b.ContainsPoint({1, 3.4f}));
  EXPECT_FALSE(b.ContainsPoint({1.8f, 2.8f})) << "inside the bounds, outside the diamond";
  EXPECT_TRUE(Shape2D::Circle({0, 0}, 1).ContainsPoint({0, -1}));
  EXPECT_FALSE(Shape2D::Circle({0, 0}, 1).ContainsPoint({0.8f, -0.8f}));
}

TEST(Shapes2DTest, RayAgainstShapes) {
  struct Case {
    const char* name;
    Shape2D shape;
    Vec2 origin, dir;
    float maxDist;
    // Whether a ray that begins within the shape counts as a hit.
    bool startInside;
    bool hit;
    // Distance and normal are compared only in rows that expect a hit; the others hold fillers.
    float distance;
    Vec2 normal;
  };
  const float inf = INFINITY;
  const float r2 = std::sqrt(0.5f);
  // A start inside gives distance 0 and a normal against the ray. For the turned box face, the
  // origin is sqrt(18) from the centre and the face lies 1 before it, so the distance is about
  // 3.243.
  const Case cases[] = {
      {"circle ahead", Shape2D::Circle({5, 0}, 1), {0, 0}, {1, 0}, inf, true, true, 4, {-1, 0}},
      {"circle beside", Shape2D::Circle({5, 1.01f}, 1), {0, 0}, {1, 0}, inf, true, false, 0, {}},
      {"circle behind", Shape2D::Circle({-5, 0}, 1), {0, 0}, {1, 0}, inf, true, false, 0, {}},
      {"circle too far", Shape2D::Circle({5, 0}, 1), {0, 0}, {1, 0}, 3.9f, true, false, 0, {}},
      {"inside circle", Shape2D::Circle({0, 0}, 1), {0.5f, 0}, {0, 1}, inf, true, true, 0, {0, -1}},
      {"inside circle, not counted", Shape2D::Circle({0, 0}, 1), {0.5f, 0}, {0, 1}, inf, false, false, 0, {}},
      {"box face", Shape2D::Box({0, 3}, {2, 2}), {0, 0}, {0, 1}, inf, true, true, 2, {0, -1}},
      {"box side from the right", Shape2D::Box({0, 0}, {2, 2}), {5, 0.5f}, {-1, 0}, inf, true, true, 4, {1, 0}},
      {"turned box face", Shape2D::Box({0, 0}, {2, 2}, 45), {-3, -3}, {r2, r2}, inf, true, true,
       std::sqrt(18.f) - 1, {-r2, -r2}},
      {"past turned box corner", Shape2D::Box({0, 0}, {2, 2}, 45), {-2, 1.5f}, {1, 0}, inf, true, false, 0, {}},
      {"inside box", Shape2D::Box({0, 0}, {2, 2}, 10), {0, 0}, {1, 0}, inf, true, true, 0, {-1, 0}},
  };
  for (const Case& c : cases) {
    eng::ShapeRayHit h;
    // A wrong hit result ends the test here, so h is never compared after an unexpected miss.
    ASSERT_EQ(eng::RaycastShape(c.shape, c.origin, c.dir, c.maxDist, c.startInside, h), c.hit) << c.name;
    if (!c.hit) continue;
    EXPECT_NEAR(h.distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f) << c.name;
  }
}

// Reference: every pair tested directly.
std::set<std::pair<uint32_t, uint32_t>> BrutePairs(const std::vector<eng::BroadProxy2D>& px, const uint32_t* masks) {
  std::set<std::pair<uint32_t, uint32_t>> out;
  for (uint32_t i = 0; i < px.size(); ++i)
    for (uint32_t j = i + 1; j < px.size(); ++j) {
      // One trigger of the two is enough. Only the mask of i's layer is read, so the masks must be
      // symmetric; the tests clear both bits for each ignored pair.
      bool can = (px[i].trigger || px[j].trigger) && ((masks[px[i].layer] >> px[j].layer) & 1u);
      if (can && px[i].box.Intersects(px[j].box)) out.insert({i, j});
    }
  return out;
}

TEST(BroadPhase2DTest, FindsExactlyTheBruteForcePairsOnce) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-12, 12), u(0, 1);
    eng::BroadPhase2D bp;
    const float cells[] = {0.25f, 1.f, 3.f};
    // The seed picks the cell size: seed 1 uses 1, seed 2 uses 3 and seed 3 uses 0.25.
    bp.set_cellSize(cells[seed % 3]);
    uint32_t masks[32];
    for (uint32_t& m : masks) m = 0xFFFFFFFFu;
    // a and b can be equal, which makes a layer ignore itself.
    for (int k = 0; k < 4; ++k) {  // a few ignored layer pairs
      int a = static_cast<int>(rng() % 6), b = static_cast<int>(rng() % 6);
      masks[a] &= ~(1u << b);
      masks[b] &= ~(1u << a);
    }
    auto& px = bp.proxies();
    px.clear();
    for (uint32_t i = 0; i < 400; ++i) {
      Vec2 c{pos(rng), pos(rng)};
      // About 85 in 100 boxes get half sizes from 0.05 to 1.05; the rest reach up to 17 by 10.3
      // and span many cells.
      float kind = u(rng);
      Vec2 half = kind < 0.85f ? Vec2{0.05f + u(rng), 0.05f + u(rng)}                 // small
                               : Vec2{2 + 15 * u(rng), 0.3f + 10 * u(rng)};             // large
      if (seed % 4 == 0 && i % 50 == 0) c = {1e5f * static_cast<float>(i), -3e4f};  // far away: coarse grid
      eng::BroadProxy2D p;
      p.box = {c - half, c + half};
      // Ids equal positions in px, here and for the copies below, so the reported numbers can be
      // compared with those of BrutePairs.
      p.id = i;
      p.layer = static_cast<uint8_t>(rng() % 6);
      p.trigger = u(rng) < 0.6f;
      px.push_back(p);
    }
    // Stacked duplicates, the muzzle case.
    for (uint32_t i = 0; i < 30; ++i) {
      // Each of the first three boxes gets ten exact copies. The proxy is copied out first because
      // push_back may move the storage it sits in.
      eng::BroadProxy2D p = px[i % 3];
      p.id = static_cast<uint32_t>(px.size());
      px.push_back(p);
    }
    bp.Build(masks);
    std::vector<std::pair<uint32_t, uint32_t>> got;
    // Either order within a pair is accepted; min and max bring it to the i < j form of the
    // reference.
    bp.ForEachPair([&](uint32_t i, uint32_t j) { got.push_back({std::min(i, j), std::max(i, j)}); });
    auto want = BrutePairs(px, masks);
    std::set<std::pair<uint32_t, uint32_t>> unique(got.begin(), got.end());
    EXPECT_EQ(unique.size(), got.size()) << "seed " << seed << ": a pair reported twice";
    EXPECT_EQ(unique, want) << "seed " << seed;
    // Guards the scene itself: without large boxes this seed would not exercise their handling.
    EXPECT_GT(bp.largeCount(), 0u);

    for (int q = 0; q < 20; ++q) {
      Vec2 c{pos(rng), pos(rng)};
      Vec2 half{3 * u(rng), 3 * u(rng)};
      eng::Bounds2D box{c - half, c + half};
      std::vector<uint32_t> hits;
      bp.Query(box, hits);
      // Sorted but not made unique, so an index returned twice fails the comparison. The reference
      // tests boxes alone, so a query must ignore layers and triggers.
      std::sort(hits.begin(), hits.end());
      std::vector<uint32_t> brute;
      for (uint32_t i = 0; i < px.size(); ++i)
        if (px[i].box.Intersects(box)) brute.push_back(i);
      EXPECT_EQ(hits, brute) << "seed " << seed << ", query " << q;
    }
  }
}

TEST(BroadPhase2DTest, PairsBetweenTwoGridsMatchTheBruteForceOnce) {
  // Movers against a kept grid, in every layout either side can have: the
  // kept one with or without box columns, its long boxes in their cells or
  // apart; the movers with or without cells of their own.
  struct Layout {
    bool lanes;
    int large_cells;
    // Handed to Build negated, as its second argument.
    bool mover_cells;
  };
  const Layout layouts[] = {{false, eng::BroadPhase2D::kLargeCells, true},
                            {true, eng::BroadPhase2D::kLargeCells, false},
                            {true, 4096, false},
                            {true, 4096, true},
                            {false, 4096, false}};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-10, 10), u(0, 1);
    uint32_t masks[32];
    for (uint32_t& m : masks) m = 0xFFFFFFFFu;
    masks[2] &= ~(1u << 3);
    masks[3] &= ~(1u << 2);
    // Both sets draw from the same generator, one after the other, so reordering the draws changes
    // the scene of every seed.
    auto random_proxies = [&](int n, float big_share) {
      std::vector<eng::BroadProxy2D> out;
      for (int i = 0; i < n; ++i) {
        Vec2 c{pos(rng), pos(rng)};
        Vec2 half = u(rng) < big_share ? Vec2{1 + 9 * u(rng), 0.2f + 2 * u(rng)} : Vec2{0.02f + 0.3f * u(rng), 0.02f + 0.3f * u(rng)};
        out.push_back({{c - half, c + half}, static_cast<uint32_t>(i), static_cast<uint8_t>(rng() % 4), u(rng) < 0.7f});
      }
      return out;
    };
    const auto movers = random_proxies(300, 0.05f), kept = random_proxies(250, 0.1f);
    // Pairs are (mover, kept) and the two sides are numbered separately, so (3, 7) and (7, 3) are
    // different pairs and must not be put in order.
    std::set<std::pair<uint32_t, uint32_t>> want;
    for (uint32_t i = 0; i < movers.size(); ++i)
      for (uint32_t j = 0; j < kept.size(); ++j) {
        bool can = (movers[i].trigger || kept[j].trigger) && ((masks[movers[i].layer] >> kept[j].layer) & 1u);
        if (can && movers[i].box.Intersects(kept[j].box)) want.insert({i, j});
      }
    // The layout must not affect the result, so one reference set serves all of them.
    for (const Layout& l : layouts) {
      eng::BroadPhase2D a, b;
      b.set_cellSize(0.5f);
      b.set_lanes(l.lanes);
      b.set_largeCells(l.large_cells);
      a.proxies() = movers;
      b.proxies() = kept;
      // Both grids are built with the same masks before pairs are asked for. Cell size, lanes and
      // large cells are set on the kept grid alone.
      a.Build(masks, !l.mover_cells);
      b.Build(masks);
      std::vector<std::pair<uint32_t, uint32_t>> got;
      a.ForEachPairWith(b, [&](uint32_t i, uint32_t j) { got.push_back({i, j}); });
      std::set<std::pair<uint32_t, uint32_t>> unique(got.begin(), got.end());
      const std::string where = "seed " + std::to_string(seed) + ", lanes " + std::to_string(l.lanes) + ", large " +
                                std::to_string(l.large_cells) + ", mover cells " + std::to_string(l.mover_cells);
      EXPECT_EQ(unique.size(), got.size()) << where << ": a pair reported twice";
      EXPECT_EQ(unique, want) << where;
    }
  }
}

TEST(BroadPhase2DTest, BoxesTouchingOnCellBordersPairAsTheBruteForceSays) {
  // Corners on a quarter-cell lattice: edges meet exactly, often on a cell
  // border, where a touch still counts and the pair belongs to one cell.
  // Some cells hold only keys a mover cannot report with.
  struct Case {
    const char* name;
    float kept_cell;
    bool lanes;
    int large_cells;
  };
  const Case cases[] = {{"finer kept cells with lanes", 0.5f, true, 4096},
                        {"equal cells with lanes", 1.f, true, eng::BroadPhase2D::kLargeCells},
                        {"equal cells without lanes", 1.f, false, eng::BroadPhase2D::kLargeCells}};
  uint32_t masks[32];
  for (uint32_t& m : masks) m = 0xFFFFFFFFu;
  // Together with the next two lines this leaves layer 1 able to pair with layer 0 only, as the
  // boxes here use layers 0 to 2.
  masks[1] &= ~(1u << 1);  // a self-ignoring crowd
  masks[1] &= ~(1u << 2);
  masks[2] &= ~(1u << 1);
  auto can = [&](const eng::BroadProxy2D& a, const eng::BroadProxy2D& b) {
    return (a.trigger || b.trigger) && ((masks[a.layer] >> b.layer) & 1u);
  };
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 rng(seed);
    // Quarters are exact in binary, so edges that meet are truly equal and no rounding hides a
    // touch. Corners run from 0 to 9.75; span 5 gives sides of 0 to 1 and span 9 gives 0 to 2. A
    // side of 0 makes the box a line or a point, which must still pair.
    auto lattice = [&](int n, int span) {
      std::vector<eng::BroadProxy2D> out;
      for (int i = 0; i < n; ++i) {
        const float x = 0.25f * static_cast<float>(rng() % 40), y = 0.25f * static_cast<float>(rng() % 40);
        const float w = 0.25f * static_cast<float>(rng() % span), h = 0.25f * static_cast<float>(rng() % span);
        out.push_back({{{x, y}, {x + w, y + h}}, static_cast<uint32_t>(i), static_cast<uint8_t>(rng() % 3), rng() % 3 != 0});
      }
      return out;
    };
    const auto movers = lattice(250, 5), kept = lattice(200, 9);
    // want_with holds (mover, kept) pairs, and want_self holds pairs among the movers with the
    // smaller index first.
    std::set<std::pair<uint32_t, uint32_t>> want_with, want_self;
    for (uint32_t i = 0; i < movers.size(); ++i) {
      for (uint32_t j = 0; j < kept.size(); ++j)
        if (can(movers[i], kept[j]) && movers[i].box.Intersects(kept[j].box)) want_with.insert({i, j});
      for (uint32_t j = i + 1; j < movers.size(); ++j)
        if (can(movers[i], movers[j]) && movers[i].box.Intersects(movers[j].box)) want_self.insert({i, j});
    }
    for (const Case& c : cases) {
      const std::string where = std::string(c.name) + ", seed " + std::to_string(seed);
      eng::BroadPhase2D a, b;
      b.set_cellSize(c.kept_cell);
      b.set_lanes(c.lanes);
      b.set_largeCells(c.large_cells);
      a.proxies() = movers;
      b.proxies() = kept;
      // One build of the movers serves both the search against the kept grid and the search among
      // themselves.
      a.Build(masks);
      b.Build(masks);
      std::vector<std::pair<uint32_t, uint32_t>> with, self;
      a.ForEachPairWith(b, [&](uint32_t i, uint32_t j) { with.push_back({i, j}); });
      a.ForEachPair([&](uint32_t i, uint32_t j) { self.push_back({std::min(i, j), std::max(i, j)}); });
      const std::set<std::pair<uint32_t, uint32_t>> with_set(with.begin(), with.end()), self_set(self.begin(), self.end());
      EXPECT_EQ(with_set.size(), with.size()) << where << ": a pair between the grids reported twice";
      EXPECT_EQ(self_set.size(), self.size()) << where << ": a pair among the movers reported twice";
      EXPECT_EQ(with_set, want_with) << where;
      EXPECT_EQ(self_set, want_self) << where;
    }
  }
}

// All 5000 boxes are identical, so 5000 * 4999 / 2 = 12,497,500 pairs overlap and only the layer
// and trigger rules keep them out. The first case is barred by the mask of layer 10, the second
// because neither side is a trigger.
TEST(BroadPhase2DTest, GroupsThatCannotReportAreNeverPaired) {
  uint32_t masks[32];
  for (uint32_t& m : masks) m = 0xFFFFFFFFu;
  masks[10] &= ~(1u << 10);
  struct Case {
    const char* name;
    uint8_t layer;
    bool trigger;
  };
  const Case cases[] = {{"triggers on a self-ignoring layer", 10, true}, {"solid colliders", 3, false}};
  for (const Case& c : cases) {
    eng::BroadPhase2D bp;
    for (uint32_t i = 0; i < 5000; ++i)
      bp.proxies().push_back({{{0, 0}, {0.1f, 0.1f}}, i, c.layer, c.trigger});
    bp.Build(masks);
    size_t pairs = 0;
    // Counts calls instead of collecting pairs, so even a full failure takes no memory for
    // millions of entries.
    bp.ForEachPair([&](uint32_t, uint32_t) { ++pairs; });
    EXPECT_EQ(pairs, 0u) << c.name;
  }
}

}  // namespace
