#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/战场管理.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

using test::CarRow;

// One drawn item as the frame sorted it.
struct Drawn {
  eng::DrawList::Item::Kind kind = eng::DrawList::Item::Kind::Quad;
  eng::SortKey sort;
  eng::TextureId texture = 0;
  eng::Color color;
  std::vector<eng::Vec2> points;  // a quad's corners, a mesh's positions
  std::string text;
  bool operator==(const Drawn& o) const {
    return kind == o.kind && sort.layer == o.sort.layer && sort.order == o.sort.order && texture == o.texture &&
           color == o.color && points == o.points && text == o.text;
  }
};

// The segments draw their own pictures (body, glow) for the interface pass;
// the frame must hold exactly the items the general walk over their objects
// makes, in the same order among the riders, heads and effects.
class SegmentDrawTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  }

  // The frame's items in draw order, laid out now (a fresh pass).
  static std::vector<Drawn> Frame() {
    eng::UiSystem::Get().Prepare(true);
    auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
    rs.RenderFrame();
    return Items(rs.lastDrawList());
  }

  // A list's items in draw order.
  static std::vector<Drawn> Items(const eng::DrawList& list) {
    std::vector<Drawn> out;
    for (const eng::DrawList::Item& it : list.Sorted()) {
      Drawn d;
      d.kind = it.kind;
      d.sort = it.sort;
      switch (it.kind) {
        case eng::DrawList::Item::Kind::Quad: {
          const eng::DrawQuad& q = list.quads()[static_cast<size_t>(it.index)];
          d.texture = q.texture;
          d.color = q.color;
          d.points.assign(q.corners, q.corners + 4);
          break;
        }
        case eng::DrawList::Item::Kind::Mesh: {
          const eng::DrawMesh& m = list.meshes()[static_cast<size_t>(it.index)];
          d.texture = m.texture;
          d.color = m.color;
          d.points = m.positions;
          break;
        }
        case eng::DrawList::Item::Kind::Text: {
          const eng::DrawText& t = list.texts()[static_cast<size_t>(it.index)];
          d.color = t.color;
          d.text = t.text;
          d.points = {t.boxTopLeft, t.boxSize};
          break;
        }
      }
      out.push_back(std::move(d));
    }
    return out;
  }

  // Every segment of the battle's heads (the visible tails too).
  std::vector<小怪列车*> Segments() const {
    std::vector<小怪列车*> out;
    for (龙头* h : 战场管理::GetInstance()->all龙头) {
      for (小怪列车* s : h->all列车s) out.push_back(s);
      if (h->跟着龙尾) out.push_back(h->跟着龙尾);
    }
    return out;
  }

  // The frame as the general walk makes it: the segments, as hosts turned
  // off, are walked object by object.
  std::vector<Drawn> WalkedFrame() {
    const std::vector<小怪列车*> segs = Segments();
    for (小怪列车* s : segs) s->set_enabled(false);
    std::vector<Drawn> walked = Frame();
    for (小怪列车* s : segs) s->set_enabled(true);
    return walked;
  }

  void ExpectSameAsWalked(const char* when) {
    const std::vector<Drawn> hosted = Frame();
    const std::vector<Drawn> walked = WalkedFrame();
    ASSERT_EQ(hosted.size(), walked.size()) << when;
    for (size_t i = 0; i < hosted.size(); ++i)
      ASSERT_TRUE(hosted[i] == walked[i]) << when << ": item " << i << " of " << hosted.size() << " (order "
                                          << hosted[i].sort.order << " against " << walked[i].sort.order << ")";
  }

  // The interface's items as its collection makes them (the segments
  // hosting their pictures, shared ancestors' matrices and the screen's
  // projection taken once) against the items every picture makes on its
  // own, outside any collection, from its own world matrix and the camera
  // asked anew, in tree order: the same items, corner for corner.
  void ExpectCollectedAsOwn(const char* when) {
    eng::UiSystem& ui = eng::UiSystem::Get();
    ui.Prepare(true);
    eng::DrawList collected;
    ui.Collect(collected);
    eng::DrawList own;
    ui.Walk([&](eng::GameObject* g, const eng::GraphicState&) {
      for (const auto& c : g->components())
        if (auto* gr = dynamic_cast<eng::Graphic*>(c.get()); gr && gr->enabled() && gr->alive() && gr->stateCurrent())
          gr->CollectDraw(own, nullptr);
      return true;
    });
    // The train's pictures are there (a few hidden by the cases at most).
    ASSERT_GT(own.quads().size(), Segments().size() / 2) << when;
    ASSERT_EQ(collected.quads().size(), own.quads().size()) << when;
    for (size_t i = 0; i < own.quads().size(); ++i)
      for (int n = 0; n < 4; ++n) {
        // Bit for bit, not merely close.
        ASSERT_EQ(collected.quads()[i].corners[n].x, own.quads()[i].corners[n].x) << when << ": quad " << i;
        ASSERT_EQ(collected.quads()[i].corners[n].y, own.quads()[i].corners[n].y) << when << ": quad " << i;
      }
    const std::vector<Drawn> a = Items(collected), b = Items(own);
    ASSERT_EQ(a.size(), b.size()) << when;
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_TRUE(a[i] == b[i]) << when << ": item " << i << " of " << a.size() << " (order " << a[i].sort.order
                                << " against " << b[i].sort.order << ")";
  }

  // Quads of this picture's texture centred on its place now.
  static int QuadsAt(const std::vector<Drawn>& frame, const eng::Image* picture) {
    // A picture under no canvas (a pooled segment parked outside the
    // battle's interface) cannot be in the frame.
    const eng::Canvas* canvas = eng::Canvas::Of(picture->gameObject());
    if (!canvas) return 0;
    const eng::Vec2 want = canvas->WorldToScreenPoint(picture->rectTransform()->position());
    int n = 0;
    for (const Drawn& d : frame)
      if (d.kind == eng::DrawList::Item::Kind::Quad && d.texture == picture->sprite()->texture) {
        const eng::Vec2 mid = (d.points[0] + d.points[2]) * 0.5f;
        if (std::abs(mid.x - want.x) < 0.5f && std::abs((1280 - mid.y) - want.y) < 0.5f) ++n;
      }
    return n;
  }

  eng::Seam<战场Ui接口>::Registration hud;
};

TEST_F(SegmentDrawTest, TheFrameHoldsTheWalksItemsInItsOrderWithRidersHeadsAndFlashes) {
  战场管理* b = Battle();
  // Chests give riders (drawn over their segments), the head its own pictures.
  龙头* h = test::LaidOutHead(b, {CarRow(1000, "初级宝箱"), CarRow(1000), CarRow(1000, "高级宝箱")}, 4, 2, Line(3000));
  Frames(2);
  ASSERT_GE(h->龙龙车厢.size(), 3u);
  ExpectSameAsWalked("at rest");
  // A hit carriage's flash: its glows show and its segments swell.
  车厢* hit = h->龙龙车厢[1];
  hit->受伤(nullptr, 1, false, true, false, 0);
  Frames(12);
  ASSERT_TRUE(hit->受伤动画中);
  ExpectSameAsWalked("during a flash");
  // A dying carriage's explosion and the train closing up.
  h->龙龙车厢[0]->受伤(nullptr, 5000, false, true, false, 0);
  Frames(3);
  ExpectSameAsWalked("after a carriage died");
}

TEST_F(SegmentDrawTest, AFlashingCarriagesGlowsShowWithItsStrengthAndGoWhenItEnds) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  车厢* hit = h->龙龙车厢[0];
  车厢* other = h->龙龙车厢[1];
  auto glowQuads = [](const std::vector<Drawn>& frame, 车厢* car) {
    std::vector<const Drawn*> out;
    for (小怪列车* s : car->All小怪) {
      const eng::Image* glow = s->自发光形象.Get(s);
      if (!glow) continue;
      for (const Drawn& d : frame)
        if (d.kind == eng::DrawList::Item::Kind::Quad && glow->sprite() && d.texture == glow->sprite()->texture)
          if (eng::RectTransform* rt = glow->rectTransform()) {
            // Its place on screen: the centre of its quad over the glow's centre.
            const eng::Vec2 mid = (d.points[0] + d.points[2]) * 0.5f;
            const eng::Vec2 want = eng::Canvas::Of(glow->gameObject())->WorldToScreenPoint(rt->position());
            if (std::abs(mid.x - want.x) < 0.5f && std::abs((1280 - mid.y) - want.y) < 0.5f) out.push_back(&d);
          }
    }
    return out;
  };
  std::vector<Drawn> frame = Frame();
  EXPECT_TRUE(glowQuads(frame, hit).empty()) << "no glow before the hit";
  hit->受伤(nullptr, 1, false, true, false, 0);
  Frames(15);  // a quarter second in: halfway up
  frame = Frame();
  const auto shown = glowQuads(frame, hit);
  ASSERT_EQ(shown.size(), hit->All小怪.size()) << "every segment of the hit carriage glows";
  for (const Drawn* d : shown) EXPECT_FLOAT_EQ(d->color.a, hit->All小怪[0]->c自发光.a);
  EXPECT_GT(shown.front()->color.a, 0.3f);
  EXPECT_TRUE(glowQuads(frame, other).empty()) << "the other carriage was not hit";
  Frames(20);
  ASSERT_FALSE(hit->受伤动画中);
  EXPECT_TRUE(glowQuads(Frame(), hit).empty()) << "the flash has ended";
}

TEST_F(SegmentDrawTest, ASegmentBackInItsPoolLeavesTheFrameAndReturnsWhenTakenAgain) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  车厢* car = h->龙龙车厢[1];
  小怪列车* seg = car->All小怪.back();
  const eng::Image* body = seg->形象();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->sprite(), nullptr);
  ASSERT_EQ(QuadsAt(Frame(), body), 1) << "the segment's body quad";
  // Back in the pool: gone from the frame.
  const eng::Vec2 place = seg->transform().position();
  car->All小怪.pop_back();
  if (seg->上辆车) seg->上辆车->下辆车 = seg->下辆车;
  if (seg->下辆车) seg->下辆车->上辆车 = seg->上辆车;
  std::erase(h->all列车s, seg);
  seg->回收();
  EXPECT_FALSE(seg->gameObject()->activeInHierarchy());
  EXPECT_EQ(QuadsAt(Frame(), body), 0) << "a pooled segment draws nothing";
  ExpectSameAsWalked("with a segment in the pool");
  // Taken again from the pool into the carriage: drawn again.
  小怪列车* again = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", b->列车模版.Get(b), car->gameObject(), false);
  ASSERT_EQ(again, seg) << "the pool hands the same segment back";
  again->SetUp(car);
  again->transform().set_position(place);
  EXPECT_EQ(QuadsAt(Frame(), again->形象()), 1) << "the segment's body is in the frame again";
  ExpectSameAsWalked("with the segment back on the road");
}

TEST_F(SegmentDrawTest, TheCollectedItemsAreThePicturesOwnThroughMovesFlashesReparentingAndThePool) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000, "初级宝箱"), CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  ASSERT_GE(h->龙龙车厢.size(), 3u);
  eng::Canvas* canvas = eng::Canvas::Of(h->龙龙车厢[0]->All小怪.front()->gameObject());
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->rootCanvas()->eventCamera(), nullptr) << "the battle's canvas is seen through its camera";
  struct Case {
    const char* what;
    void (*change)(战场管理*, 龙头*, int& frames);
  };
  const Case cases[] = {
      {"at rest", [](战场管理*, 龙头*, int&) {}},
      {"the train moved on", [](战场管理*, 龙头*, int& frames) { frames = 4; }},
      {"a carriage flashing (glow up, segments swollen)",
       [](战场管理*, 龙头* h, int& frames) {
         h->龙龙车厢[1]->受伤(nullptr, 1, false, true, false, 0);
         frames = 9;
       }},
      {"one segment's glow and scale set by hand",
       [](战场管理*, 龙头* h, int&) { h->龙龙车厢[2]->All小怪.front()->受伤白光(0.6f, 1.3f, true); }},
      {"the camera moved and turned",
       [](战场管理* b, 龙头*, int&) {
         eng::Camera* cam = b->GetCanvas()->rootCanvas()->eventCamera();
         cam->transform().set_localPosition({0.37f, -1.25f});
         cam->transform().set_localRotation(11.5f);
       }},
      {"a segment under another carriage",
       [](战场管理*, 龙头* h, int&) {
         h->龙龙车厢[0]->All小怪.back()->gameObject()->SetParent(h->龙龙车厢[2]->gameObject(), false);
       }},
      {"and back under its own, last among its siblings",
       [](战场管理*, 龙头* h, int&) {
         h->龙龙车厢[0]->All小怪.back()->gameObject()->SetParent(h->龙龙车厢[0]->gameObject(), false);
       }},
      {"a segment and a body picture inactive",
       [](战场管理*, 龙头* h, int&) {
         h->龙龙车厢[1]->All小怪.front()->gameObject()->SetActive(false);
         h->龙龙车厢[2]->All小怪.back()->形象()->gameObject()->SetActive(false);
       }},
      {"both active again, the train moved on",
       [](战场管理*, 龙头* h, int& frames) {
         h->龙龙车厢[1]->All小怪.front()->gameObject()->SetActive(true);
         h->龙龙车厢[2]->All小怪.back()->形象()->gameObject()->SetActive(true);
         frames = 2;
       }},
      {"a segment back in its pool",
       [](战场管理*, 龙头* h, int&) {
         车厢* car = h->龙龙车厢[1];
         小怪列车* seg = car->All小怪.back();
         car->All小怪.pop_back();
         if (seg->上辆车) seg->上辆车->下辆车 = seg->下辆车;
         if (seg->下辆车) seg->下辆车->上辆车 = seg->上辆车;
         std::erase(h->all列车s, seg);
         seg->回收();
       }},
      {"and taken again into another carriage",
       [](战场管理* b, 龙头* h, int&) {
         车厢* car = h->龙龙车厢[2];
         小怪列车* seg = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", b->列车模版.Get(b), car->gameObject(), false);
         seg->SetUp(car);
         seg->transform().set_position(car->All小怪.front()->transform().position() + eng::Vec2{0.1f, 0.2f});
       }},
  };
  for (const Case& c : cases) {
    int frames = 0;
    c.change(b, h, frames);
    if (frames > 0) Frames(frames);
    ExpectCollectedAsOwn(c.what);
    if (HasFatalFailure()) return;
  }
}

// Between the pass and the collection a segment's pictures may turn off or
// inactive, take a mesh effect, or something else may come: the collection
// draws them as they stand then, the very items the general walk's
// collection makes of the same change, after the same set-up (turned,
// mirrored, flashing, masked segments).
TEST_F(SegmentDrawTest, WhatChangesBetweenThePassAndTheCollectionIsDrawnAsTheWalkDrawsIt) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000), CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  ASSERT_GE(h->龙龙车厢.size(), 3u);
  auto seg = [h](size_t car, size_t k) { return h->龙龙车厢[car]->All小怪[k]; };
  auto glowOf = [](小怪列车* s) { return s->自发光形象.Get(s); };
  ASSERT_NE(glowOf(seg(0, 0)), nullptr) << "a segment's glow picture";
  struct Case {
    const char* what;
    std::function<void()> before;  // ahead of the pass
    std::function<void()> after;   // between the pass and the collection
    std::function<void()> undo;    // of after, for the walk's run
  };
  auto none = [] {};
  const Case cases[] = {
      {"nothing changed", none, none, none},
      {"a segment turned and mirrored",
       [&] {
         seg(0, 1)->transform().set_localRotation(25);
         seg(0, 1)->transform().set_localScale({-1.4f, 0.7f});
       },
       none, none},
      {"a flash's glows up and a body disabled",
       [&] {
         for (小怪列车* s : h->龙龙车厢[1]->All小怪) s->受伤白光(0.7f, 1.2f, true);
       },
       [&] { seg(1, 0)->形象()->set_enabled(false); }, [&] { seg(1, 0)->形象()->set_enabled(true); }},
      {"a glow gone inactive while it shows", none, [&] { glowOf(seg(1, 1))->gameObject()->SetActive(false); },
       [&] { glowOf(seg(1, 1))->gameObject()->SetActive(true); }},
      {"a body picture gone inactive", none, [&] { seg(2, 0)->形象()->gameObject()->SetActive(false); },
       [&] { seg(2, 0)->形象()->gameObject()->SetActive(true); }},
      {"a segment gone inactive", none, [&] { seg(2, 1)->gameObject()->SetActive(false); },
       [&] { seg(2, 1)->gameObject()->SetActive(true); }},
      {"an object made elsewhere", none, [] { eng::GameObject::Create("旁"); }, none},
      {"a carriage masked",
       [&] {
         eng::GameObject* car = h->龙龙车厢[0]->gameObject();
         if (!car->GetComponent<eng::RectMask2D>()) car->AddComponent<eng::RectMask2D>();
       },
       none, none},
      // Last: the body is not the segment's known shape after it.
      {"a body taking a mesh effect", none, [&] { seg(2, 2)->形象()->gameObject()->AddComponent<eng::VertexGradient>(); },
       [&] {
         if (auto* fx = seg(2, 2)->形象()->gameObject()->GetComponent<eng::VertexGradient>()) fx->set_enabled(false);
       }},
  };
  eng::UiSystem& ui = eng::UiSystem::Get();
  for (const Case& c : cases) {
    c.before();
    ui.Prepare(true);
    c.after();
    eng::DrawList hostedList;
    ui.Collect(hostedList);
    c.undo();
    const std::vector<小怪列车*> segs = Segments();
    for (小怪列车* s : segs) s->set_enabled(false);
    ui.Prepare(true);
    c.after();
    eng::DrawList walkedList;
    ui.Collect(walkedList);
    c.undo();
    for (小怪列车* s : segs) s->set_enabled(true);
    const std::vector<Drawn> hosted = Items(hostedList), walked = Items(walkedList);
    ASSERT_GT(hosted.size(), segs.size() / 2) << c.what;
    ASSERT_EQ(hosted.size(), walked.size()) << c.what;
    for (size_t i = 0; i < hosted.size(); ++i)
      ASSERT_TRUE(hosted[i] == walked[i]) << c.what << ": item " << i << " of " << hosted.size() << " (order "
                                          << hosted[i].sort.order << " against " << walked[i].sort.order << ")";
  }
}

// A frame's collection runs the pass itself and adds each picture's items
// as the walk visits it (the segments' as each segment is visited): the
// items, bit for bit and in order, of a pass run first and a collection
// after it, through moves, flashes, hidden pieces, masks and mesh effects.
TEST_F(SegmentDrawTest, ACollectionRunningThePassAddsWhatThePassAndACollectionAfterItAdd) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000, "初级宝箱"), CarRow(1000), CarRow(1000, "高级宝箱")}, 4, 2, Line(3000));
  Frames(2);
  ASSERT_GE(h->龙龙车厢.size(), 3u);
  auto seg = [h](size_t car, size_t k) { return h->龙龙车厢[car]->All小怪[k]; };
  struct Case {
    const char* what;
    std::function<void()> change;
    int frames = 0;
  };
  const Case cases[] = {
      {"at rest", [] {}},
      {"the train moved on", [] {}, 4},
      {"a carriage flashing", [&] { h->龙龙车厢[1]->受伤(nullptr, 1, false, true, false, 0); }, 9},
      {"one segment's glow set by hand, another turned and mirrored",
       [&] {
         seg(2, 0)->受伤白光(0.6f, 1.3f, true);
         seg(0, 1)->transform().set_localRotation(25);
         seg(0, 1)->transform().set_localScale({-1.4f, 0.7f});
       }},
      {"a segment and a body picture inactive",
       [&] {
         seg(1, 0)->gameObject()->SetActive(false);
         seg(2, 1)->形象()->gameObject()->SetActive(false);
       }},
      {"a carriage masked", [&] { h->龙龙车厢[0]->gameObject()->AddComponent<eng::RectMask2D>(); }},
      {"a body taking a mesh effect", [&] { seg(2, 2)->形象()->gameObject()->AddComponent<eng::VertexGradient>(); }},
  };
  eng::UiSystem& ui = eng::UiSystem::Get();
  for (const Case& c : cases) {
    c.change();
    if (c.frames > 0) Frames(c.frames);
    eng::DrawList walking;
    ui.Collect(walking, true);
    ui.Prepare(true);
    eng::DrawList after;
    ui.Collect(after);
    ASSERT_EQ(walking.quads().size(), after.quads().size()) << c.what;
    for (size_t i = 0; i < after.quads().size(); ++i)
      for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(walking.quads()[i].corners[n].x, after.quads()[i].corners[n].x) << c.what << ": quad " << i;
        ASSERT_EQ(walking.quads()[i].corners[n].y, after.quads()[i].corners[n].y) << c.what << ": quad " << i;
      }
    const std::vector<Drawn> a = Items(walking), w = Items(after);
    ASSERT_GT(a.size(), Segments().size() / 2) << c.what;
    ASSERT_EQ(a.size(), w.size()) << c.what;
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_TRUE(a[i] == w[i]) << c.what << ": item " << i << " of " << a.size() << " (order " << a[i].sort.order
                                << " against " << w[i].sort.order << ")";
  }
}

}  // namespace

// The pass meets a train's segments toward its head or toward its tail, as
// the carriages hold them, and may meet either in one frame: each way the
// frame holds the walk's items and the pictures' own corners.
TEST_F(SegmentDrawTest, ATrainMetTowardItsHeadOrItsTailDrawsAsWalked) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(1000), CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  ASSERT_GE(h->龙龙车厢.size(), 3u);
  struct Case {
    const char* name;
    std::function<void(车厢*)> lay;
  };
  const Case cases[] = {
      {"as made", [](车厢*) {}},
      {"each carriage reversed",
       [](车厢* car) {
         eng::GameObject* g = car->gameObject();
         const size_t n = g->children().size();
         for (size_t i = 1; i < n; ++i) g->children()[i]->SetAsFirstSibling();
       }},
      {"the middle carriage turned back again",
       [&](车厢* car) {
         if (car != h->龙龙车厢[1]) return;
         eng::GameObject* g = car->gameObject();
         const size_t n = g->children().size();
         for (size_t i = 1; i < n; ++i) g->children()[i]->SetAsFirstSibling();
       }},
  };
  for (const Case& c : cases) {
    for (车厢* car : h->龙龙车厢) c.lay(car);
    Frames(1);
    ExpectSameAsWalked(c.name);
    ExpectCollectedAsOwn(c.name);
  }
}
