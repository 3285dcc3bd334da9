#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawHost.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A host of one picture below it, at a fixed path, as a segment hosts its
// body: it hands the picture its state when the subtree is just that.
class 一图宿主 : public eng::UiDrawHost {
 public:
  eng::Image* picture = nullptr;
  bool refuse = false;
  int walks = 0;
  bool WalkSubtree(const eng::GraphicState& st, int& order, uint64_t pass) override {
    ++walks;
    given = false;
    eng::GameObject* self = gameObject();
    if (refuse || self->children().size() != 1 || self->children()[0].get() != picture->gameObject()) return false;
    if (!picture->gameObject()->children().empty() || !OnlyPicture(*picture->gameObject(), *picture)) return false;
    if (!picture->gameObject()->activeInHierarchy()) return true;
    eng::GraphicState at = st;
    at.sort.order = order++;
    if (picture->enabled()) {
      GiveState(*picture, at, pass);
      given = true;
    }
    return true;
  }
  void EmitSubtree(eng::DrawList& out) override {
    if (given) Emit(*picture, out);
  }

 private:
  bool given = false;
};

// A host that, while the pass visits it, turns another picture on or off
// (as a callback of a picture's own might).
class 关灯宿主 : public 一图宿主 {
 public:
  eng::Graphic* other = nullptr;
  bool WalkSubtree(const eng::GraphicState& st, int& order, uint64_t pass) override {
    if (other) other->set_enabled(!other->enabled());
    return 一图宿主::WalkSubtree(st, order, pass);
  }
};

struct Item {
  int layer = 0, order = 0;
  std::vector<eng::Vec2> points;  // a quad's corners, a mesh's positions
  eng::Color color;
  bool operator==(const Item& o) const = default;
};

class UiDrawHostTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseNoDraw({720, 1280});
  }
  static std::vector<Item> Frame() {
    eng::UiSystem::Get().Prepare(true);
    auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
    rs.RenderFrame();
    std::vector<Item> out;
    const eng::DrawList& list = rs.lastDrawList();
    for (const auto& it : list.Sorted()) {
      Item i;
      i.layer = it.sort.layer;
      i.order = it.sort.order;
      if (it.kind == eng::DrawList::Item::Kind::Quad) {
        const eng::DrawQuad& q = list.quads()[static_cast<size_t>(it.index)];
        i.points.assign(q.corners, q.corners + 4);
        i.color = q.color;
      } else if (it.kind == eng::DrawList::Item::Kind::Mesh) {
        const eng::DrawMesh& m = list.meshes()[static_cast<size_t>(it.index)];
        i.points = m.positions;
        i.color = m.colors.empty() ? m.color : m.colors.back();
      }
      out.push_back(std::move(i));
    }
    return out;
  }
};

// Behind and in front of three hosts, under a fading group: the frame
// with the hosts drawing is the frame the walk makes with the hosts off,
// order by order, whatever the hosts' pictures are doing.
TEST_F(UiDrawHostTest, AHostsPicturesSortAsTheWalkWouldPlaceThem) {
  eng::Canvas* canvas = MakeCanvas();
  eng::GameObject* root = canvas->gameObject();
  MakeElement<eng::Image>("后面", root, {300, 300});
  eng::GameObject* group = MakeRect("组", root, {400, 400})->gameObject();
  group->AddComponent<eng::CanvasGroup>()->set_alpha(0.5f);
  std::vector<一图宿主*> hosts;
  for (int k = 0; k < 3; ++k) {
    auto* host = MakeElement<一图宿主>("宿主", group, {40, 40}, {60.f * k, 10});
    host->picture = MakeElement<eng::Image>("图", host->gameObject(), {30, 20}, {3, 4});
    host->picture->set_color({1, 0.5f, 0.25f, 1});
    hosts.push_back(host);
  }
  MakeElement<eng::Image>("前面", root, {100, 100}, {20, 20});
  struct Case {
    const char* what;
    void (*change)(std::vector<一图宿主*>&);
    size_t items;
  };
  const Case cases[] = {
      {"all shown", [](std::vector<一图宿主*>&) {}, 5},
      {"a picture hidden", [](std::vector<一图宿主*>& h) { h[0]->picture->gameObject()->SetActive(false); }, 4},
      {"a picture disabled", [](std::vector<一图宿主*>& h) { h[1]->picture->set_enabled(false); }, 3},
      {"a host gone inactive", [](std::vector<一图宿主*>& h) { h[2]->gameObject()->SetActive(false); }, 2},
      {"pictures back, one turned and scaled",
       [](std::vector<一图宿主*>& h) {
         for (auto* x : h) {
           x->gameObject()->SetActive(true);
           x->picture->gameObject()->SetActive(true);
           x->picture->set_enabled(true);
         }
         h[1]->transform().set_localRotation(30);
         h[1]->transform().set_localScale({-1, 1.5f});
       },
       5},
      // Not in its shape: the walk takes its subtree, the frame is the same.
      {"a host refusing", [](std::vector<一图宿主*>& h) { h[0]->refuse = true; }, 5},
      {"a picture with a mesh effect (its own mesh)",
       [](std::vector<一图宿主*>& h) { h[2]->picture->gameObject()->AddComponent<eng::VertexGradient>(); }, 5},
  };
  for (const Case& c : cases) {
    c.change(hosts);
    const int walksBefore = hosts[0]->walks;
    const std::vector<Item> hosted = Frame();
    EXPECT_GT(hosts[0]->walks, walksBefore) << c.what << ": the pass asked the host";
    for (auto* h : hosts) h->set_enabled(false);
    const std::vector<Item> walked = Frame();
    for (auto* h : hosts) h->set_enabled(true);
    EXPECT_EQ(hosted.size(), c.items) << c.what;
    ASSERT_EQ(hosted.size(), walked.size()) << c.what;
    for (size_t i = 0; i < hosted.size(); ++i)
      EXPECT_TRUE(hosted[i] == walked[i]) << c.what << ": item " << i << " order " << hosted[i].order << " against "
                                          << walked[i].order;
  }
}

// The collection reuses the matrices of the ancestors pictures share; every
// quad must still sit exactly where the picture's own world matrix puts it,
// through turned, mirrored and scaled panels, after an ancestor moves or a
// picture changes parent between frames.
TEST_F(UiDrawHostTest, EveryQuadSitsWhereItsOwnWorldMatrixPutsIt) {
  eng::Canvas* canvas = MakeCanvas();
  eng::GameObject* root = canvas->gameObject();
  eng::RectTransform* a = MakeRect("甲", root, {300, 200}, {-40, 30});
  a->transform().set_localRotation(17.5f);
  eng::RectTransform* b = MakeRect("乙", a->gameObject(), {120, 90}, {12, -7});
  b->transform().set_localScale({-1.25f, 0.8f});
  eng::RectTransform* c = MakeRect("丙", root, {50, 50}, {100, 200});
  std::vector<eng::Image*> pictures;
  for (int k = 0; k < 4; ++k) {
    pictures.push_back(MakeElement<eng::Image>("甲图", a->gameObject(), {20, 10}, {7.f * k, 3}));
    pictures.push_back(MakeElement<eng::Image>("乙图", b->gameObject(), {9, 13}, {-5.f * k, 1.5f}));
  }
  pictures.back()->transform().set_localRotation(-33);
  pictures.push_back(MakeElement<eng::Image>("丙图", c->gameObject(), {10, 10}));
  pictures.push_back(MakeElement<eng::Image>("乙图下", pictures[1]->gameObject(), {4, 4}, {1, 1}));
  struct Case {
    const char* what;
    void (*change)(eng::RectTransform*, eng::RectTransform*, std::vector<eng::Image*>&);
  };
  const Case cases[] = {
      {"as built", [](eng::RectTransform*, eng::RectTransform*, std::vector<eng::Image*>&) {}},
      {"a turned ancestor moved",
       [](eng::RectTransform* a, eng::RectTransform*, std::vector<eng::Image*>&) {
         a->transform().set_localRotation(-61);
         a->transform().set_localPosition({5, 9});
       }},
      {"a mirrored ancestor rescaled",
       [](eng::RectTransform*, eng::RectTransform* b, std::vector<eng::Image*>&) {
         b->transform().set_localScale({0.5f, -2});
       }},
      {"a picture under another parent",
       [](eng::RectTransform*, eng::RectTransform* b, std::vector<eng::Image*>& p) {
         p[0]->gameObject()->SetParent(b->gameObject(), false);
       }},
  };
  for (const Case& k : cases) {
    k.change(a, b, pictures);
    eng::UiSystem::Get().Prepare(true);
    auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
    rs.RenderFrame();
    const eng::DrawList& list = rs.lastDrawList();
    ASSERT_EQ(list.quads().size(), pictures.size()) << k.what;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const eng::Image* p = pictures[i];
      const auto world = p->rectTransform()->GetWorldCorners();
      // Its quad: the one of its sort order.
      const eng::DrawQuad* q = nullptr;
      for (const eng::DrawQuad& d : list.quads())
        if (d.sort.order == p->state().sort.order) q = &d;
      ASSERT_NE(q, nullptr) << k.what << ": picture " << i;
      for (int n = 0; n < 4; ++n) {
        const eng::Vec2 s = canvas->WorldToScreenPoint(world[static_cast<size_t>(n)]);
        EXPECT_EQ(q->corners[n].x, s.x) << k.what << ": picture " << i << " corner " << n;
        EXPECT_EQ(q->corners[n].y, 1280 - s.y) << k.what << ": picture " << i << " corner " << n;
      }
    }
  }
}

// The pass keeps its lists from frame to frame: a host or a picture made
// where a destroyed one lay (the small-block pools hand the same memory
// back) is drawn as the new one it is, and the destroyed ones not at all.
TEST_F(UiDrawHostTest, AHostOrPictureMadeInADestroyedOnesPlaceIsDrawn) {
  eng::Canvas* canvas = MakeCanvas();
  eng::GameObject* root = canvas->gameObject();
  struct Made {
    一图宿主* host;
    eng::Image* beside;
  };
  auto make = [root](float x) {
    auto* host = MakeElement<一图宿主>("宿主", root, {40, 40}, {x, 10});
    host->picture = MakeElement<eng::Image>("图", host->gameObject(), {30, 20}, {3, 4});
    return Made{host, MakeElement<eng::Image>("旁", root, {10, 10}, {x, -50})};
  };
  Made first = make(0);
  const Made second = make(100);
  ASSERT_EQ(Frame().size(), 4u);
  for (float x : {-120.f, 60.f, 200.f}) {
    eng::DestroyImmediate(first.host->gameObject());
    eng::DestroyImmediate(first.beside->gameObject());
    first = make(x);
    const std::vector<Item> hosted = Frame();
    first.host->set_enabled(false);
    second.host->set_enabled(false);
    const std::vector<Item> walked = Frame();
    first.host->set_enabled(true);
    second.host->set_enabled(true);
    ASSERT_EQ(hosted.size(), 4u) << "made at " << x;
    ASSERT_EQ(walked.size(), 4u) << "made at " << x;
    for (size_t i = 0; i < hosted.size(); ++i) EXPECT_TRUE(hosted[i] == walked[i]) << "made at " << x << ": item " << i;
  }
}

// The collection may follow the pass within a frame; whatever turned off,
// went, came back or stopped showing in between is drawn as it stands at
// the collection, in the pass's order.
TEST_F(UiDrawHostTest, WhatChangesBetweenThePassAndTheCollectionIsDrawnAsItStandsThen) {
  eng::Canvas* canvas = MakeCanvas();
  struct World {
    eng::GameObject* root;
    eng::Image *a, *b, *c, *m;
    一图宿主* h;
    eng::Mask* mask;
  };
  const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1}, pink{1, 0, 1, 1};
  auto make = [&] {
    World w;
    w.root = MakeRect("世界", canvas->gameObject(), {720, 1280})->gameObject();
    w.a = MakeElement<eng::Image>("A", w.root, {10, 10});
    w.b = MakeElement<eng::Image>("B", w.root, {10, 10}, {20, 0});
    w.c = MakeElement<eng::Image>("C", w.b->gameObject(), {10, 10}, {20, 0});
    w.h = MakeElement<一图宿主>("宿主", w.root, {40, 40}, {60, 0});
    w.h->picture = MakeElement<eng::Image>("图", w.h->gameObject(), {30, 20}, {3, 4});
    w.m = MakeElement<eng::Image>("罩", w.root, {10, 10}, {120, 0});
    w.mask = w.m->gameObject()->AddComponent<eng::Mask>();
    w.a->set_color(red);
    w.b->set_color(green);
    w.c->set_color(blue);
    w.h->picture->set_color(yellow);
    w.m->set_color(pink);
    return w;
  };
  struct Case {
    const char* what;
    void (*before)(World&);  // ahead of the pass
    void (*after)(World&);   // between the pass and the collection
    std::vector<eng::Color> drawn;
  };
  auto none = [](World&) {};
  const Case cases[] = {
      {"nothing changed", none, none, {red, green, blue, yellow, pink}},
      {"a picture disabled", none, [](World& w) { w.b->set_enabled(false); }, {red, blue, yellow, pink}},
      {"a parent gone inactive", none, [](World& w) { w.b->gameObject()->SetActive(false); }, {red, yellow, pink}},
      {"a picture destroyed at once", none, [](World& w) { eng::DestroyImmediate(w.a->gameObject()); },
       {green, blue, yellow, pink}},
      {"a host disabled", none, [](World& w) { w.h->set_enabled(false); }, {red, green, blue, pink}},
      {"a host's picture gone inactive", none, [](World& w) { w.h->picture->gameObject()->SetActive(false); },
       {red, green, blue, pink}},
      {"a mask hiding its own picture", none, [](World& w) { w.mask->showMaskGraphic = false; },
       {red, green, blue, yellow}},
      {"a picture off and on again", none,
       [](World& w) {
         w.c->set_enabled(false);
         w.c->set_enabled(true);
       },
       {red, green, blue, yellow, pink}},
      {"a picture the pass found off, turned on", [](World& w) { w.c->set_enabled(false); },
       [](World& w) { w.c->set_enabled(true); }, {red, green, yellow, pink}},
  };
  for (const Case& k : cases) {
    World w = make();
    k.before(w);
    eng::UiSystem::Get().Prepare(true);
    k.after(w);
    eng::DrawList list;
    eng::UiSystem::Get().Collect(list);
    std::vector<eng::Color> drawn;
    for (const auto& it : list.Sorted()) {
      ASSERT_EQ(it.kind, eng::DrawList::Item::Kind::Quad) << k.what;
      drawn.push_back(list.quads()[static_cast<size_t>(it.index)].color);
    }
    EXPECT_EQ(drawn, k.drawn) << k.what;
    eng::DestroyImmediate(w.root);
  }
}

// Everything one collection adds, kind by kind in the order added, and the
// draw order over them.
struct Added {
  std::vector<eng::DrawList::Item> order;
  std::vector<std::vector<eng::Vec2>> points;  // a quad's corners, a mesh's positions, a text's box
  std::vector<eng::Color> colors;
  std::vector<eng::TextureId> textures;
  std::vector<std::string> texts;
  explicit Added(const eng::DrawList& list) : order(list.Sorted()) {
    for (const eng::DrawQuad& q : list.quads()) {
      points.emplace_back(q.corners, q.corners + 4);
      colors.push_back(q.color);
      textures.push_back(q.texture);
    }
    for (const eng::DrawMesh& m : list.meshes()) {
      points.push_back(m.positions);
      colors.insert(colors.end(), m.colors.begin(), m.colors.end());
      textures.push_back(m.texture);
    }
    for (const eng::DrawText& t : list.texts()) {
      points.push_back({t.boxTopLeft, t.boxSize});
      colors.push_back(t.color);
      texts.push_back(t.text + "/" + std::to_string(t.fontSize));
    }
  }
  void ExpectSame(const Added& o, const char* what) const {
    ASSERT_EQ(order.size(), o.order.size()) << what;
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(order[i].kind, o.order[i].kind) << what << ": item " << i;
      EXPECT_EQ(order[i].index, o.order[i].index) << what << ": item " << i;
      EXPECT_EQ(order[i].sequence, o.order[i].sequence) << what << ": item " << i;
      EXPECT_EQ(order[i].sort.layer, o.order[i].sort.layer) << what << ": item " << i;
      EXPECT_EQ(order[i].sort.order, o.order[i].sort.order) << what << ": item " << i;
    }
    // Bit for bit.
    EXPECT_EQ(points, o.points) << what;
    EXPECT_EQ(colors, o.colors) << what;
    EXPECT_EQ(textures, o.textures) << what;
    EXPECT_EQ(texts, o.texts) << what;
  }
};

// A collection that runs the pass itself adds each picture's items as the
// walk visits it; they must be the items, in the order, that a pass run
// first and a collection after it add, over masks, groups, nested canvases,
// texts, meshes and hosts, and also when something turns a picture on or
// off during the walk.
TEST_F(UiDrawHostTest, ACollectionThatRunsThePassAddsWhatAPassThenACollectionAdd) {
  eng::Canvas* canvas = MakeCanvas();
  eng::GameObject* root = canvas->gameObject();
  MakeElement<eng::Image>("后面", root, {300, 300})->set_color({0.2f, 0.4f, 0.6f, 1});
  eng::RectTransform* group = MakeRect("组", root, {400, 400}, {10, -20});
  group->gameObject()->AddComponent<eng::CanvasGroup>()->set_alpha(0.5f);
  group->transform().set_localRotation(12);
  auto* label = MakeElement<eng::Text>("字", group->gameObject(), {200, 40}, {0, 50});
  label->set_text("伤害 123");
  label->outline = true;
  auto* masked = MakeElement<eng::Image>("罩", group->gameObject(), {100, 100}, {-50, 0});
  eng::Mask* mask = masked->gameObject()->AddComponent<eng::Mask>();
  MakeElement<eng::Image>("罩下半露", masked->gameObject(), {80, 80}, {60, 0})->set_color({1, 0, 0, 1});
  MakeElement<eng::Text>("罩下字", masked->gameObject(), {60, 20}, {0, 10})->set_text("剪");
  auto* pie = MakeElement<eng::Image>("饼", root, {64, 64}, {200, 200});
  pie->type = eng::Image::Type::Filled;
  pie->set_fillAmount(0.3f);
  MakeElement<eng::Image>("渐变", root, {30, 30}, {-200, 100})->gameObject()->AddComponent<eng::VertexGradient>();
  eng::RectTransform* over = MakeRect("上层", root, {100, 100}, {0, -300});
  auto* nested = over->gameObject()->AddComponent<eng::Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 5;
  MakeElement<eng::Image>("上层图", over->gameObject(), {50, 50});
  std::vector<关灯宿主*> hosts;
  for (int k = 0; k < 3; ++k) {
    auto* host = MakeElement<关灯宿主>("宿主", group->gameObject(), {40, 40}, {60.f * k, -100});
    host->picture = MakeElement<eng::Image>("图", host->gameObject(), {30, 20}, {3, 4});
    host->picture->set_color({1, 0.5f, 0.25f, 1});
    hosts.push_back(host);
  }
  eng::Image* front = MakeElement<eng::Image>("前面", root, {100, 100}, {20, 20});
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"as built", [] {}},
      {"a mask hiding its own picture, a host's picture hidden",
       [&] {
         mask->showMaskGraphic = false;
         hosts[1]->picture->gameObject()->SetActive(false);
       }},
      {"the group moved and faded", [&] {
         group->transform().set_localPosition({-30, 45});
         group->gameObject()->GetComponent<eng::CanvasGroup>()->set_alpha(0.25f);
       }},
      // The walk visits the hosts after the pictures behind them and before
      // the one in front: a picture visited already goes off, then on again.
      {"a host turning a picture off that the walk passed", [&] { hosts[0]->other = label; }},
      {"and on again", [] {}},
      {"a host turning a picture off that the walk has yet to visit", [&] {
         hosts[0]->other = nullptr;
         hosts[2]->other = front;
       }},
  };
  auto& ui = eng::UiSystem::Get();
  for (const Case& c : cases) {
    c.change();
    // Each way once, with the same change made during the walk: the host
    // turns its picture back between the two.
    eng::DrawList walking;
    ui.Collect(walking, true);
    const Added during(walking);
    for (auto* h : hosts)
      if (h->other) h->other->set_enabled(!h->other->enabled());
    ui.Prepare(true);
    eng::DrawList after;
    ui.Collect(after);
    const Added then(after);
    ASSERT_FALSE(then.order.empty()) << c.what;
    during.ExpectSame(then, c.what);
  }
}

}  // namespace
