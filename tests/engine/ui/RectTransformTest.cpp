/*
 * Checks where rectangles end up from their anchors, pivot, offsets and size, and that they stay
 * right while the tree above them changes. The first tests compare corners with numbers worked out
 * by hand on a 400 × 200 panel. The last one builds a deeper tree and compares it with RectModel,
 * which recomputes each rectangle from its own copy of the fields. A change there has to be made
 * twice, in the model and on the element, before the two are compared. Since reading may bring
 * kept values up to date, which elements are read, and in what order, is part of that test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::AnchorPreset;
using eng::Vec2;
using uitest::ExpectNear;

class RectTransformTest : public uitest::UiTest {
 protected:
  // A 400 × 200 panel in the middle of the 720 × 1280 screen: x 160..560, y 540..740.
  eng::RectTransform* Panel() {
    auto* canvas = MakeCanvas();
    return MakeRect("Panel", canvas->gameObject(), {400, 200});
  }
};

struct PresetCase {
  AnchorPreset preset;
  const char* name;
  // Left, bottom, right and top, with y growing up. TopRight, for example, ends at the panel's
  // (560, 740) and starts 100 to the left and 50 below, at (460, 690). A stretched axis takes the
  // panel's extent instead of the child's own.
  float x0, y0, x1, y1;  // expected world rectangle of a 100 × 50 child
};

TEST_F(RectTransformTest, PresetsPlaceTheElementAndCornersComeLowerLeftFirst) {
  auto* panel = Panel();
  const PresetCase cases[] = {
      {AnchorPreset::TopLeft, "TopLeft", 160, 690, 260, 740},
      {AnchorPreset::TopCenter, "TopCenter", 310, 690, 410, 740},
      {AnchorPreset::TopRight, "TopRight", 460, 690, 560, 740},
      {AnchorPreset::MiddleLeft, "MiddleLeft", 160, 615, 260, 665},
      {AnchorPreset::MiddleCenter, "MiddleCenter", 310, 615, 410, 665},
      {AnchorPreset::MiddleRight, "MiddleRight", 460, 615, 560, 665},
      {AnchorPreset::BottomLeft, "BottomLeft", 160, 540, 260, 590},
      {AnchorPreset::BottomCenter, "BottomCenter", 310, 540, 410, 590},
      {AnchorPreset::BottomRight, "BottomRight", 460, 540, 560, 590},
      {AnchorPreset::VertStretchLeft, "VertStretchLeft", 160, 540, 260, 740},
      {AnchorPreset::VertStretchCenter, "VertStretchCenter", 310, 540, 410, 740},
      {AnchorPreset::VertStretchRight, "VertStretchRight", 460, 540, 560, 740},
      {AnchorPreset::HorStretchTop, "HorStretchTop", 160, 690, 560, 740},
      {AnchorPreset::HorStretchMiddle, "HorStretchMiddle", 160, 615, 560, 665},
      {AnchorPreset::HorStretchBottom, "HorStretchBottom", 160, 540, 560, 590},
      {AnchorPreset::StretchAll, "StretchAll", 160, 540, 560, 740},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The offset of (33, -17) must be gone afterwards: with both flags set, the preset replaces
    // the position as well as the anchors.
    auto* child = MakeRect(c.name, panel->gameObject(), {100, 50}, {33, -17});
    child->SetAnchorPreset(c.preset, true, true);
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], {c.x0, c.y0}, 0.01f, "lower-left");
    ExpectNear(corners[1], {c.x0, c.y1}, 0.01f, "upper-left");
    ExpectNear(corners[2], {c.x1, c.y1}, 0.01f, "upper-right");
    ExpectNear(corners[3], {c.x1, c.y0}, 0.01f, "lower-right");
  }
}

TEST_F(RectTransformTest, AnchorsFollowTheParentWhenItResizes) {
  auto* panel = Panel();
  auto* stretched = MakeRect("Stretched", panel->gameObject(), {});
  stretched->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
  // With the anchors on the panel's corners, the offsets are insets: 160 + 10 = 170 and 540 + 20 =
  // 560 at the lower left, 560 - 30 = 530 and 740 - 40 = 700 at the upper right. They are set
  // after the preset, which would otherwise overwrite them.
  stretched->set_offsetMin({10, 20});
  stretched->set_offsetMax({-30, -40});
  auto* corner = MakeRect("Corner", panel->gameObject(), {40, 40});
  corner->SetAnchorPreset(AnchorPreset::TopRight, true, true);
  ExpectNear(stretched->GetWorldCorners()[0], {170, 560});
  ExpectNear(stretched->GetWorldCorners()[2], {530, 700});
  EXPECT_EQ(stretched->rect().size(), (Vec2{360, 140}));

  panel->set_sizeDelta({600, 400});  // now x 60..660, y 440..840
  ExpectNear(stretched->GetWorldCorners()[0], {70, 460}, 0.01f, "stretch keeps its insets");
  ExpectNear(stretched->GetWorldCorners()[2], {630, 800});
  ExpectNear(corner->GetWorldCorners()[2], {660, 840}, 0.01f, "a corner anchor moves with the corner");
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, ChangingAnchorsWithoutPositionKeepsTheRectangleInPlace) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50}, {30, 20});
  auto before = child->GetWorldCorners();
  // Without the flags the rectangle stays put and the other fields make up for the new anchors:
  // sizeDelta becomes 100 - 400 = -300 and 50 - 200 = -150.
  child->SetAnchorPreset(AnchorPreset::StretchAll);
  auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
  EXPECT_EQ(child->anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(child->anchorMax(), (Vec2{1, 1}));
  ExpectNear(child->sizeDelta(), {-300, -150}, 0.01f, "size relative to the stretched anchors");
}

TEST_F(RectTransformTest, WritingTheTransformMovesTheAnchoredPosition) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50});
  child->SetAnchorPreset(AnchorPreset::BottomLeft, true, true);
  // The panel's local origin is its centre: its bottom-left is (-200, -100).
  child->transform().set_localPosition({-150, -60});
  // The anchored position is the local position less the anchor's place: -150 + 200 = 50 and -60 +
  // 100 = 40.
  EXPECT_EQ(child->anchoredPosition(), (Vec2{50, 40}));
  // The wider panel starts at x 60. The child must follow its anchor there, not keep the local
  // position that was written.
  panel->set_sizeDelta({600, 200});
  ExpectNear(child->GetWorldCorners()[0], {60 + 50, 540 + 40}, 0.01f, "kept relative to its anchor");
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivot) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50});
  // Changing the pivot keeps the anchored position, so the rectangle shifts until its lower-left
  // corner lies where its centre was.
  child->set_pivot({0, 0});  // pivot at the centre of the panel: (360, 640)
  child->set_localScale({2, 2});
  auto c = child->GetWorldCorners();
  ExpectNear(c[0], {360, 640});
  ExpectNear(c[2], {560, 740});
  child->set_localScale({1, 1});
  // Corner 3 is the lower-right one, at local (100, 0). A quarter turn counterclockwise takes it
  // to (0, 100), so it ends up 100 above the pivot.
  child->transform().set_localRotation(90);
  c = child->GetWorldCorners();
  ExpectNear(c[0], {360, 640}, 0.01f, "the pivot stays");
  ExpectNear(c[3], {360, 740}, 0.01f, "the local x axis now points up");
  EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, CopiesKeepTheirPlaceUnderANewParent) {
  auto* panel = Panel();
  auto* child = MakeRect("Child", panel->gameObject(), {100, 50}, {0, 0});
  child->SetAnchorPreset(AnchorPreset::TopLeft, true, true);
  auto* other = MakeRect("Other", panel->gameObject(), {200, 100}, {0, 0});
  // The copy takes over the anchors and offsets, not the place on the screen: the original's
  // upper-left corner is at (160, 740), the copy's at that of its new parent.
  auto* copy = eng::GameObject::Instantiate(*child->gameObject(), other->gameObject());
  auto* rt = copy->GetComponent<eng::RectTransform>();
  ASSERT_NE(rt, nullptr);
  // Top-left of "Other" (x 260..460, y 590..690).
  ExpectNear(rt->GetWorldCorners()[1], {260, 690});
}

// The rectangles as the test set them up, worked out from scratch on every
// read: what the elements report must match whatever they kept meanwhile.
class RectModel {
 public:
  // The expected state of one object. A test that changes the element must make the same change
  // here, or the next Expect compares against old values.
  struct Node {
    // Not owned; the object lives in the scene.
    eng::GameObject* object = nullptr;
    int parent = -1;  // -1: the canvas
    bool hasRect = true;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vec2 plainLocal;  // local position while it has no rectangle
    // Looked up on each call and not stored, because the steps remove a rectangle and add another,
    // after which a stored pointer would dangle.
    eng::RectTransform* rect() const { return object->GetComponent<eng::RectTransform>(); }
  };

  explicit RectModel(eng::RectTransform* canvas) : canvas_(canvas) {}

  // The parent must have been added before, since its object is looked up at once. The index
  // returned is how the tests refer to the node from then on.
  int Add(const std::string& name, int parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size, Vec2 anchored) {
    Node n{eng::GameObject::Create(name, Object(parent)), parent, true, aMin, aMax, pivot, size, anchored, {}};
    auto* rt = n.object->AddComponent<eng::RectTransform>();
    // SetFields takes the anchored position before the size, while Node lists the size first. All
    // of them are Vec2, so a swap would still compile.
    rt->SetFields(aMin, aMax, pivot, anchored, size);
    nodes_.push_back(n);
    return static_cast<int>(nodes_.size()) - 1;
  }
  int AddPlain(const std::string& name, int parent, Vec2 local) {
    Node n{eng::GameObject::Create(name, Object(parent)), parent, false, {}, {}, {}, {}, {}, local};
    n.object->transform().set_localPosition(local);
    nodes_.push_back(n);
    return static_cast<int>(nodes_.size()) - 1;
  }

  // For added nodes only: -1, the canvas, is handled by Object and not here. The reference points
  // into the vector, so another Add may invalidate it.
  Node& operator[](int i) { return nodes_[i]; }
  eng::GameObject* Object(int i) const { return i < 0 ? canvas_->gameObject() : nodes_[i].object; }
  int size() const { return static_cast<int>(nodes_.size()); }

  // Works its way up to the canvas on each call and keeps nothing. On a 720 × 1280 canvas P1's
  // anchors span 0.8 and 0.6, so it measures 576 - 20 = 556 by 768 + 10 = 778.
  Vec2 Size(int i) const {
    if (i < 0) return canvas_->sizeDelta();
    const Node& n = nodes_[i];
    // A parent without a rectangle counts as size zero, which leaves sizeDelta alone: D under
    // Plain is 30 × 20 at first. Once Plain is 100 × 100, D's span of 0.6 makes it 90 × 80.
    const Vec2 parent = Parent(n) ? Size(n.parent) : Vec2{};
    return Vec2::Scale(parent, n.anchorMax - n.anchorMin) + n.sizeDelta;
  }
  eng::Rect RectOf(int i) const {
    const Vec2 s = Size(i);
    const Vec2 pv = i < 0 ? canvas_->pivot() : nodes_[i].pivot;
    // In the element's own space the pivot is the origin, so the lower-left corner is minus the
    // pivot's share of the size. P1 at 556 × 778 with pivot (0.3, 0.6) starts at (-166.8, -466.8).
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
  }
  // Where the anchors and pivot put the element in its parent.
  Vec2 Reference(int i) const {
    const Node& n = nodes_[i];
    const eng::Rect pr = Parent(n) ? RectOf(n.parent) : eng::Rect{};
    const Vec2 aMin = pr.min() + Vec2::Scale(pr.size(), n.anchorMin);
    const Vec2 aMax = pr.min() + Vec2::Scale(pr.size(), n.anchorMax);
    // The pivot picks the point between the two anchors. For A in P1 that is -166.8 + 0.2 × 556 =
    // -55.6 across and -466.8 + 0.8 × 389 = -155.6 up.
    return aMin + Vec2::Scale(aMax - aMin, n.pivot);
  }
  eng::Transform::Matrix World(int i) const {
    if (i < 0) return canvas_->transform().WorldMatrix();
    const Node& n = nodes_[i];
    // An object without a rectangle has no anchors to follow, so its local position is used as it
    // was set.
    const Vec2 local = n.hasRect ? Reference(i) + n.anchored : n.plainLocal;
    // The scale is read from the object, since a change of parent may alter it. Rotation is not
    // read, so a step that turned an element would need it added here.
    return World(n.parent) * eng::Transform::Compose(local, 1, 0, n.object->transform().localScale());
  }
  // After a direct write of the local position: the anchored position follows it.
  void TookLocal(int i) { nodes_[i].anchored = nodes_[i].object->transform().localPosition() - Reference(i); }

  void Expect(int i, const std::string& step) const {
    SCOPED_TRACE(step + ", " + nodes_[i].object->name());
    const Node& n = nodes_[i];
    eng::RectTransform* rt = n.rect();
    // A node without a rectangle fails here, so plain nodes must not be listed for reading. The
    // assertion leaves this call alone; the test goes on with the next element.
    ASSERT_NE(rt, nullptr);
    const eng::Rect want = RectOf(i);
    const eng::Rect got = rt->rect();
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
    const auto corners = rt->GetWorldCorners();
    const eng::Transform::Matrix m = World(i);
    // Same order as GetWorldCorners: lower-left, upper-left, upper-right, lower-right.
    const Vec2 local[4] = {want.min(), {want.xMin(), want.yMax()}, want.max(), {want.xMax(), want.yMin()}};
    for (int k = 0; k < 4; ++k) ExpectNear(corners[k], m.Apply(local[k]), 1e-3f, "corner " + std::to_string(k));
    ExpectNear(rt->position(), m.Apply({}), 1e-3f, "pivot");
    ExpectNear(rt->anchoredPosition(), n.anchored, 1e-3f, "anchored position");
  }

 private:
  // True when the parent can give a size: the canvas, or a node that has a rectangle at present.
  bool Parent(const Node& n) const { return n.parent < 0 || nodes_[n.parent].hasRect; }

  eng::RectTransform* canvas_;
  std::vector<Node> nodes_;
};

TEST_F(RectTransformTest, KeptSizesAndPlacesFollowEveryChangeAboveThem) {
  auto* canvas = MakeCanvas()->rectTransform();
  RectModel m(canvas);
  // The uneven anchors, pivots and offsets are deliberate in effect: a mix-up of x and y, or of
  // anchor and pivot, changes the result and cannot cancel out as it might with centred values.
  const int p1 = m.Add("P1", -1, {0.1f, 0.2f}, {0.9f, 0.8f}, {0.3f, 0.6f}, {-20, 10}, {5, -7});
  const int p2 = m.Add("P2", -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 500}, {40, 60});
  // The uneven scale makes a move between P1 and P2 change the world matrix as well as the size.
  m[p2].object->transform().set_localScale({1.5f, 0.5f});
  const int a = m.Add("A", p1, {0, 0}, {1, 0.5f}, {0.2f, 0.8f}, {-10, -4}, {3, 2});
  const int b = m.Add("B", a, {0.25f, 0.25f}, {0.75f, 1}, {0.5f, 0}, {6, 8}, {-1, 4});
  const int c = m.Add("C", b, {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {2, -3});
  // D's rectangles stop at Plain: a read of D alone leaves B and above as
  // they were, so D is read after C while Plain has no rectangle.
  const int plain = m.AddPlain("Plain", b, {11, 13});
  const int d = m.Add("D", plain, {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {30, 20}, {1, 1});

  // The model's parent is set before TookLocal, which works out the new anchored position against
  // that parent. When the world place is not kept, the anchored position stays as it was and the
  // element moves with its new parent.
  auto reparent = [&](int i, int to, bool worldStays) {
    m.Object(i)->SetParent(m.Object(to), worldStays);
    m[i].parent = to;
    if (worldStays) m.TookLocal(i);
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    // Elements left out are not read in that step, so whatever they kept stays untouched until a
    // later step reaches them.
    std::vector<int> reads;  // in this order; the leaves first catch what their ancestors kept
  };
  // The steps build on each other: each starts from the tree the one before left, so moving or
  // dropping one changes the expected values of those after it.
  const std::vector<Step> steps = {
      {"as built", [] {}, {c, d, b, a, p1, p2}},
      {"an ancestor moves under a differently sized parent", [&] { reparent(a, p2, false); }, {c, d}},
      {"back, reading the leaf only", [&] { reparent(a, p1, false); }, {c}},
      {"the grandparent's size", [&] {
         m[p1].sizeDelta = {40, -30};
         m[p1].object->GetComponent<eng::RectTransform>()->set_sizeDelta({40, -30});
       }, {c, d, a}},
      {"the parent's anchors", [&] {
         m[a].anchorMax = {0.7f, 0.9f};
         m[a].rect()->set_anchorMax({0.7f, 0.9f});
       }, {c, b}},
      {"the parent's pivot", [&] {
         // The anchored position is left alone here, so a new pivot shifts B and everything below
         // it.
         m[b].pivot = {0.9f, 0.1f};
         m[b].rect()->set_pivot({0.9f, 0.1f});
       }, {c, d}},
      {"a direct write of the parent's local position", [&] {
         m[b].object->transform().set_localPosition({17, -23});
         // Only the local position was written, so the model takes its anchored position back from
         // it.
         m.TookLocal(b);
       }, {c, d, b}},
      {"template fields on the grandparent", [&] {
         m[a].anchorMin = {0.1f, 0};
         m[a].anchorMax = {0.6f, 1};
         m[a].pivot = {0, 1};
         m[a].anchored = {9, -9};
         m[a].sizeDelta = {12, -6};
         m[a].rect()->SetFields({0.1f, 0}, {0.6f, 1}, {0, 1}, {9, -9}, {12, -6});
       }, {c, d}},
      {"the great-grandparent moves, keeping its place", [&] { reparent(p1, p2, true); }, {c, d, p1}},
      {"a rectangle appears between two", [&] {
         // No fields are set on the new rectangle, so the model has to name the defaults: centred
         // anchors and pivot, 100 × 100, no offset. The old local position of (11, 13) no longer
         // counts.
         m[plain].object->AddComponent<eng::RectTransform>();
         m[plain].hasRect = true;
         m[plain].anchorMin = m[plain].anchorMax = m[plain].pivot = {0.5f, 0.5f};
         m[plain].sizeDelta = {100, 100};
         m[plain].anchored = {};
       }, {d, plain}},
      {"objects made and destroyed elsewhere", [&] {
         // Nothing in the model changes; a rectangle coming and going beside the chain must not
         // disturb what C and D report.
         eng::GameObject* other = eng::GameObject::Create("Other", m.Object(-1));
         other->AddComponent<eng::RectTransform>()->set_sizeDelta({5, 5});
         eng::DestroyImmediate(other);
       }, {c, d}},
      {"the parent's rectangle goes and another takes its place", [&] {
         // Only the component goes; B's object and its children stay. C and Plain must then take
         // their size from the new rectangle and not from anything kept of the old one.
         eng::Context::Current().DestroyNow(m[b].rect());
         m[b].anchorMin = {0, 0};
         m[b].anchorMax = {1, 1};
         m[b].pivot = {0.25f, 0.75f};
         m[b].anchored = {3, -5};
         m[b].sizeDelta = {-8, 12};
         m[b].object->AddComponent<eng::RectTransform>()->SetFields(m[b].anchorMin, m[b].anchorMax, m[b].pivot,
                                                                     m[b].anchored, m[b].sizeDelta);
       }, {c, d, b}},
      {"a size set along the parent's axis", [&] {
         m[plain].rect()->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 64);
         // Plain's anchors coincide, so its size and sizeDelta are the same number. With spread
         // anchors the parent's share would have to be taken off first. D becomes 64 × 0.6 + 30 =
         // 68.4 wide.
         m[plain].sizeDelta.x = 64;
       }, {d}},
      {"the root of the chain resizes", [&] {
         // P1 was moved under P2 earlier, so this reaches the whole chain: P1, for one, becomes
         // 250 × 0.8 + 40 = 240 by 700 × 0.6 - 30 = 390.
         m[p2].sizeDelta = {250, 700};
         m[p2].rect()->set_sizeDelta({250, 700});
       }, {d, c, b, a, p1}},
  };
  for (const Step& s : steps) {
    s.change();
    for (int i : s.reads) m.Expect(i, s.name);
  }
  // Reads all the nodes, including those the last steps skipped. Plain can be among them because
  // it has had a rectangle since the step that added one.
  for (int i = 0; i < m.size(); ++i) m.Expect(i, "all at the end");
}

}  // namespace
