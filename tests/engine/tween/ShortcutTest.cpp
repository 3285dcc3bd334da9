#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fixture {

// Interface elements with the accessors the shortcuts rely on.
class Rect : public eng::Component {
  // The helpers find the property through the accessor pair, so getter and setter names must match
  // what the helpers call. The data stays public to let tests read it or change it in the middle
  // of a tween.
  ENG_COMPONENT(Rect)

 public:
  eng::Vec2 anchoredPosition() const { return pos; }
  void set_anchoredPosition(eng::Vec2 p) { pos = p; }
  eng::Vec2 sizeDelta() const { return size; }
  void set_sizeDelta(eng::Vec2 s) { size = s; }
  eng::Vec2 pos, size{100, 100};
};

class Image : public eng::Component {
  ENG_COMPONENT(Image)

 public:
  eng::Color color() const { return c; }
  void set_color(eng::Color v) { c = v; }
  float fillAmount() const { return fill; }
  void set_fillAmount(float f) { fill = f; }
  // Starting at full alpha gives the fade test its numbers: half-way from 1 to 0 is 0.5.
  eng::Color c = eng::Color::White();
  float fill = 1.f;
};

class Group : public eng::Component {
  ENG_COMPONENT(Group)

 public:
  float alpha() const { return a; }
  void set_alpha(float v) { a = v; }
  float a = 1.f;
};

// Not an engine object: tweens work, with no target.
struct PlainRect {
  eng::Vec2 anchoredPosition() const { return pos; }
  void set_anchoredPosition(eng::Vec2 p) { pos = p; }
  eng::Vec2 pos;
};

}  // namespace fixture

using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::Tween;
using eng::Tweens;
using eng::Vec2;

// Compares the axes separately, so the tolerance applies to x and to y and not to the distance
// between the points.
void ExpectVec(Vec2 a, Vec2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

class ShortcutTest : public test::EngineTest {
 protected:
  eng::GameObject* Make(const char* name, eng::GameObject* parent = nullptr) {
    return eng::GameObject::Create(name, parent);
  }
};

TEST_F(ShortcutTest, MoveAndScaleInWorldAndLocalSpace) {
  auto* parent = Make("父");
  parent->transform().set_localPosition({10, 0});
  parent->transform().set_localScale({2, 2});
  auto* child = Make("子", parent);
  auto& t = child->transform();

  // The child starts at the parent's origin, world {10, 0}, so half-way to {12, 4} is {11, 2}. In
  // local terms the end is ((12 - 10) / 2, 4 / 2) = {1, 2}.
  eng::DOMove(t, {12, 4}, 1.f).SetEase(Ease::Linear);
  Frames(30);
  ExpectVec(t.position(), {11, 2});
  Frames(30);
  ExpectVec(t.position(), {12, 4});
  ExpectVec(t.localPosition(), {1, 2});  // the world target through the parent's scale

  // Two tweens of one position run together here. Each must write its own axis alone, or the later
  // one would undo the other's progress.
  eng::DOLocalMoveX(t, 5, 0.5f);
  eng::DOLocalMoveY(*child, -1, 0.5f);  // on the scene object
  Frames(30);
  ExpectVec(t.localPosition(), {5, -1});

  eng::DOScale(t, 3.f, 0.5f);
  Frames(30);
  ExpectVec(t.localScale(), {3, 3});
  // The x tween ends at 0.25 s with x at 4, then the Vec2 tween goes on alone until 0.5 s and
  // brings x back down to 1.
  eng::DOScale(t, Vec2{1, 2}, 0.5f);
  eng::DOScaleX(t, 4, 0.25f);  // the later tween of x wins while both run
  Frames(30);
  ExpectVec(t.localScale(), {1, 2});  // the Vec2 tween ends last
  EXPECT_FALSE(Tweens::IsTweening(child));

  eng::DOMoveY(t, 0, 1.f);
  EXPECT_TRUE(Tweens::IsTweening(child)) << "shortcuts target the scene object";
  EXPECT_EQ(eng::DOKill(t), 1);
}

TEST_F(ShortcutTest, PulsingScaleBetweenTwoSizes) {
  auto& t = Make("提示")->transform();
  t.set_localScale({1, 1});
  // A cycle lasts 30 frames, so the samples fall on the turning points: 1.2, 1, 1.2, 1.
  Tween pulse = eng::DOScale(t, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  const float expected[] = {1.2f, 1.f, 1.2f, 1.f};
  for (float e : expected) {
    Frames(30);
    EXPECT_NEAR(t.localScale().x, e, 1e-3f);
  }
  pulse.Kill();
  // Still running, the pulse would be on its way up to 1.2 again by now; staying at 1 shows the
  // kill held.
  Frames(15);
  EXPECT_NEAR(t.localScale().x, 1.f, 1e-3f);
}

TEST_F(ShortcutTest, RotateModes) {
  struct Case {
    const char* name;
    float start, end;
    RotateMode mode;
    float mid, final;
  };
  // Fast turns by the shortest angle: 350 to 10 differs by -340, which becomes +20 and ends at
  // 370, while 10 to 350 becomes -20 and ends at -10. The add modes treat the second number as an
  // amount: 30 + 360 = 390. Angles are read back without wrapping into 0 to 360.
  const Case cases[] = {
      {"fast takes the short way", 350, 10, RotateMode::Fast, 360, 370},
      {"fast the other way", 10, 350, RotateMode::Fast, 0, -10},
      {"fast with a full turn is no turn", 0, 360, RotateMode::Fast, 0, 0},
      {"beyond 360 is exact", 0, 720, RotateMode::FastBeyond360, 360, 720},
      {"axis add adds", 30, 360, RotateMode::LocalAxisAdd, 210, 390},
      {"world axis add too", -90, 180, RotateMode::WorldAxisAdd, 0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each row keeps the rotation of one case out of the next.
    auto& t = Make("转")->transform();
    t.set_localRotation(c.start);
    eng::DOLocalRotate(t, c.end, 1.f, c.mode).SetEase(Ease::Linear);
    // Follows the lowest and highest angle over the first 30 frames, to catch a turn that sets off
    // the wrong way and still reaches the right value.
    float lo = c.start, hi = c.start;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      lo = std::min(lo, t.localRotation());
      hi = std::max(hi, t.localRotation());
    }
    EXPECT_NEAR(t.localRotation(), c.mid, 1e-2f);
    Frames(30);
    EXPECT_NEAR(t.localRotation(), c.final, 1e-2f);
    // The path never leaves the span between start and end.
    EXPECT_GE(lo, std::min(c.start, c.final) - 1e-2f);
    EXPECT_LE(hi, std::max(c.start, c.final) + 1e-2f);
  }

  auto* parent = Make("父");
  parent->transform().set_localRotation(30);
  auto& child = Make("子", parent)->transform();
  // The parent is turned by 30, so a world angle of 90 needs a local angle of 90 - 30 = 60.
  eng::DORotate(child, 90, 0.5f);
  Frames(30);
  EXPECT_NEAR(child.rotation(), 90, 1e-2f);
  EXPECT_NEAR(child.localRotation(), 60, 1e-2f) << "DORotate aims at the world angle";
}

// The shake's path, sampled every frame.
std::vector<Vec2> ShakeTrack(eng::Transform& t, uint64_t seed, bool fadeOut) {
  // Seeding comes before the shake is made, and the position is reset with it, so two calls with
  // one seed differ in nothing that feeds the path.
  eng::Context::Current().random().InitState(seed);
  t.set_localPosition({3, 4});
  eng::DOShakePosition(t, 1.f, 2.f, 10, 90.f, fadeOut);
  std::vector<Vec2> track;
  // Sixty frames cover the whole 1 s shake. The last sample is therefore the resting position, and
  // no shake is left running when the next track begins.
  for (int i = 0; i < 60; ++i) {
    eng::Context::Current().RunFrame();
    track.push_back(t.localPosition());
  }
  return track;
}

TEST_F(ShortcutTest, ShakeIsRepeatableUnderASeedAndEndsWhereItBegan) {
  auto& t = Make("抖")->transform();
  auto a = ShakeTrack(t, 42, true);
  auto b = ShakeTrack(t, 42, true);
  auto c = ShakeTrack(t, 7, true);
  EXPECT_EQ(a, b) << "same seed, same shake";
  EXPECT_NE(a, c);
  ExpectVec(a.back(), {3, 4}, 1e-4f);

  // Finds the largest distance from the resting point {3, 4} over samples from up to but not
  // including to. The late window 45 to 59 thus leaves out the final sample, where the shake has
  // already come to rest.
  auto peak = [&](const std::vector<Vec2>& track, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, Vec2::Distance(track[i], {3, 4}));
    return m;
  };
  EXPECT_LE(peak(a, 0, 60), 2.f + 1e-4f) << "never beyond the strength";
  EXPECT_GT(peak(a, 0, 15), 0.5f) << "it does move";
  EXPECT_LT(peak(a, 45, 59), peak(a, 0, 15)) << "fadeOut dies down";

  // Uses seed 42 again, so the fadeOut flag is the one difference from track a.
  auto d = ShakeTrack(t, 42, false);
  ExpectVec(d.back(), {3, 4}, 1e-4f);
  EXPECT_GT(peak(d, 45, 59), peak(a, 45, 59)) << "without fadeOut the end swings stay strong";

  t.set_localRotation(15);
  t.set_localScale({1, 1});
  eng::DOShakeRotation(t, 0.5f, 30.f);
  eng::DOShakeScale(t, 0.5f, 0.3f);
  // The upper bound alone would also pass for an object that never turned, so this flag demands a
  // swing of more than 1 degree at some frame.
  bool rotated = false;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    rotated = rotated || std::fabs(t.localRotation() - 15) > 1;
    EXPECT_LE(std::fabs(t.localRotation() - 15), 30 + 1e-3f);
  }
  EXPECT_TRUE(rotated);
  EXPECT_NEAR(t.localRotation(), 15, 1e-4f);
  ExpectVec(t.localScale(), {1, 1}, 1e-4f);
}

TEST_F(ShortcutTest, PunchSwingsBothWaysAndReturns) {
  auto& t = Make("点")->transform();
  t.set_localScale({1, 1});
  // The forward swing aims at 1 + 0.5 = 1.5. Elasticity 0.5 halves the back swing, so the lowest
  // scale allowed is 1 - 0.5 · 0.5 = 0.75.
  eng::DOPunchScale(t, {0.5f, 0.5f}, 1.f, 6, 0.5f);
  float hi = 1, lo = 1;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    hi = std::max(hi, t.localScale().x);
    lo = std::min(lo, t.localScale().x);
  }
  EXPECT_GT(hi, 1.3f);
  EXPECT_LT(lo, 0.95f) << "swings back past the start";
  EXPECT_GT(lo, 0.75f - 1e-3f) << "back swings are at most half (elasticity 0.5)";
  ExpectVec(t.localScale(), {1, 1}, 1e-4f);

  t.set_localPosition({1, 1});
  eng::DOPunchPosition(t, {0, 2}, 0.5f);
  Frames(30);
  ExpectVec(t.localPosition(), {1, 1}, 1e-4f);
}

TEST_F(ShortcutTest, InterfaceElementsThroughTheirAccessors) {
  auto* obj = Make("按钮");
  auto* rect = obj->AddComponent<fixture::Rect>();
  auto* image = obj->AddComponent<fixture::Image>();
  auto* group = obj->AddComponent<fixture::Group>();

  eng::DOAnchorPos(*rect, {100, 50}, 1.f).SetEase(Ease::Linear);
  eng::DOSizeDelta(*rect, {200, 300}, 1.f).SetEase(Ease::Linear);
  eng::DOFade(*image, 0.f, 1.f).SetEase(Ease::Linear);
  eng::DOFade(*group, 0.5f, 1.f).SetEase(Ease::Linear);
  // Half-way values: position {50, 25} from zero, size (100 + 200) / 2 = 150 and (100 + 300) / 2 =
  // 200, group alpha (1 + 0.5) / 2 = 0.75.
  Frames(30);
  ExpectVec(rect->pos, {50, 25});
  ExpectVec(rect->size, {150, 200});
  EXPECT_NEAR(image->c.a, 0.5f, 1e-3f);
  EXPECT_NEAR(group->a, 0.75f, 1e-3f);
  // Written in the middle of the fade on purpose. A fade that kept the whole colour from its start
  // would put red back to 1 on the next frame.
  image->c.r = 0.2f;  // a fade leaves the other channels as they are
  Frames(30);
  EXPECT_NEAR(image->c.a, 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(image->c.r, 0.2f);

  eng::DOColor(*image, eng::Color(0, 1, 0, 1), 0.5f);
  eng::DOFillAmount(*image, 0.25f, 0.5f);
  eng::DOAnchorPosX(*rect, 0, 0.5f);
  eng::DOAnchorPosY(*rect, 0, 0.5f);
  Frames(30);
  EXPECT_EQ(image->c, eng::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(image->fill, 0.25f);
  ExpectVec(rect->pos, {0, 0});

  // A rectangle shares its object's identity with the transform; a graphic
  // has its own.
  eng::DOAnchorPos(*rect, {9, 9}, 1.f);
  eng::DOScale(obj->transform(), 2.f, 1.f);
  Tween fade = eng::DOFade(*image, 1.f, 1.f);
  // Counts the anchor tween and the scale tween, as both have the scene object as target. The fade
  // has the image as target and needs its own DOKill.
  EXPECT_EQ(eng::DOKill(*rect), 2);
  EXPECT_TRUE(fade.IsPlaying());
  EXPECT_EQ(eng::DOKill(*image), 1);

  // Linked to another object: its destruction ends the tween too.
  auto* owner = Make("主人");
  Tween linked = eng::DOAnchorPos(*rect, {7, 7}, 1.f).SetLink(owner);
  // The target stays alive here, so the link alone has to end the tween, and one frame is enough
  // for that.
  eng::Destroy(owner);
  Frames(1);
  EXPECT_FALSE(linked.IsActive());

  // With no target, nothing would end this tween if the struct went first. The 30 frames below
  // finish its 0.5 s while the struct is still in scope.
  fixture::PlainRect plain;
  Tween p = eng::DOAnchorPos(plain, {4, 4}, 0.5f);
  EXPECT_EQ(p.target(), nullptr);
  Frames(30);
  ExpectVec(plain.pos, {4, 4});
}

TEST_F(ShortcutTest, TweensOfADestroyedElementEndQuietly) {
  auto* obj = Make("窗口");
  auto* rect = obj->AddComponent<fixture::Rect>();
  auto* image = obj->AddComponent<fixture::Image>();
  int completes = 0;
  Tween a = eng::DOAnchorPos(*rect, {1, 1}, 1.f).OnComplete([&] { ++completes; });
  Tween b = eng::DOColor(*image, eng::Color::Black(), 1.f).OnComplete([&] { ++completes; });
  Tween c = eng::DOScale(obj->transform(), 0.f, 1.f).OnComplete([&] { ++completes; });
  Frames(10);
  // Removes one component and leaves its object, so the colour tween ends while the tweens aimed
  // at the object go on.
  eng::Destroy(image);
  Frames(1);
  EXPECT_FALSE(b.IsActive()) << "its component went";
  EXPECT_TRUE(a.IsActive());
  eng::Destroy(obj);
  // Runs well past the 1 s the tweens had, so a completion that still came through would show up
  // in the count.
  Frames(120);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(completes, 0);
}

}  // namespace

// The interface toolkit's elements fit the shortcuts' accessor contracts.
static_assert(eng::AnchoredElement<eng::RectTransform> && eng::SizedElement<eng::RectTransform>);
static_assert(eng::ColoredElement<eng::Image> && eng::ColoredElement<eng::Text> && eng::FillElement<eng::Image>);
static_assert(eng::ValueElement<eng::Slider>);
static_assert(eng::AlphaElement<eng::CanvasGroup>);
