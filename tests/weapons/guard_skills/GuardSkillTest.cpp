/*
 * Checks the hero's three active skills, 冻结, 击退 and 全屏伤害, from their creation in 准备战斗 to their
 * effect on heads, carriages and the time scale. The ad service and the battle HUD are replaced
 * through seams by small recorders, so a test decides how an ad ends and when its answer arrives.
 * A skill is either started through 动画执行, which may ask for an ad first, or run at once with 执行.
 * Tests that need known numbers put their own 参数 into the skill before running it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buff/减速buff.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/广告接口.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/weapon/保安武器.h"
#include "config/misc_tables/保安技能配置.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/guard_skills/保安冻结子弹.h"
#include "weapons/guard_skills/冻结.h"
#include "weapons/guard_skills/全屏伤害子弹.h"

namespace {

// The rewarded-ad service as a test answers it: the outcome it is told,
// kept until the test lets it go when 稍后 is set.
struct AdStandIn : 广告接口 {
  bool answer = false;
  bool 稍后 = false;
  int asked = 0;
  std::string purpose;
  广告时效 scope = 广告时效::一次性;
  bool tickets = false;
  // Filled only when 稍后 is set. The test calls it itself to deliver the answer late.
  std::function<void(bool)> pending;
  void 播放广告(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效, bool 可以用券) override {
    // Counted before the answer, so a postponed request counts as well.
    ++asked;
    purpose = 目的;
    scope = 时效;
    tickets = 可以用券;
    if (稍后) {
      pending = std::move(结果);
    } else if (结果) {
      // Answers within the call, so the caller has its result before 播放广告 returns. An empty
      // callback is skipped.
      结果(answer);
    }
  }
};

// Counts the calls that set up the skill buttons and keeps the last value passed.
struct SkillHud : 战场Ui接口 {
  int setups = 0;
  bool last = false;
  bool 打开() override { return true; }
  void SetUp系统技能(bool set) override {
    ++setups;
    last = set;
  }
};

class GuardSkillTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    // The base fixture has to come first, because the hero used below is set up there.
    test::FamilyTest::SetUp();
    ad_ = eng::Seam<广告接口>::Install(std::make_unique<AdStandIn>());
    ad = static_cast<AdStandIn*>(&eng::Seam<广告接口>::Get());
    hero->Set生命值(100);
  }
  // The hero's prepared skill of that class.
  保安武器* Skill(const std::string& name) {
    // The battle is prepared only if the hero has no skills yet, so later calls in a test return
    // the same objects. An unknown name gives null.
    if (hero->主动技能.empty()) {
      hero->准备战斗(1000);
      // Only the skills act: the starting pistol stays silent.
      hero->移除全部武器();
    }
    for (保安武器* s : hero->主动技能)
      if (s->技能名() == name) return s;
    return nullptr;
  }
  static void Param(保安武器* s, float v) {
    // Works on a copy of the row and points only this skill at it, so the row it had before keeps
    // its value for other holders.
    auto row = std::make_shared<保安技能Data>(*s->技能Data);
    row->参数 = v;
    s->技能Data = row;
  }
  float Scale() const { return eng::Context::Current().time().timeScale(); }

  AdStandIn* ad = nullptr;
  eng::Seam<广告接口>::Registration ad_;
};

TEST_F(GuardSkillTest, ThePreparationBuildsTheThreeSkillsAndTheHudButtons) {
  auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<SkillHud>());
  auto* h = static_cast<SkillHud*>(&eng::Seam<战场Ui接口>::Get());
  hero->准备战斗(1000);
  std::vector<std::string> names;
  for (保安武器* s : hero->主动技能) {
    names.push_back(s->技能名());
    EXPECT_EQ(s->主人, hero);
    EXPECT_TRUE(s->武器状态);
    EXPECT_EQ(s->ID, 武器枚举::无);
    EXPECT_TRUE(s->子弹层级);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"冻结", "击退", "全屏伤害"}));
  EXPECT_EQ(h->setups, 1);
  EXPECT_TRUE(h->last);
  for (Base武器* w : hero->装备的武器)
    for (保安武器* s : hero->主动技能) EXPECT_NE(w, static_cast<Base武器*>(s)) << "skills are never ticked";
  // A second preparation disarms the old skills and builds new ones.
  保安武器* old = hero->主动技能.front();
  hero->准备战斗(1000);
  // The old skill is read after the rebuild, so a replaced skill has to stay allocated beyond
  // 准备战斗.
  EXPECT_FALSE(old->武器状态);
  EXPECT_EQ(hero->主动技能.size(), 3u);
  EXPECT_NE(hero->主动技能.front(), old);
}

TEST_F(GuardSkillTest, APaidUseRunsOnlyAfterAWatchedAdAndAFreeUseAnswersBeforeTheEvent) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000), test::CarRow(1000000)}, 3);
  // Far enough from 0 for both pushes of 50 in the cases below, 300 to 250 to 200, so each one
  // shows in full.
  h->龙头Index = 300;
  保安武器* kb = Skill("击退");
  ASSERT_NE(kb, nullptr);
  Param(kb, 50);
  struct Case {
    bool free, watched;
    int asked;
    bool ran;
  };
  std::vector<std::string> order;
  // The event and the callback write into one list, which is how their order can be compared.
  M0::MyEvent::Instance().AddEvent<std::string>(M0::EventKey_广告行为成功不仅仅广告.文本(), this,
                                                [&order](const std::string& p) { order.push_back("event " + p); });
  // In turn: an ad not watched to the end, a watched ad, and a free use, which must not ask for an
  // ad at all.
  for (const Case c : {Case{false, false, 1, false}, Case{false, true, 1, true}, Case{true, false, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.free << c.watched);
    ad->asked = 0;
    ad->answer = c.watched;
    const float before = h->龙头Index;
    order.clear();
    // Stays empty until the callback runs, which tells no answer apart from the answer false.
    std::optional<bool> got;
    kb->动画执行([&](bool ok) {
      got = ok;
      order.push_back("call");
    }, c.free);
    EXPECT_EQ(ad->asked, c.asked);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.free || c.watched);
    EXPECT_EQ(h->龙头Index < before, c.ran);
    // The ad's fields are compared only for paid uses. After a free one they still hold the values
    // of the case before.
    if (c.free) {
      EXPECT_EQ(order, (std::vector<std::string>{"call", "event 保安技能击退"}));
    } else {
      EXPECT_EQ(ad->purpose, "保安技能击退");
      EXPECT_EQ(ad->scope, 广告时效::一局游戏);
      EXPECT_TRUE(ad->tickets);
    }
  }
}

TEST_F(GuardSkillTest, TheHeroUsesASkillByIndexThroughAnAd) {
  hero->准备战斗(1000);
  ad->answer = false;
  std::optional<bool> got;
  // With three skills the valid indexes are 0 to 2, so 3 is the first one past the end. The
  // callback must not run either.
  hero->执行主动技能(3, [&](bool ok) { got = ok; });
  EXPECT_FALSE(got.has_value()) << "no skill 3: nothing";
  EXPECT_EQ(ad->asked, 0);
  hero->执行主动技能(0, [&](bool ok) { got = ok; });
  EXPECT_EQ(ad->asked, 1);
  EXPECT_EQ(ad->purpose, "保安技能冻结");
  EXPECT_EQ(got, std::optional<bool>(false));
}

TEST_F(GuardSkillTest, AnAdAnsweringAfterTheSkillWasRebuiltRunsNothing) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  h->龙头Index = 300;
  保安武器* kb = Skill("击退");
  ad->稍后 = true;
  std::optional<bool> got;
  kb->动画执行([&](bool ok) { got = ok; }, false);
  // Replaces the skills between the request and its answer. The caller still hears true, but the
  // disarmed skill must not push the head.
  hero->准备战斗(1000);
  // Read after the rebuild, so the comparison covers only what the late answer does.
  const float before = h->龙头Index;
  ad->pending(true);
  EXPECT_EQ(got, std::optional<bool>(true));
  EXPECT_EQ(h->龙头Index, before);
}

TEST_F(GuardSkillTest, TheKnockBackPushesEveryHeadBackNoFurtherThanTheStart) {
  龙头* far = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  龙头* near = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  far->龙头Index = 400;
  near->龙头Index = 20;
  保安武器* kb = Skill("击退");
  // The fraction is dropped, so the push is 50: 400 becomes 350, while 20 would become -30 and is
  // held at 0.
  Param(kb, 50.9f);
  kb->执行();
  EXPECT_FLOAT_EQ(far->龙头Index, 350);
  EXPECT_FLOAT_EQ(near->龙头Index, 0);
}

TEST_F(GuardSkillTest, TheFreezeSlowsHeadsByTheirDistanceAndFreezesTheDragons) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  保安武器* fr = Skill("冻结");
  Param(fr, 2);
  fr->执行();
  EXPECT_TRUE(b->龙减速);
  auto slows = h->检查Buff<减速buff>();
  ASSERT_EQ(slows.size(), 1u);
  EXPECT_EQ(slows[0]->buff名, "保安冻结减速");
  EXPECT_FLOAT_EQ(slows[0]->减速时间, 2);
  // The strength over the distance: 0.9 at the hero, 0.1 at the far corner and beyond.
  auto* bullet = fr->创建并初始化子弹<保安冻结子弹>(冻结::Get子弹路径(), false);
  ASSERT_NE(bullet, nullptr);
  ASSERT_GT(bullet->屏幕最远距离, 0);
  EXPECT_FLOAT_EQ(bullet->强度(0), 0.9f);
  // The strength falls in a straight line from 0.9 to 0.1 over the farthest distance, so halfway
  // it is 0.9 - 0.4 = 0.5. Beyond that distance it stays at 0.1.
  EXPECT_NEAR(bullet->强度(bullet->屏幕最远距离 / 2), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(bullet->强度(bullet->屏幕最远距离 * 3), 0.1f);
  // The distance counts from the head's image if it has one, otherwise from the head itself, and
  // the expected strength has to use the same point.
  eng::Image* look = h->龙头形象.Get(h);
  const eng::Vec2 at = look ? look->transform().position() : h->transform().position();
  EXPECT_NEAR(slows[0]->减速幅度, bullet->强度((at - hero->transform().position()).Length()), 1e-4);
  // It keeps its template speed and flies on.
  EXPECT_GT(bullet->速度, 0);
  Frames(2);
  EXPECT_EQ(b->龙减速, true);
  // The freeze lasts 2 s, 120 frames, and 132 have run by the end of this step.
  Frames(130);
  EXPECT_FALSE(b->龙减速) << "the dragon freeze ends after 参数 seconds";
}

TEST_F(GuardSkillTest, ThePalmStopsTimeThenHitsTheSnapshotOnceAndLetsTimeRun) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000), test::CarRow(1000000), test::CarRow(1000000)}, 3);
  保安武器* palm = Skill("全屏伤害");
  // The damage is cut to an integer, so each carriage hit loses 77.
  Param(palm, 77.8f);
  palm->执行();
  ASSERT_EQ(palm->基类流落在外.size(), 1u);
  auto* bullet = dynamic_cast<全屏伤害子弹*>(palm->基类流落在外[0].Get());
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(Scale(), 0) << "time stops under 如来神掌";
  EXPECT_EQ(bullet->all车厢.size(), 3u);
  // The second carriage is reused meanwhile (a new id): skipped in its turn.
  车厢* gone = h->龙龙车厢.at(1);
  const int hp1 = gone->cur生命;
  const int hp0 = h->龙龙车厢.at(0)->cur生命, hp2 = h->龙龙车厢.at(2)->cur生命;
  // The carriage object stays in place and only its id changes. Its unchanged life below therefore
  // shows that the hit compares ids and not just pointers.
  gone->唯一ID = "换了";
  Frames(30);
  EXPECT_EQ(Scale(), 0) << "still within the delay of real time";
  EXPECT_EQ(h->龙龙车厢.at(0)->cur生命, hp0);
  Frames(40);
  // Time returns to the battle's own speed factor, which need not be 1.
  EXPECT_EQ(Scale(), b->游戏倍数);
  Frames(60);
  EXPECT_EQ(h->龙龙车厢.at(0)->cur生命, hp0 - 77);
  EXPECT_EQ(h->龙龙车厢.at(2)->cur生命, hp2 - 77);
  EXPECT_EQ(gone->cur生命, hp1);
  Frames(120);
  EXPECT_TRUE(bullet->已经销毁) << "back to the pool once animated and done";
}

TEST_F(GuardSkillTest, ThePalmReleasesItsPauseOnEveryWayOut) {
  struct Case {
    const char* how;
    bool otherKey;
  };
  for (const Case c : {Case{"recycled", false}, Case{"destroyed", false}, Case{"other key", true}}) {
    SCOPED_TRACE(c.how);
    保安武器* palm = Skill("全屏伤害");
    // Pauses are held per key, and time runs again only when no key holds it at 0. This second
    // holder must outlast the palm's own release.
    if (c.otherKey) M0::Boot::Instance()->SetTime0("设置", 0);
    palm->执行();
    // The same skill serves all three cases, so the newest bullet is the last in its list.
    auto* bullet = dynamic_cast<全屏伤害子弹*>(palm->基类流落在外.back().Get());
    ASSERT_NE(bullet, nullptr);
    ASSERT_TRUE(bullet->暂停中());
    if (std::string(c.how) == "recycled") bullet->销毁();
    if (std::string(c.how) == "destroyed") eng::Destroy(bullet->gameObject());
    // Recycling and destroying must release the pause by the next frame. The third case waits 70
    // frames for the palm's delay to run out by itself.
    Frames(c.otherKey ? 70 : 1);
    if (c.otherKey) {
      EXPECT_EQ(Scale(), 0) << "another screen still holds time";
      EXPECT_FALSE(bullet->暂停中());
      M0::Boot::Instance()->SetTime0("设置", 1);
    }
    EXPECT_EQ(Scale(), b->游戏倍数);
  }
}

}  // namespace
