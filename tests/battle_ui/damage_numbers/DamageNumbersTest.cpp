#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "battle/neighbours/battle_ui/图片数值.h"
#include "battle_ui/damage_numbers/爆血管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/UserHelp.h"
#include "tests/battle/support/BattleTest.h"

namespace {

TEST(DamageNumberFormTest, FullAndAbbreviatedFormsWithTheirUnits) {
  struct Case {
    int v;
    bool abbreviate;
    const char* text;
    int unit;
  };
  const Case cases[] = {
      {999, true, "999", -1},          {1000, true, "1.00", 0},         {1500, true, "1.50", 0},
      {9999, true, "10.00", 0},        {12345, true, "1.23", 1},        {99999999, true, "10000.00", 1},
      {100000000, true, "1.00", 2},    {12345, false, "12345", -1},     {7, false, "7", -1},
  };
  for (const Case& c : cases) {
    auto f = 图片数值::显示形式(c.v, c.abbreviate);
    EXPECT_EQ(f.文本, c.text) << c.v;
    EXPECT_EQ(f.单位, c.unit) << c.v;
  }
  EXPECT_EQ(图片数值::获取数字位数(0), 1);
  EXPECT_EQ(图片数值::获取缩写后位数(999), 3);
  EXPECT_EQ(图片数值::获取缩写后位数(1000), 4);
}

TEST(DamageNumberFormTest, StylesByCritCounterAndHeroKind) {
  const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    bool crit;
    int counter;
    int hero;
    bool critDigits;
    eng::Color colour;
  };
  const Case cases[] = {
      {false, -1, 0, false, grey},         {true, -1, 0, true, {1, 1, 1, 1}}, {false, 1, 0, false, {1, 1, 1, 1}},
      {false, 0, -1, false, {1, 0, 0, 1}}, {true, 0, 1, true, {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    auto [digits, colour] = 图片数值::确定显示样式(c.crit, c.counter, c.hero, grey);
    EXPECT_EQ(digits, c.critDigits);
    EXPECT_FLOAT_EQ(colour.r, c.colour.r);
    EXPECT_FLOAT_EQ(colour.g, c.colour.g);
    EXPECT_FLOAT_EQ(colour.b, c.colour.b);
  }
}

TEST(DamageNumberFormTest, SizeIsSmallBelowTheRangesTopAndLargeFromIt) {
  bool has = false;
  EXPECT_FLOAT_EQ(Comp暴血::大小(50, {1, 2}, {10, 100}, has), 1);
  EXPECT_TRUE(has);
  EXPECT_FLOAT_EQ(Comp暴血::大小(100, {1, 2}, {10, 100}, has), 2);
  EXPECT_FLOAT_EQ(Comp暴血::大小(5000, {1, 2}, {10, 100}, has), 2);
  EXPECT_FLOAT_EQ(Comp暴血::大小(1, {1, 2}, {10, 100}, has), 1);
  Comp暴血::大小(50, {1, 2}, {100, 100}, has);
  EXPECT_FALSE(has) << "no range leaves the scale alone";
}

class DamageNumbersTest : public test::BattleTest {
 protected:
  爆血管理器* Manager() {
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    return eng::GameObject::Create("爆血管理器", canvas)->AddComponent<爆血管理器>();
  }
  eng::GameObject* Place(const std::string& name) { return eng::GameObject::Create(name); }
};

TEST_F(DamageNumbersTest, ALabelShowsTheNumberAndMissForZero) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  m->GetOne爆血(&car->transform(), 1234, "a", false, 1, false, 0);
  ASSERT_EQ(m->正在使用["a"].size(), 1u);
  Comp暴血* c = m->正在使用["a"].front()->comp.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->显示的数字(), "1.23") << "the label template abbreviates";
  EXPECT_TRUE(c->克制图标.Get(c)->activeSelf());
  m->GetOne爆血(&car->transform(), 0, "b", false, 0, false, 0);
  Comp暴血* miss = m->正在使用["b"].front()->comp.Get();
  EXPECT_TRUE(miss->miss图.Get(miss)->activeSelf());
  EXPECT_FALSE(miss->数字.Get(miss)->gameObject()->activeSelf());
  // The flight lasts 0.3 s; finished labels wait for reuse.
  Frames(25);
  EXPECT_EQ(m->在飞数量(), 0);
  EXPECT_EQ(m->暴血的缓存.size(), 2u);
  m->GetOne爆血(&car->transform(), 5, "c", false, 0, false, 0);
  EXPECT_EQ(m->已创建(), 2) << "a finished label is reused";
}

// One label redrawn with numbers of other lengths and forms: the digits'
// width follows each one's slots and the unit of an abbreviated number
// does not stay behind.
TEST_F(DamageNumbersTest, ARedrawnLabelTakesEachNumbersWidthAndUnit) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  m->GetOne爆血(&car->transform(), 7, "a", false, 0, false, 0);
  Comp暴血* c = m->正在使用["a"].front()->comp.Get();
  ASSERT_NE(c, nullptr);
  eng::Text* digits = c->数字.Get(c);
  eng::Text* unit = c->单位.Get(c);
  ASSERT_NE(digits, nullptr);
  ASSERT_NE(unit, nullptr);
  const float height = digits->rectTransform()->sizeDelta().y;
  struct Case {
    int v;
    const char* text;
    const char* unit;
    int slots;
  };
  const Case cases[] = {{1234, "1.23", "K", 4}, {1234, "1.23", "K", 4}, {56, "56", "", 2},  {0, "", "", 0},
                        {999, "999", "", 3},    {12345, "1.23", "万", 4}, {12, "12", "", 2}};
  for (const Case& k : cases) {
    c->直接设置数值(k.v, false, 0, 0);
    EXPECT_EQ(digits->text(), k.text) << k.v;
    EXPECT_EQ(unit->text(), k.unit) << k.v;
    EXPECT_FLOAT_EQ(digits->rectTransform()->sizeDelta().x, c->单数值宽度 * static_cast<float>(k.slots)) << k.v;
    EXPECT_FLOAT_EQ(digits->rectTransform()->sizeDelta().y, height) << k.v;
    EXPECT_EQ(digits->gameObject()->activeSelf(), k.v != 0) << k.v;
  }
}

TEST_F(DamageNumbersTest, AKeyHoldsFiveLabelsAndTheSixthHitReusesItsOldest) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  for (int k = 0; k < 5; ++k) m->GetOne爆血(&car->transform(), 10 + k, "车1", false, 0, false, 0);
  auto oldest = m->正在使用["车1"].front();
  m->GetOne爆血(&car->transform(), 99, "车1", false, 0, false, 0);
  EXPECT_EQ(m->正在使用["车1"].size(), 5u);
  EXPECT_EQ(m->正在使用["车1"].back(), oldest);
  EXPECT_EQ(m->已创建(), 5);
  // Crits have their own pool.
  m->GetOne爆血(&car->transform(), 99, "车1", true, 0, false, 0);
  EXPECT_EQ(m->正在使用暴击["车1"].size(), 1u);
}

TEST_F(DamageNumbersTest, PastTheDangerCountALateLabelOfAnyKeyIsTakenBeforeANewOne) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  for (int k = 0; k < 51; ++k) m->GetOne爆血(&car->transform(), 10, "k" + std::to_string(k), false, 0, false, 0);
  ASSERT_EQ(m->已创建(), 51);
  auto late = m->正在使用["k3"].front();
  late->返回信息.可以回收 = true;
  m->GetOne爆血(&car->transform(), 10, "新", false, 0, false, 0);
  EXPECT_EQ(m->已创建(), 51);
  EXPECT_TRUE(m->正在使用["k3"].empty());
  EXPECT_EQ(m->正在使用["新"].front(), late);
  // Nothing late: a new one all the same.
  m->GetOne爆血(&car->transform(), 10, "新2", false, 0, false, 0);
  EXPECT_EQ(m->已创建(), 52);
}

// Every carriage hits under a key of its own: over a battle's thousands of
// carriages the keys of those long gone do not pile up, their labels serve
// the new keys, and a key met again fills its list as before.
TEST_F(DamageNumbersTest, KeysWithNoLabelLeftDoNotPileUpOverABattle) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  const int frames = static_cast<int>(m->爆血时间 * 60) + 5;
  for (int k = 0; k < 300; ++k) m->GetOne爆血(&car->transform(), 10, "旧" + std::to_string(k), false, 0, false, 0);
  Frames(frames);
  ASSERT_EQ(m->在飞数量(), 0);
  const std::string live = "活";
  for (int k = 0; k < 3; ++k) m->GetOne爆血(&car->transform(), 10 + k, live, false, 0, false, 0);
  for (int round = 0; round < 20; ++round) {
    for (int k = 0; k < 100; ++k)
      m->GetOne爆血(&car->transform(), 10, "新" + std::to_string(round * 100 + k), false, 0, false, 0);
    Frames(frames);
  }
  EXPECT_LT(m->正在使用.size(), 600u) << "2,300 keys met, most with nothing left";
  // Its labels finished with the first round's frames; hit again, it fills
  // its list as before.
  for (int k = 0; k < 6; ++k) m->GetOne爆血(&car->transform(), 10, live, false, 0, false, 0);
  EXPECT_EQ(m->正在使用[live].size(), 5u);
  EXPECT_LE(m->已创建(), 300 + 3) << "finished labels serve the new keys";
}

// While keys are taken out, the labels still in flight stay under theirs.
TEST_F(DamageNumbersTest, TakingOutEmptyKeysLeavesTheLabelsInFlightUnderTheirKeys) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  for (int k = 0; k < 200; ++k) m->GetOne爆血(&car->transform(), 10, "旧" + std::to_string(k), false, 0, false, 0);
  Frames(static_cast<int>(m->爆血时间 * 60) + 5);
  const std::string live = "活";
  for (int k = 0; k < 3; ++k) m->GetOne爆血(&car->transform(), 10 + k, live, false, 0, false, 0);
  const auto held = m->正在使用[live];
  // New keys past the bound (256 keys), in the same frame: the empty ones go.
  for (int k = 0; k < 60; ++k) m->GetOne爆血(&car->transform(), 10, "新" + std::to_string(k), false, 0, false, 0);
  EXPECT_LT(m->正在使用.size(), 100u);
  EXPECT_EQ(m->正在使用[live], held);
  EXPECT_EQ(m->在飞数量(), 63);
  // The sixth hit of the key reuses its oldest, as ever.
  for (int k = 0; k < 3; ++k) m->GetOne爆血(&car->transform(), 20, live, false, 0, false, 0);
  EXPECT_EQ(m->正在使用[live].size(), 5u);
  EXPECT_EQ(m->正在使用[live].back(), held.front());
  Frames(static_cast<int>(m->爆血时间 * 60) + 5);
  EXPECT_EQ(m->在飞数量(), 0) << "every label finished and went back";
}

// A key is known by its text wherever the text lies: one string object
// naming another key, or another object naming the same one.
TEST_F(DamageNumbersTest, AHitGoesUnderTheKeyItsTextNamesWhereverTheTextLies) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  std::string held = "车1", other = "车1";
  struct Step {
    std::string* text;  // null: a temporary
    const char* names;
  };
  const Step steps[] = {{&held, "车1"}, {&held, "车2"}, {&other, "车1"}, {nullptr, "车2"}, {&held, "车1"},
                        {&held, "车3"}, {nullptr, "车3"}, {&other, "车2"}};
  std::map<std::string, size_t> expected;
  for (const Step& st : steps) {
    if (st.text) {
      *st.text = st.names;
      m->GetOne爆血(&car->transform(), 7, *st.text, false, 0, false, 0);
    } else {
      m->GetOne爆血(&car->transform(), 7, std::string(st.names), false, 0, false, 0);
    }
    ++expected[st.names];
    for (const auto& [key, n] : expected) EXPECT_EQ(m->正在使用[key].size(), n) << key << " after " << st.names;
  }
}

// Past the danger count, hits of one frame take the late labels one after
// another in key order (a key's in the order it took them), whichever key
// each hit names, and a new one once none is left.
TEST_F(DamageNumbersTest, HitsOfOneFrameTakeTheLateLabelsInKeyOrder) {
  爆血管理器* m = Manager();
  m->危险值 = 2;
  eng::GameObject* car = Place("车");
  for (const char* k : {"c", "a", "e", "a"}) m->GetOne爆血(&car->transform(), 1, k, false, 0, false, 0);
  const std::shared_ptr<爆血管理类> c = m->正在使用["c"][0], a1 = m->正在使用["a"][0], a2 = m->正在使用["a"][1],
                                   e = m->正在使用["e"][0];
  const auto allLate = [&] {
    for (const auto& r : {c, a1, a2, e})
      if (!r->返回信息.可以回收) return false;
    return true;
  };
  for (int f = 0; f < 60 && !allLate(); ++f) Frames(1);
  ASSERT_TRUE(allLate());
  ASSERT_EQ(m->在飞数量(), 4);
  struct Hit {
    const char* key;
    std::shared_ptr<爆血管理类> takes;  // null: a new label
  };
  const Hit hits[] = {{"d", a1}, {"b", a2}, {"a", c}, {"g", e}, {"f", nullptr}};
  for (const Hit& h : hits) {
    m->GetOne爆血(&car->transform(), 2, h.key, false, 0, false, 0);
    if (h.takes) {
      EXPECT_EQ(m->正在使用[h.key].back(), h.takes) << h.key;
    }
  }
  EXPECT_EQ(m->已创建(), 5);
  for (const char* k : {"c", "e"}) EXPECT_TRUE(m->正在使用[k].empty()) << k;
}

// Labels of several keys and both kinds started in one frame finish in one
// frame and go back to their pools in key order (then the order each key's
// list was filled), and the next ones take them oldest first, each brought
// to the front of its siblings: the draw order is the order they started.
TEST_F(DamageNumbersTest, LabelsFinishedTogetherAreReusedInKeyOrderAndDrawnInStartOrder) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  struct Start {
    const char* key;
    bool crit;
    int amount;
  };
  const Start first[] = {{"b", false, 1}, {"a", false, 2}, {"c", false, 3}, {"a", true, 4}, {"a", false, 5}};
  for (const Start& s : first) m->GetOne爆血(&car->transform(), s.amount, s.key, s.crit, 0, false, 0);
  eng::GameObject* parent = m->gameObject();
  const auto label = [](const std::shared_ptr<爆血管理类>& r) { return r->comp->gameObject(); };
  eng::GameObject* b1 = label(m->正在使用["b"][0]);
  eng::GameObject* a1 = label(m->正在使用["a"][0]);
  eng::GameObject* a2 = label(m->正在使用["a"][1]);
  eng::GameObject* c1 = label(m->正在使用["c"][0]);
  eng::GameObject* A1 = label(m->正在使用暴击["a"][0]);
  const auto children = [&] {
    std::vector<eng::GameObject*> v;
    for (int i = 0; i < parent->childCount(); ++i) v.push_back(parent->GetChild(i));
    return v;
  };
  ASSERT_EQ(children(), (std::vector<eng::GameObject*>{b1, a1, c1, A1, a2}));
  Frames(25);
  ASSERT_EQ(m->在飞数量(), 0);
  std::vector<eng::GameObject*> pool;
  for (auto& r : m->暴血的缓存) pool.push_back(label(r));
  EXPECT_EQ(pool, (std::vector<eng::GameObject*>{a1, a2, b1, c1})) << "key order, then each key's order";
  const Start second[] = {{"z", false, 11}, {"y", true, 12}, {"x", false, 13}, {"w", false, 14}};
  for (const Start& s : second) m->GetOne爆血(&car->transform(), s.amount, s.key, s.crit, 0, false, 0);
  EXPECT_EQ(m->已创建(), 5) << "every label came from a pool";
  EXPECT_EQ(children(), (std::vector<eng::GameObject*>{c1, a1, A1, a2, b1}));
  const char* shown[] = {nullptr, "11", "12", "13", "14"};
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* g = parent->GetChild(i);
    EXPECT_EQ(g->activeSelf(), shown[i] != nullptr) << i;
    if (shown[i]) {
      EXPECT_EQ(g->GetComponent<Comp暴血>()->显示的数字(), shown[i]) << i;
    }
  }
  ASSERT_EQ(m->暴血的缓存.size(), 1u);
  EXPECT_EQ(label(m->暴血的缓存.front()), c1);
  // Finished a frame apart, they return in the order they finished.
  Frames(10);
  m->GetOne爆血(&car->transform(), 21, "v", false, 0, false, 0);
  Frames(25);
  pool.clear();
  for (auto& r : m->暴血的缓存) pool.push_back(label(r));
  EXPECT_EQ(pool, (std::vector<eng::GameObject*>{b1, a2, a1, c1})) << "w, x, z, then v";
}

// A busy stream of hits on many keys of both kinds, past the danger count,
// keys filling up and late labels taken: every frame's labels (which object,
// in which sibling slot, shown or not, where, how large, showing what) fold
// into a digest taken of the labels as they fly (a reused label starts
// from its own size).
TEST_F(DamageNumbersTest, ABusyStreamOfHitsKeepsItsLabelsDigest) {
  爆血管理器* m = Manager();
  m->危险值 = 8;
  eng::Transform& parent = m->gameObject()->transform();
  parent.set_position({0.5f, -0.25f});
  parent.set_localScale({1.5f, 1.5f});
  std::vector<eng::GameObject*> cars;
  for (int i = 0; i < 4; ++i) {
    cars.push_back(Place("车"));
    cars.back()->transform().set_position({0.7f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2)});
  }
  const std::string keys[] = {"车1", "车2", "车3", "车10", "主角", "主人回血", "b", "a"};
  uint64_t lcg = 12345;
  const auto next = [&](uint64_t n) {
    lcg = lcg * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((lcg >> 33) % n);
  };
  uint64_t digest = 1469598103934665603ull;
  const auto fold = [&](uint64_t v) {
    for (int b = 0; b < 8; ++b) digest = (digest ^ ((v >> (8 * b)) & 0xff)) * 1099511628211ull;
  };
  const auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<uint64_t>(u);
  };
  std::vector<eng::GameObject*> seen;
  for (int frame = 0; frame < 150; ++frame) {
    const int hits = frame < 100 ? next(9) : 0;
    for (int h = 0; h < hits; ++h) {
      const int amount = 1 + next(500);
      m->GetOne爆血(&cars[next(4)]->transform(), amount, keys[next(8)], next(4) == 0, next(3) - 1, false, 0);
    }
    Frames(1);
    eng::GameObject* p = m->gameObject();
    for (int i = 0; i < p->childCount(); ++i) {
      eng::GameObject* g = p->GetChild(i);
      auto at = std::find(seen.begin(), seen.end(), g);
      if (at == seen.end()) at = seen.insert(seen.end(), g);
      fold(static_cast<uint64_t>(at - seen.begin()));
      fold(g->activeSelf());
      if (!g->activeSelf()) continue;
      const eng::Transform& t = g->transform();
      fold(bits(t.localPosition().x) << 32 | bits(t.localPosition().y));
      fold(bits(t.localScale().x) << 32 | bits(t.localScale().y));
      for (char c : g->GetComponent<Comp暴血>()->显示的数字()) fold(static_cast<unsigned char>(c));
    }
    fold(static_cast<uint64_t>(m->在飞数量()));
  }
  EXPECT_EQ(m->在飞数量(), 0);
  EXPECT_EQ(m->已创建(), 65);
  EXPECT_EQ(digest, 18391305622018935575u);
}

// A label's flight ends at a tenth of its size; taken again, it starts from
// its own size, not from where the last flight left it, whether or not the
// battle has a damage range to size it by.
TEST_F(DamageNumbersTest, AReusedLabelFliesAtItsOwnSizeFlightAfterFlight) {
  struct Case {
    std::pair<int, int> range;
    int amount;
    float peak;  // the largest scale a flight reaches
  };
  爆血管理器 defaults;
  const Case cases[] = {
      {{0, 0}, 10, 0},  // no range: the template's own size, read below
      {{10, 100}, 50, defaults.爆血Text大小.x},
      {{10, 100}, 500, defaults.爆血Text大小.y},
  };
  for (const Case& c : cases) {
    爆血管理器* m = Manager();
    m->本场伤害范围 = c.range;
    eng::GameObject* car = Place("车");
    float expected = c.peak;
    for (int flight = 0; flight < 5; ++flight) {
      m->GetOne爆血(&car->transform(), c.amount, "a", false, 0, false, 0);
      ASSERT_EQ(m->已创建(), 1) << "one label, flown again";
      auto r = m->正在使用["a"].front();
      eng::Transform& t = r->comp->gameObject()->transform();
      if (flight == 0 && c.range.first >= c.range.second) expected = r->原尺寸.x;
      float peak = 0;
      for (int k = 0; k < 25; ++k) {
        Frames(1);
        peak = std::max(peak, t.localScale().x);
      }
      EXPECT_NEAR(peak, expected, 0.02f * expected) << "range " << c.range.second << ", flight " << flight;
      EXPECT_EQ(m->在飞数量(), 0);
    }
    eng::Destroy(m->gameObject()->parent());
    eng::Destroy(car);
    Frames(1);
  }
}

TEST_F(DamageNumbersTest, TheEndOfABattleDropsEveryLabelAndPerformanceModeShowsNone) {
  爆血管理器* m = Manager();
  eng::GameObject* car = Place("车");
  m->GetOne爆血(&car->transform(), 10, "a", false, 0, false, 0);
  m->GetOne爆血(&car->transform(), 10, "a", true, 0, false, 0);
  m->游戏结束全部回收();
  EXPECT_EQ(m->在飞数量(), 0);
  EXPECT_TRUE(m->暴血的缓存.empty());
  UserHelp::Instance().频繁Get性能 = true;
  m->GetOne爆血(&car->transform(), 10, "b", false, 0, false, 0);
  EXPECT_EQ(m->在飞数量(), 0);
  UserHelp::Instance().频繁Get性能 = false;
}

// The labels waiting for reuse go with their manager: destroyed with it when
// it goes alone, and with the subtree when its object goes.
TEST_F(DamageNumbersTest, WaitingLabelsGoWithTheManagerAloneOrWithItsObject) {
  for (bool whole : {false, true}) {
    爆血管理器* m = Manager();
    eng::GameObject* canvas = m->gameObject()->parent();
    eng::GameObject* car = Place("车");
    m->GetOne爆血(&car->transform(), 10, "a", false, 0, false, 0);
    m->GetOne爆血(&car->transform(), 10, "b", false, 0, false, 0);
    Frames(25);
    ASSERT_EQ(m->暴血的缓存.size(), 2u) << whole;
    std::vector<eng::Ref<eng::GameObject>> labels;
    for (auto& r : m->暴血的缓存) labels.emplace_back(r->comp->gameObject());
    eng::Ref<eng::GameObject> object(m->gameObject());
    if (whole) {
      eng::Destroy(canvas);
    } else {
      eng::Destroy(m);
    }
    Frames(1);
    EXPECT_EQ(static_cast<bool>(object), !whole);
    for (auto& l : labels) EXPECT_FALSE(l) << whole;
    if (!whole) eng::Destroy(canvas);
    Frames(1);
  }
}

// A label's flight is the stepping fly-to of Common to the bit, under a
// moved, turned and scaled parent: each label is stepped alongside a twin
// transform under the same parent that Common::提前回收抛物效果 moves.
TEST_F(DamageNumbersTest, TheFlightMatchesTheSteppedFlyToUnderAPlacedParent) {
  爆血管理器* m = Manager();
  eng::Transform& parent = m->gameObject()->transform();
  parent.set_position({1.37f, -0.61f});
  parent.set_localRotation(23.f);
  parent.set_localScale({1.3f, 0.7f});
  eng::GameObject* car = Place("车");
  car->transform().set_position({0.4f, 2.2f});
  m->GetOne爆血(&car->transform(), 10, "a", false, 0, false, 0);
  car->transform().set_position({-1.1f, 0.3f});
  m->GetOne爆血(&car->transform(), 99, "b", true, 0, false, 0);
  struct Twin {
    std::shared_ptr<爆血管理类> r;
    eng::GameObject* twin;
    Common::提前回收抛物线信息 info;
    float size;
  };
  std::vector<Twin> twins;
  for (auto* M : {&m->正在使用, &m->正在使用暴击})
    for (auto& [key, list] : *M)
      for (auto& r : list) {
        Twin t{r, eng::GameObject::Create("twin", m->gameObject()), r->返回信息, r->尺寸};
        eng::Transform& label = r->comp->gameObject()->transform();
        t.twin->transform().set_localPosition(label.localPosition());
        t.twin->transform().set_localScale(label.localScale());
        twins.push_back(t);
      }
  ASSERT_EQ(twins.size(), 2u);
  for (int frame = 0; frame < 30; ++frame) {
    // The twins step after the frame, with the delta its labels flew by.
    Frames(1);
    for (Twin& t : twins) {
      if (t.info.完成) continue;
      eng::Transform& tt = t.twin->transform();
      Common::提前回收抛物效果(t.r->执行信息, tt, t.info.Curtime, t.info, m->爆血时间);
      tt.set_localScale({tt.localScale().x * t.size, tt.localScale().y * t.size});
    }
    for (const Twin& t : twins) {
      const eng::Transform& label = t.r->comp->gameObject()->transform();
      EXPECT_EQ(label.localPosition().x, t.twin->transform().localPosition().x) << frame;
      EXPECT_EQ(label.localPosition().y, t.twin->transform().localPosition().y) << frame;
      EXPECT_EQ(label.localScale().x, t.twin->transform().localScale().x) << frame;
      EXPECT_EQ(label.localScale().y, t.twin->transform().localScale().y) << frame;
      EXPECT_EQ(t.r->返回信息.完成, t.info.完成) << frame;
      EXPECT_EQ(t.r->返回信息.可以回收, t.info.可以回收) << frame;
      EXPECT_EQ(t.r->返回信息.Curtime, t.info.Curtime) << frame;
    }
  }
  EXPECT_EQ(m->在飞数量(), 0) << "both flights ended";
}

TEST_F(DamageNumbersTest, ACountUpEasesToItsTargetAndANewOneReplacesIt) {
  eng::GameObject* g = eng::GameObject::Create("值");
  auto* n = g->AddComponent<图片数值>();
  auto* t = eng::GameObject::Create("数字", g)->AddComponent<eng::Text>();
  n->数字.SetPath("数字");
  n->从零开始 = true;
  n->设置数值(1000, true);
  Frames(1);
  const int first = std::stoi(n->显示的数字());
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 1000);
  EXPECT_TRUE(n->计数中());
  Frames(40);
  EXPECT_FALSE(n->计数中());
  EXPECT_EQ(t->text(), "1000");
  EXPECT_EQ(n->当前显示值, 1000);
  n->从零开始 = false;
  n->设置数值(2000, false);
  Frames(2);
  n->设置数值(10, false);
  Frames(40);
  EXPECT_EQ(t->text(), "10") << "the later count-up wins";
  n->设置数值(0, false);
  EXPECT_EQ(t->text(), "");
}

}  // namespace
