#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/buff/紧固Buff.h"
#include "battle/weapon/武器工厂.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/法阵.h"
#include "weapons/families1/法阵桩子弹.h"
#include "weapons/families1/法阵线子弹.h"

namespace {

class FormationStakesTest : public test::StrikeFamilyTest {
 protected:
  法阵* Formation(bool firing = false) {
    auto* w = Weapon<法阵>(20000, firing);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // A stake that has landed at p (world).
  static 法阵桩子弹* Land(法阵* w, eng::Vec2 p) {
    法阵桩子弹* s = w->发射一把剑();
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    s->transform().set_position(p);
    w->法阵桩就位(s);
    return s;
  }
  // The stakes a stake is joined to, by their place in `all`.
  static std::set<int> Partners(const 法阵桩子弹* s, const std::vector<法阵桩子弹*>& all) {
    std::set<int> out;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] != s && s->连着(all[i])) out.insert(static_cast<int>(i));
    return out;
  }
  // A segment of a fresh dragon whose hit area is on.
  小怪列车* Segment(龙头* head, size_t car = 0) {
    for (小怪列车* s : head->龙龙车厢.at(car)->All小怪)
      if (eng::GameObject* a = s->范围.Get(s); a && a->activeInHierarchy()) return s;
    return nullptr;
  }
};

TEST_F(FormationStakesTest, ItsRowAndItsAffixesSetWhatTheySay) {
  法阵* w = Formation();
  // The level row: lines stretch 0.3 s, stakes stay 5 s, 参数3 80060 packs
  // the entangle affix's 8.0 s stay and 6.0 s cooldown.
  EXPECT_FLOAT_EQ(w->呆多久, 5);
  EXPECT_FLOAT_EQ(w->线连接速度, 0.3f);
  EXPECT_FLOAT_EQ(w->地网存在时间, 8);
  EXPECT_FLOAT_EQ(w->地网冷却, 6);
  EXPECT_FALSE(w->法阵线唯一值.empty());
  EXPECT_EQ(w->子弹范围.Get(), M1::Window管理器::Instance()->GetLayer(1));
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {2000003, [&] { return w->呆多久 == 6.f; }},
      {2000007, [&] { return w->呆多久 == 7.5f; }},
      {2000009, [&] { return w->呆多久 == 9.5f; }},
      {2000006, [&] { return w->红色线 && w->伤害递增 && w->伤害递增幅度 == 0.5f && w->伤害递增次数 == 3; }},
      {2000006, [&] { return w->伤害递增幅度 == 1.f && w->伤害递增次数 == 6; }},  // twice: they add up
      // The entangle affix replaces the stay and the cooldown by the packed
      // values and adds stakes to every volley.
      {2000010, [&] {
         return w->地网缠绕 && w->地网缠绕概率 == 0.3f && w->地网缠绕时间 == 1.5f && w->呆多久 == 8.f &&
                w->固定一次发射数量 == 3 && w->Self冷却 == 6.f;
       }},
  };
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
  EXPECT_EQ(w->Get反射子弹路径(), "武器/法阵/法阵线红");
}

// Stakes landing in order; each line from the stake that lands to its
// nearest free partners in range, up to the cap.
TEST_F(FormationStakesTest, ALandingStakeLinksToItsNearestFreeNeighboursInRange) {
  struct Case {
    const char* name;
    std::vector<eng::Vec2> at;
    float range;
    bool entangle;
    std::vector<std::set<int>> partners;
  };
  const Case cases[] = {
      {"a row links to the nearest first", {{-2, 0}, {-1, 0}, {0, 0}}, 20, false, {{1, 2}, {0, 2}, {0, 1}}},
      {"too far apart: never linked", {{-2, 0}, {-1, 0}, {0, 0}}, 1.5f, false, {{1}, {0, 2}, {1}}},
      // The fourth finds every other stake full (two lines each).
      {"a full stake is no partner", {{-2, 0}, {-1, 0}, {-1.5f, 1}, {1, 3}}, 20, false, {{1, 2}, {0, 2}, {0, 1}, {}}},
      {"the entangle lets each hold three", {{-2, 0}, {-1, 0}, {-1.5f, 1}, {1, 3}}, 20, true,
       {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}},
  };
  for (const Case& c : cases) {
    法阵* w = Formation();
    w->连击线范围 = c.range;
    w->地网缠绕 = c.entangle;
    std::vector<法阵桩子弹*> stakes;
    for (eng::Vec2 p : c.at) stakes.push_back(Land(w, p));
    for (size_t i = 0; i < stakes.size(); ++i) {
      EXPECT_EQ(Partners(stakes[i], stakes), c.partners[i]) << c.name << ", stake " << i;
      EXPECT_EQ(stakes[i]->对象(), static_cast<int>(c.partners[i].size())) << c.name << ", stake " << i;
    }
    hero->移除全部武器();
    Frames(1);
  }
}

TEST_F(FormationStakesTest, ALineRunsFromStakeToStakeAndItsHitAreaCoversItOnceStretched) {
  法阵* w = Formation();
  法阵桩子弹* a = Land(w, {-1, -2});
  法阵桩子弹* b = Land(w, {1.5f, 1});
  ASSERT_EQ(w->存在的线子弹.size(), 1u);
  法阵线子弹* line = w->存在的线子弹[0].Get();
  EXPECT_EQ(line->发1.Get(), b) << "laid from the stake that landed";
  EXPECT_EQ(line->发2.Get(), a);
  EXPECT_EQ(line->唯一ID, w->法阵线唯一值);
  EXPECT_NEAR(line->transform().localRotation(),
              Common::朝向目标的角度(a->transform().position(), b->transform().position()), 1e-3);
  auto* box = line->触发范围.Get(line);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->enabled()) << "nothing is hit while it stretches";
  Frames(Sec(w->线连接速度) / 2);
  const float half = line->线.Get(line)->rectTransform()->sizeDelta().y;
  EXPECT_NEAR(half, line->长度 / 2, line->长度 * 0.06f);
  Frames(Sec(w->线连接速度) / 2 + 2);
  // The far end of the line, in the world, is the other stake.
  const eng::Vec2 end = line->transform().TransformPoint({0, line->长度});
  EXPECT_NEAR(end.x, a->transform().position().x, 1e-3);
  EXPECT_NEAR(end.y, a->transform().position().y, 1e-3);
  EXPECT_TRUE(box->enabled());
  EXPECT_FLOAT_EQ(box->size.x, line->线宽);
  EXPECT_FLOAT_EQ(box->size.y, line->长度);
  EXPECT_FLOAT_EQ(box->offset.y, line->长度 / 2);
  EXPECT_TRUE(line->to光点.Get(line)->activeSelf());
}

TEST_F(FormationStakesTest, AVolleyLaysOneStakePerPauseAndItsStakesExpireTogether) {
  法阵* w = Formation(true);
  w->固定一次发射数量 = 3;
  w->呆多久 = 2;
  w->cur冷却 = w->冷却();
  std::vector<long> made;
  std::set<std::string> seen;
  float gap = 0;
  for (int f = 0; f < Sec(2) && made.size() < 3; ++f) {
    Frames(1);
    for (auto* s : Live<法阵桩子弹>(w))
      if (seen.insert(s->唯一ID).second) {
        made.push_back(f);
        gap = s->攻击间隔;
      }
  }
  ASSERT_EQ(made.size(), 3u);
  EXPECT_NEAR(made[1] - made[0], Sec(gap), 1);
  EXPECT_NEAR(made[2] - made[1], Sec(gap), 1);
  EXPECT_TRUE(w->开始冷却);
  Frames(Sec(gap) + 1);
  EXPECT_FALSE(w->开始冷却) << "the volley ends a pause after its last stake";
  EXPECT_EQ(shots.size(), 1u);
  hero->发射子弹 = false;  // no further volley
  // Each landed after its move (速度 seconds) and was linked: a triangle.
  Frames(Sec(0.5f));
  EXPECT_EQ(w->累计的法阵桩.size(), 3u);
  EXPECT_EQ(w->存在的线子弹.size(), 3u);
  // The stay counts from the end of the volley, for all three at once.
  Frames(Sec(2) - Sec(0.5f) - 3);
  EXPECT_EQ(Live<法阵桩子弹>(w).size(), 3u);
  Frames(5);
  EXPECT_EQ(Live<法阵桩子弹>(w).size(), 0u);
  EXPECT_TRUE(w->累计的法阵桩.empty());
  EXPECT_TRUE(w->存在的线子弹.empty());
  hero->发射子弹 = true;
  // A volley of none lays nothing and lets the cooldown run again at once.
  w->固定一次发射数量 = 0;
  w->开始冷却 = false;
  w->cur冷却 = w->冷却();
  const size_t before = shots.size();
  Frames(1);
  EXPECT_EQ(shots.size(), before + 1);
  EXPECT_FALSE(w->开始冷却);
}

TEST_F(FormationStakesTest, AGoingStakeTakesItsLinesAndItsPartnersLinkAnew) {
  法阵* w = Formation();
  // a, b, c in a row: a triangle of lines, every stake full.
  法阵桩子弹* a = Land(w, {-2, 0});
  法阵桩子弹* b = Land(w, {-1, 0});
  法阵桩子弹* c = Land(w, {0, 0});
  ASSERT_EQ(w->存在的线子弹.size(), 3u);
  a->销毁();
  EXPECT_EQ(w->累计的法阵桩.size(), 2u);
  // b and c lose a link each and look for new ones, but are joined already.
  ASSERT_EQ(w->存在的线子弹.size(), 1u);
  EXPECT_TRUE(b->连着(c));
  EXPECT_EQ(b->对象(), 1);
  EXPECT_EQ(c->对象(), 1);
  // A new stake takes both; one farther off then finds every stake full.
  法阵桩子弹* d = Land(w, {-0.5f, 1});
  EXPECT_EQ(d->对象(), 2);
  法阵桩子弹* e = Land(w, {3, 0});
  EXPECT_EQ(e->对象(), 0);
  // When c goes, d (staying long) links anew to e; b, staying no longer
  // than its struggle time, does not.
  b->呆多久 = 0.5f;
  c->销毁();
  EXPECT_TRUE(d->连着(e));
  EXPECT_FALSE(b->连着(e));
  EXPECT_EQ(b->对象(), 1);
  for (const auto& r : w->存在的线子弹) EXPECT_FALSE(r->连到(c->唯一ID));
}

TEST_F(FormationStakesTest, WithNoRoomLeftTheHundredthTryIsTakenAndTheErrorLogged) {
  法阵* w = Formation();
  Land(w, {0, 0});
  w->保持距离 = 1000;
  w->Rect子弹范围 = eng::Ref<eng::RectTransform>(w->子弹范围->gameObject()->GetComponent<eng::RectTransform>());
  eng::LogCapture log;
  int left = w->随机20次;
  int tries = 0;
  std::optional<eng::Vec2> p;
  while (!p) {
    p = w->找一次坐标(left);
    ++tries;
  }
  EXPECT_EQ(tries, 100);
  EXPECT_TRUE(log.Contains("寻找20次没有找到只能如此"));
  // With room, the first try is taken.
  w->保持距离 = 0;
  left = w->随机20次;
  EXPECT_TRUE(w->找一次坐标(left).has_value());
  EXPECT_EQ(left, 99);
}

TEST_F(FormationStakesTest, ARedLineRampsItsDamageUpToItsCapAndStopsPastItsTargetLimit) {
  龙头* head = Dragon({100000000, 100000000});
  法阵* w = Formation();
  w->添加词条(Affix(2000006, 50, 0, 3));
  Land(w, {-1, 0});
  Land(w, {1, 0});
  法阵线子弹* line = w->存在的线子弹.at(0).Get();
  EXPECT_EQ(line->gameObject()->name(), "武器/法阵/法阵线红");
  EXPECT_TRUE(line->可叠加);
  line->原始攻击 = line->攻击 = 100;
  车厢* car = head->龙龙车厢.at(0);
  std::vector<int> dealt;
  for (int i = 0; i < 6; ++i) {
    const int before = w->累计伤害;
    line->子弹打中我(car->All小怪.at(0), car);
    dealt.push_back(w->累计伤害 - before);
  }
  EXPECT_EQ(dealt, (std::vector<int>{100, 150, 200, 250, 250, 250}));
  // Past 攻击目标上限 targets in its own hit table it deals nothing more.
  for (int i = 0; i <= line->攻击目标上限; ++i) line->多重攻击冷却.设("t" + std::to_string(i), 1.f);
  const int before = w->累计伤害;
  line->子弹打中我(car->All小怪.at(0), car);
  EXPECT_EQ(w->累计伤害, before);
}

TEST_F(FormationStakesTest, ALineEntanglesOneCarriageADragonAtATime) {
  龙头* one = Dragon({100000000, 100000000});
  龙头* two = Dragon({100000000});
  法阵* w = Formation();
  w->添加词条(Affix(2000010, 10000, 200, 0));
  Land(w, {-1, 0});
  Land(w, {1, 0});
  法阵线子弹* line = w->存在的线子弹.at(0).Get();
  struct Case {
    车厢* car;
    size_t holds;
  };
  const Case cases[] = {
      {one->龙龙车厢.at(0), 1},
      {one->龙龙车厢.at(1), 1},  // its dragon is held already
      {two->龙龙车厢.at(0), 2},  // another dragon can be held at the same time
  };
  for (const Case& c : cases) {
    line->子弹打中我(c.car->All小怪.at(0), c.car);
    EXPECT_EQ(one->检查Buff("地网紧固").size() + two->检查Buff("地网紧固").size(), c.holds);
  }
  auto held = one->龙龙车厢.at(0)->检查Buff<紧固Buff>();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_FLOAT_EQ(held[0]->击退时间, 2);
  EXPECT_FLOAT_EQ(held[0]->紧固冷却时间, line->地网缠绕冷却时间);
}

TEST_F(FormationStakesTest, ALaidLineHurtsACarriageCrossingItThroughTheTriggerStep) {
  龙头* head = Dragon({100000000});
  小怪列车* seg = Segment(head);
  ASSERT_NE(seg, nullptr);
  法阵* w = Formation();
  const eng::Vec2 p = seg->transform().position();
  Land(w, p + eng::Vec2{-1, 0});
  Land(w, p + eng::Vec2{1, 0});
  车厢* car = seg->车厢归属;
  const int hp = car->cur生命;
  Frames(Sec(w->线连接速度) + 3);
  EXPECT_LT(car->cur生命, hp);
  const int once = hp - car->cur生命;
  法阵线子弹* line = w->存在的线子弹.at(0).Get();
  Frames(Sec(line->攻击间隔) + 1);
  EXPECT_GE(hp - car->cur生命, 2 * once) << "hit again each 攻击间隔";
}

// A field whose weapon left play goes back to the pool and hurts no more.
TEST_F(FormationStakesTest, StakesAndLinesGoWhenTheirWeaponLeavesPlay) {
  struct Case {
    const char* name;
    std::function<void(战场管理*, Player*, 法阵*)> leave;
  };
  const Case cases[] = {
      {"disarmed", [](战场管理*, Player*, 法阵* w) { w->解除武器(); }},
      {"sealed for a while", [](战场管理* b, Player*, 法阵* w) { b->封印武器[w] = 3; }},
      {"sealed for good", [](战场管理* b, Player*, 法阵* w) { b->封印武器[w] = -1; }},
      {"its hero fell", [](战场管理*, Player* h, 法阵*) { h->主角死亡(); }},
      {"the level changed", [](战场管理*, Player* h, 法阵*) { h->重生(); }},
  };
  // The hero holds the battle's seals once it has fired a frame.
  hero->发射子弹 = true;
  Frames(1);
  hero->发射子弹 = false;
  ASSERT_EQ(hero->封印武器, &battle->封印武器);
  for (const Case& c : cases) {
    hero->死亡状态 = false;
    battle->封印武器.clear();
    龙头* head = Dragon({100000000});
    小怪列车* seg = Segment(head);
    ASSERT_NE(seg, nullptr);
    法阵* w = Formation();
    const eng::Vec2 p = seg->transform().position();
    法阵桩子弹* a = Land(w, p + eng::Vec2{-1, 0});
    法阵桩子弹* b = Land(w, p + eng::Vec2{1, 0});
    法阵线子弹* line = w->存在的线子弹.at(0).Get();
    Frames(Sec(w->线连接速度) + 2);
    c.leave(battle, hero, w);
    Frames(1);
    EXPECT_TRUE(a->已经销毁 && b->已经销毁) << c.name;
    EXPECT_TRUE(line->已经销毁) << c.name;
    EXPECT_FALSE(line->gameObject()->activeSelf()) << c.name << ": back in the pool";
    车厢* car = seg->车厢归属;
    const int hp = car->cur生命;
    Frames(Sec(1));
    EXPECT_EQ(car->cur生命, hp) << c.name;
    hero->移除全部武器();
  }
  // A weapon destroyed with its stakes out: they go too.
  auto made = 武器工厂::创建(20000);
  auto* w = dynamic_cast<法阵*>(made.get());
  ASSERT_NE(w, nullptr);
  hero->死亡状态 = false;
  w->Init(hero, 20000);
  法阵桩子弹* a = Land(w, {-1, 0});
  法阵桩子弹* b = Land(w, {1, 0});
  法阵线子弹* line = w->存在的线子弹.at(0).Get();
  made.reset();
  Frames(1);
  EXPECT_TRUE(a->已经销毁 && b->已经销毁 && line->已经销毁);
}

}  // namespace
