/*
 * Checks the bullet that glides down with three affix choices when a chest carriage is broken. The
 * chest makes the heads' 副本1好子弹 skill launch a 龙的好子弹, whose 词条子弹 choices draw in turn from one
 * shrinking pool of affix rows. The choice the hero touches teaches its affix and ends the whole
 * bullet; untouched, it ends at the bottom of its layer. Launched makes a bullet without a chest,
 * so a test can run the draw itself. The battle's 学习词条次数 holds how often each affix was learned,
 * and later draws read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/副本1好子弹.h"
#include "battle/enemy/词条子弹.h"
#include "battle/enemy/龙的好子弹.h"
#include "battle/weapon/子弹调度.h"
#include "config/dragon_tables/龙配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

constexpr const char* k好子弹 = "武器/龙/龙的好子弹";

// An affix row: id (weapon × 100 + k), owner, learn limit, filler.
std::shared_ptr<武器词条Data> Affix(int id, int owner, int times = 1, bool filler = false) {
  auto r = std::make_shared<武器词条Data>();
  // With weapon 1000, id 100000 is k = 0 and 100001 is k = 1. In the draws below, k = 0 brings in
  // a weapon the hero lacks, and the others upgrade one it holds.
  r->Id = id;
  r->专属武器ID = owner;
  r->可学习次数 = times;
  r->补充词条 = filler ? 1 : 0;
  r->词条类型 = "伤害";
  return r;
}

std::set<int> Ids(const std::vector<std::shared_ptr<武器词条Data>>& rows) {
  std::set<int> out;
  for (const auto& r : rows) out.insert(r->Id);
  return out;
}

class GoodBulletTest : public test::WeaponTest {
 protected:
  // A standing dragon whose row lists the good bullet as its skill.
  龙头* GoodDragon(std::vector<std::shared_ptr<龙车厢Data>> rows) {
    龙头* h = test::LaidOutHead(battle, std::move(rows), 2, 2, Line(3000));
    h->开始移动 = false;
    // The row's skills are replaced by this one, so a skill roll has nothing else to pick.
    h->龙配置->龙技能 = {200};
    return h;
  }
  static 副本1好子弹* GoodSkill(龙头* h) {
    for (Base武器* w : h->装备的武器)
      if (auto* g = dynamic_cast<副本1好子弹*>(w)) return g;
    // Null means that the head has not equipped the skill yet; Live accepts that null.
    return nullptr;
  }
  static std::vector<龙的好子弹*> Live(Base武器* w) {
    std::vector<龙的好子弹*> out;
    // A head without the skill counts as having no bullets, which is what the battle type that
    // launches nothing relies on.
    if (!w) return out;
    for (const auto& r : w->基类流落在外)
      if (auto* b = dynamic_cast<龙的好子弹*>(r.Get()); b && !b->已经销毁) out.push_back(b);
    return out;
  }
  static std::vector<词条子弹*> Choices(龙的好子弹* g) {
    std::vector<词条子弹*> out;
    for (auto& r : g->左子弹)
      if (词条子弹* c = r.Get(g)) out.push_back(c);
    return out;
  }
  // One good bullet of a good-bullet skill on a standing dragon, its pool
  // not drawn yet.
  龙的好子弹* Launched() {
    龙头* h = GoodDragon({CarRow(500)});
    skill = std::make_unique<副本1好子弹>();
    skill->Init龙的子弹(h, 200);
    skill->执行(k好子弹);
    return skill->创建并初始化子弹<龙的好子弹>(k好子弹, false);
  }
  // The hero holds weapons of these ids (the base class: the families live
  // in a later layer).
  void HeroHolds(std::vector<int> ids) {
    for (int id : ids) {
      held.push_back(Weapon(id));
      // The hero gets a bare pointer while held owns the weapon. Taking weapons off the hero
      // therefore leaves them alive until the fixture goes.
      hero->装备的武器.push_back(held.back().get());
    }
  }
  static bool Learned(Base武器* w, int id) {
    return std::find(w->已学习词条.begin(), w->已学习词条.end(), id) != w->已学习词条.end();
  }
  std::unique_ptr<副本1好子弹> skill;
  std::vector<std::unique_ptr<Base武器>> held;
};

TEST_F(GoodBulletTest, AChestOnTheFirstDungeonSendsDownEveryHeadsGoodBulletAndNowhereElse) {
  struct Case {
    战场类型 kind;
    size_t bullets;  // per head
  } cases[] = {{战场类型::副本1, 1}, {战场类型::以下克上, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    battle = Battle(c.kind);
    // The hero belongs to the battle, so it is read again after each new battle; the old pointer
    // would refer to the previous one.
    hero = battle->主角.Get(battle);
    // Holding weapon 50 makes its upgrades available to the draw, which the check on 专属武器ID below
    // needs.
    HeroHolds({50});
    eng::LogCapture log;
    龙头* a = GoodDragon({CarRow(50, "高级宝箱"), CarRow(500)});
    // This head has no chest of its own. Its bullet shows that breaking a chest on one train
    // reaches the others too.
    龙头* b = GoodDragon({CarRow(500)});
    Frames(1);
    // The damage equals the chest's 50 hit points, so one hit breaks it.
    a->龙龙车厢[0]->受伤(nullptr, 50, false, true, false, 0);
    EXPECT_FALSE(log.ContainsSubstring("没注册武器"));
    for (龙头* h : {a, b}) {
      const std::vector<龙的好子弹*> live = Live(GoodSkill(h));
      ASSERT_EQ(live.size(), c.bullets);
      if (live.empty()) continue;
      // It starts at the top middle of the interface layer, above the hero.
      const auto corners = live[0]->我的武器->子弹层级->gameObject()->GetComponent<eng::RectTransform>()->GetWorldCorners();
      // Corners 1 and 2 are the top left and top right, so the mean of their x is the middle of
      // the top edge.
      EXPECT_NEAR(live[0]->transform().position().x, (corners[1].x + corners[2].x) / 2, 1e-3);
      EXPECT_NEAR(live[0]->transform().position().y, corners[1].y, 1e-3);
      // Its choices show the dungeon pistol's affixes.
      const std::vector<词条子弹*> choices = Choices(live[0]);
      ASSERT_EQ(choices.size(), 3u);
      for (词条子弹* ch : choices) {
        ASSERT_NE(ch->cur词条, nullptr);
        EXPECT_EQ(ch->cur词条->专属武器ID, 50) << ch->cur词条->Id;
        EXPECT_FALSE(ch->词条说明.Get(ch)->词条ID.empty());
      }
    }
  }
}

TEST_F(GoodBulletTest, ARollOfTheGoodBulletOnlyEquipsItAndTheChestReusesIt) {
  battle = Battle(战场类型::副本1);
  hero = battle->主角.Get(battle);
  HeroHolds({50});
  // Forces the skill roll that a hit on the dragon makes, so the outcome does not hang on chance.
  battle->测试必定触发技能 = true;
  龙头* h = GoodDragon({CarRow(50, "高级宝箱"), CarRow(500)});
  h->技能参数 = h->龙配置->Get随机参数();
  ASSERT_FALSE(h->技能参数.empty()) << "dragon rows list skill 200";
  h->实际扣血(10, nullptr);
  副本1好子弹* w = GoodSkill(h);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->参数路径, k好子弹);
  EXPECT_TRUE(Live(w).empty()) << "a roll fires nothing";
  h->龙龙车厢[0]->受伤(nullptr, 50, false, true, false, 0);
  // Still one weapon: the chest fired through the skill that the roll had equipped instead of
  // adding a second.
  EXPECT_EQ(h->装备的武器.size(), 1u);
  EXPECT_EQ(Live(w).size(), 1u);
}

TEST_F(GoodBulletTest, EachChoiceDrawsFromWhatTheOnesBeforeLeft) {
  // The returned bullet is not kept. Each case finds it again through the skill's list and draws
  // anew on the same three choices.
  Launched();
  // In the first case both weapons are held, so the k = 0 rows 100000 and 110000 drop out; the two
  // upgrades go to the first two choices in either order and the third stays empty. In the last
  // case 100001 has used up its limit of 2, while the filler 100002 is still offered although it
  // was learned as often as its limit of 1.
  struct Case {
    const char* what;
    宝箱类型 chest;
    std::vector<int> held;
    std::map<int, int> learned;
    std::vector<std::shared_ptr<武器词条Data>> pool;
    std::vector<std::set<int>> expect;  // per choice: the ids it may carry ({} none)
  } cases[] = {
      {"advanced chest, every weapon held: upgrades",
       宝箱类型::高级宝箱,
       {1000, 1100},
       {},
       {Affix(100000, 1000), Affix(110000, 1100), Affix(100001, 1000), Affix(110001, 1100)},
       {{100001, 110001}, {100001, 110001}, {}}},
      {"advanced chest: new weapons first",
       宝箱类型::高级宝箱,
       {1000},
       {},
       {Affix(100001, 1000), Affix(110000, 1100), Affix(120000, 1200)},
       {{110000, 120000}, {110000, 120000}, {100001}}},
      {"another chest: upgrades only, then fillers",
       宝箱类型::初级宝箱,
       {1000},
       {},
       {Affix(110000, 1100), Affix(100001, 1000), Affix(100002, 1000, 1, true)},
       {{100001, 100002}, {100001, 100002}, {}}},
      {"learned up to its limit: only the filler",
       宝箱类型::初级宝箱,
       {1000},
       {{100001, 2}, {100002, 1}},
       {Affix(100001, 1000, 2), Affix(100002, 1000, 1, true)},
       {{100002}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->移除全部武器();
    HeroHolds(c.held);
    battle->学习词条次数 = c.learned;
    // One copy per case, shared by the three choices: 随机词条 removes what it draws, and the next
    // choice has to see the smaller pool.
    std::vector<std::shared_ptr<武器词条Data>> all = c.pool;
    std::set<int> taken;
    auto* g = dynamic_cast<龙的好子弹*>(skill->基类流落在外.front().Get());
    ASSERT_NE(g, nullptr);
    const std::vector<词条子弹*> choices = Choices(g);
    ASSERT_EQ(choices.size(), c.expect.size());
    for (size_t k = 0; k < choices.size(); ++k) {
      choices[k]->随机词条(c.chest, all);
      EXPECT_EQ(choices[k]->穿透, 9999);
      EXPECT_FALSE(choices[k]->禁止触发);
      if (c.expect[k].empty()) {
        EXPECT_EQ(choices[k]->cur词条, nullptr) << k;
        EXPECT_TRUE(choices[k]->词条说明.Get(choices[k])->词条ID.empty()) << "shows nothing";
        continue;
      }
      ASSERT_NE(choices[k]->cur词条, nullptr) << k;
      const int id = choices[k]->cur词条->Id;
      // The draw is random, so a set of allowed ids is checked; taken then makes sure that two
      // choices do not carry the same one.
      EXPECT_TRUE(c.expect[k].count(id)) << k << ": " << id;
      EXPECT_FALSE(taken.count(id)) << "drawn twice";
      taken.insert(id);
    }
    for (int id : taken) EXPECT_FALSE(Ids(all).count(id)) << "taken out of the pool";
  }
}

TEST_F(GoodBulletTest, TheHeroTakesTheChoiceItTouchesAndTheWholeBulletGoes) {
  HeroHolds({50});
  龙的好子弹* g = Launched();
  ASSERT_NE(g, nullptr);
  g->处理宝箱(宝箱类型::高级宝箱);
  const std::vector<词条子弹*> choices = Choices(g);
  ASSERT_EQ(choices.size(), 3u);
  // The glide brings the middle choice down onto the hero.
  const float hx = hero->transform().position().x;
  // The middle choice is found as the one whose x is nearest the hero's, without relying on the
  // order of the list.
  词条子弹* touched = *std::min_element(choices.begin(), choices.end(), [hx](词条子弹* a, 词条子弹* b) {
    return std::abs(a->transform().position().x - hx) < std::abs(b->transform().position().x - hx);
  });
  ASSERT_NE(touched->cur词条, nullptr);
  const int id = touched->cur词条->Id;
  const int owner = touched->cur词条->专属武器ID;
  int frames = 0;
  while (!g->已经销毁 && frames < 60 * 10) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(g->已经销毁);
  // 移动时间 × 60 is the number of frames of a full glide, so a smaller count means that the touch
  // ended it.
  EXPECT_LT(static_cast<float>(frames), g->移动时间 * 60.f) << "ended on the hero, before the bottom";
  EXPECT_FALSE(g->gameObject()->activeSelf());
  EXPECT_EQ(battle->学习词条次数[id], 1);
  size_t learned = 0;
  for (词条子弹* c : choices) {
    EXPECT_TRUE(c->禁止触发);
    if (c->cur词条 && c != touched) {
      // Uses count because [] would add the missing id with a 0 to the very map being checked.
      EXPECT_EQ(battle->学习词条次数.count(c->cur词条->Id), 0u) << "taught nothing";
    }
  }
  for (const auto& [k, n] : battle->学习词条次数) learned += static_cast<size_t>(n);
  // The sum over all ids is 1, so exactly one affix was learned, once.
  EXPECT_EQ(learned, 1u);
  ASSERT_EQ(owner, 50) << "the middle choice upgrades the held pistol";
  EXPECT_TRUE(Learned(held.front().get(), id)) << "the hero learned it";
  // A second touch in the same flight does nothing.
  touched->子弹打中我(hero);
  EXPECT_EQ(battle->学习词条次数[id], 1);
}

TEST_F(GoodBulletTest, UntouchedItGlidesToTheBottomOfItsLayer) {
  // An inactive hero cannot be touched, which leaves the bottom edge as the one thing that ends
  // the bullet.
  hero->gameObject()->SetActive(false);
  龙的好子弹* g = Launched();
  ASSERT_NE(g, nullptr);
  const auto corners = g->我的武器->子弹层级->gameObject()->GetComponent<eng::RectTransform>()->GetWorldCorners();
  // Stops two frames short of the full glide and then runs four more, so the end must fall inside
  // that window. A glide of 8 s would be checked at frames 478 and 482.
  Frames(static_cast<int>(g->移动时间 * 60.f) - 2);
  EXPECT_FALSE(g->已经销毁);
  EXPECT_LT(g->transform().position().y, corners[1].y);
  Frames(4);
  EXPECT_TRUE(g->已经销毁);
  // The position can still be read because an ended bullet goes back to the pool instead of being
  // destroyed.
  EXPECT_NEAR(g->transform().position().y, corners[0].y, 1e-3);
  // Reused from the pool, it starts at the top again.
  auto* again = skill->创建并初始化子弹<龙的好子弹>(k好子弹, false);
  ASSERT_EQ(again, g);
  Frames(1);
  // One frame of gliding covers little ground, so the bullet must be within half a unit of the
  // top; one resuming from its old place would be at the bottom.
  EXPECT_GT(again->transform().position().y, corners[1].y - 0.5f);
}

TEST_F(GoodBulletTest, AChoiceWithoutAnAffixIsLoggedAndStillEndsTheBullet) {
  龙的好子弹* g = Launched();
  ASSERT_NE(g, nullptr);
  std::vector<std::shared_ptr<武器词条Data>> none;
  const std::vector<词条子弹*> choices = Choices(g);
  for (词条子弹* c : choices) c->随机词条(宝箱类型::初级宝箱, none);
  // Capturing starts after the empty draws, so the message found must come from the touch.
  eng::LogCapture log;
  choices[0]->子弹打中我(hero);
  EXPECT_TRUE(log.Contains("没有足够词条False"));
  EXPECT_TRUE(g->已经销毁);
  EXPECT_TRUE(battle->学习词条次数.empty());
}

}  // namespace
