/*
 * Checks a weapon that fires a fan of beams which grow, stay on the hero for a set time and vanish
 * before the next volley. Single volleys are called by hand with the hero's own firing off; the
 * timing case lets the hero fire and counts frames instead. Affixes change factors on the weapon,
 * and a beam takes them over when it is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/副本脉冲波.h"
#include "weapons/families2/脉冲波.h"
#include "weapons/families2/脉冲波子弹.h"

namespace {

class PulseWaveTest : public test::FamilyTest {
 protected:
  脉冲波* Pulse() {
    auto* w = Weapon<脉冲波>(23000);
    EXPECT_NE(w, nullptr);
    return w;
  }
};

TEST_F(PulseWaveTest, AVolleyFansItsBeamsAroundTheHerosFacing) {
  struct Case {
    int beams;
    std::vector<float> angles;
  };
  // Neighbouring beams are 15 degrees apart and the fan is centred on 0, so two beams lie at -7.5
  // and 7.5 and three at -15, 0 and 15.
  const Case cases[] = {{1, {0}}, {2, {-7.5f, 7.5f}}, {3, {-15, 0, 15}}};
  for (const Case& c : cases) {
    脉冲波* w = Pulse();
    hero->发射子弹 = false;
    w->开局2把剑(c.beams);
    std::vector<float> got;
    for (脉冲波子弹* s : Live<脉冲波子弹>(w)) {
      float a = s->transform().localRotation();
      // A rotation may be reported as 0 to 360; 352.5 is brought back to -7.5 before comparing.
      got.push_back(a > 180 ? a - 360 : a);
    }
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.angles.size()) << c.beams;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 0.01f) << c.beams << " beams";
    // Taking the weapon off ends this case before the next one builds its own.
    w->解除武器();
  }
}

TEST_F(PulseWaveTest, BeamsGrowStayOnTheHeroAndGoBeforeTheNextVolley) {
  脉冲波* w = Pulse();
  // The table gives the stay in hundredths of a second.
  EXPECT_FLOAT_EQ(w->轩辕剑飞行时间, static_cast<float>(w->MyData()->参数2) / 100.f);
  Frames(1);
  auto beams = Live<脉冲波子弹>(w);
  ASSERT_EQ(beams.size(), 1u);
  脉冲波子弹* s = beams[0];
  EXPECT_LT(s->transform().localScale().y, 0.1f);
  EXPECT_EQ(s->gameObject()->name(), "武器/脉冲子弹");
  Frames(static_cast<int>(s->cur展开时间 * 60) + 2);
  EXPECT_FLOAT_EQ(s->transform().localScale().y, 1);
  // It follows the hero.
  hero->transform().set_position(hero->transform().position() + eng::Vec2{0.5f, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(s->transform().position().x, hero->transform().position().x);
  // Growth plus four frames have already run, so this brings the total to four frames past the
  // stay.
  Frames(static_cast<int>(w->轩辕剑飞行时间 * 60) - static_cast<int>(s->cur展开时间 * 60));
  EXPECT_TRUE(s->已经销毁);
  EXPECT_TRUE(Live<脉冲波子弹>(w).empty());
  // The next volley after the cooldown has filled again.
  Frames(static_cast<int>(w->冷却() * 60) + 2);
  EXPECT_EQ(Live<脉冲波子弹>(w).size(), 1u);
}

TEST_F(PulseWaveTest, AffixesSpeedTheGrowthLengthenTheStayQuickenTheHitsAndBringTheGreatPulse) {
  脉冲波* w = Pulse();
  hero->发射子弹 = false;
  const float stay = w->轩辕剑飞行时间;
  // The three values act as percent, hundredths of a second and percent: 30 cuts the growth time
  // to 0.7, 100 adds one second and 40 cuts the hit interval to 0.6.
  w->添加词条(Affix(2300003, 23000, 30));
  w->添加词条(Affix(2300005, 23000, 0, 100));
  w->添加词条(Affix(2300006, 23000, 40));
  EXPECT_FLOAT_EQ(w->展开时间, 0.7f);
  EXPECT_FLOAT_EQ(w->轩辕剑飞行时间, stay + 1);
  EXPECT_FLOAT_EQ(w->攻击速度, 0.6f);
  脉冲波子弹* s = w->发射一把剑();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->cur展开时间, s->展开时间 * 0.7f);
  // The weapon's factor multiplies the beam's recorded interval, not its current one, so it cannot
  // pile up on a beam.
  EXPECT_FLOAT_EQ(s->攻击间隔, 0.6f * s->记录攻击间隔);
  EXPECT_FLOAT_EQ(s->呆多久, stay + 1);
  w->添加词条(Affix(2300009, 23000, 0));
  EXPECT_EQ(w->Get子弹路径(), "武器/脉冲子弹大脉冲");
  // The dungeon pulse: its own beams, and 5306 brings the great pulse too.
  auto* d = Weapon<副本脉冲波>(53);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Get子弹路径(), "武器/副本脉冲子弹");
  d->添加词条(Affix(5306, 53, 0));
  EXPECT_EQ(d->Get子弹路径(), "武器/副本脉冲子弹大脉冲");
  for (int id : {2300003, 2300005, 2300006, 2300009, 5306}) {
    auto row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->词条类型, "专属") << id;
  }
}

}  // namespace
