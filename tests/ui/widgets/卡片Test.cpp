/*
 * Checks a card on screen: it appears with a scale preset and a sound, then pulses and shows a
 * badge if it can be upgraded, and a reset brings it back to rest. 出现 waits out its delay, plays
 * the preset and reports through a callback; with effects off it finishes inside the call. 卡片依次出现
 * staggers a list of cards. Sounds are observed through the log, so a capture has to be open
 * before the card starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/音效管理器.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/卡片.h"

namespace {

// An audio manager with one sound, "翻牌", and effects switched on.
constexpr const char* kAudioTemplate = R"({
  "name": "音效管理器",
  "components": [{"type": "音效管理器", "fields": {
    "baseSouce": "音效源", "clipsConfig": [{"name": "翻牌", "clip": "coin"}]}}],
  "children": [{"name": "音效源", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]}]
})";

class 卡片Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    store().SetString("设置缓存Hc", R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":1}]})");
    std::string err;
    auto j = eng::ParseJson(kAudioTemplate, &err);
    ASSERT_TRUE(j) << err;
    audioTree_ = eng::Resources::BuildTemplate(*j, err);
    ASSERT_TRUE(audioTree_) << err;
    // The fixture keeps the built tree as a template, and the manager the tests hear is a copy of
    // it.
    eng::GameObject::Instantiate(*audioTree_);
  }

  // A card with an upgrade badge child.
  卡片* Card(bool withBadge = true) {
    eng::RectTransform* r = Element();
    auto* c = r->gameObject()->AddComponent<卡片>();
    if (withBadge) {
      eng::GameObject* badge = test::MakeRect("提示", r->gameObject(), {20, 20})->gameObject();
      // The badge starts off, so a test that finds it on knows that the card switched it on.
      badge->SetActive(false);
      c->升级提示.Set(badge);
    }
    return c;
  }
  static float Scale(卡片* c) { return c->transform().localScale().x; }
  static bool Shown(卡片* c) { return c->gameObject()->activeSelf(); }

  std::unique_ptr<eng::GameObject> audioTree_;
};

TEST_F(卡片Test, StagedAppearHidesAtOnceThenPlaysItsPresetAfterTheDelay) {
  卡片* c = Card();
  eng::LogCapture log;
  int done = 0;
  // The card waits 0.2 s and then appears for 0.4 s. The checks fall at 0.15 s (silent), 0.25 s
  // (sound, not done) and 0.65 s (done).
  c->出现(0.2f, "翻牌", [&] { ++done; });
  EXPECT_FLOAT_EQ(Scale(c), 0.f);
  Seconds(0.15f);
  EXPECT_FALSE(log.ContainsSubstring("播放音频:coin")) << "the sound waits for the card";
  Seconds(0.1f);
  EXPECT_TRUE(log.ContainsSubstring("播放音频:coin"));
  EXPECT_EQ(done, 0);
  Seconds(0.4f);  // 轻微弹跳快 is 0.4 s
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
}

TEST_F(卡片Test, ResetBeforeTheDelayEndsStartsItAtOnceAndShowsTheCard) {
  卡片* c = Card();
  eng::LogCapture log;
  int done = 0;
  c->出现(5.f, "翻牌", [&] { ++done; });
  // Cuts the 5 s wait short: the pending start runs inside this call and the card goes to full
  // scale. The callback is not lost and still comes exactly once.
  c->重置(true);
  EXPECT_TRUE(log.ContainsSubstring("播放音频:coin")) << "the waiting step ran";
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
  EXPECT_EQ(done, 1);
}

TEST_F(卡片Test, AnUpgradableCardPulsesOnGameTimeAfterItsAppear) {
  卡片* c = Card();
  c->可升级 = true;
  卡片* other = Card(false);
  // With no delay the appear ends after 0.4 s, so at 0.45 s the upgrade effect has taken over.
  c->出现(0.f, "", nullptr);
  Seconds(0.45f);
  EXPECT_TRUE(c->升级提示对象()->activeSelf());
  Seconds(0.4f);
  const float pulsing = Scale(c);
  EXPECT_GT(pulsing, 1.f);
  EXPECT_LT(pulsing, 1.05f);

  ctx().time().set_timeScale(0.f);
  // Starting a second card while game time stands still separates the two clocks: its appear
  // grows, while the first card's pulse holds its scale.
  other->出现(0.f, "", nullptr);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Scale(c), pulsing) << "the pulse stands still in a pause";
  EXPECT_GT(Scale(other), 0.f) << "presets play on";
  ctx().time().set_timeScale(1.f);
  Seconds(0.2f);
  EXPECT_NE(Scale(c), pulsing);

  c->重置(true);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(c), 1.f) << "the reset stops the pulse";
}

TEST_F(卡片Test, WithoutABadgeThePulseStillRuns) {
  卡片* c = Card(false);
  c->可升级 = true;
  // Called directly, without an appear before it.
  c->升级效果(true);
  Seconds(0.4f);
  EXPECT_GT(Scale(c), 1.f);
}

TEST_F(卡片Test, ACardThatCannotUpgradeHidesItsBadge) {
  卡片* c = Card();
  // Switched on by hand, since a badge that starts off would pass the check without any work by
  // the card.
  c->升级提示对象()->SetActive(true);
  c->升级效果(false);
  EXPECT_FALSE(c->升级提示对象()->activeSelf());
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
}

TEST_F(卡片Test, WithEffectsOffTheAppearEndsAtOnceSoWaitersGoOn) {
  Effects(false);
  卡片* c = Card();
  c->可升级 = true;
  c->transform().set_localScale({0.2f, 0.2f});
  c->gameObject()->SetActive(false);
  int done = 0;
  // The 1 s delay is skipped as well: no frame is stepped, yet the callback has run and the
  // hidden, shrunken card is active at full scale.
  c->出现(1.f, "", [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Shown(c));
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
  EXPECT_TRUE(c->升级提示对象()->activeSelf());
}

TEST_F(卡片Test, WithEffectsOffTheHintResetsTheCardFirst) {
  Effects(false);
  卡片* c = Card();
  c->transform().set_localScale({0.f, 0.f});
  // Even with no upgrade to show, the call restores the scale from 0 to 1, so the card does not
  // stay invisibly small.
  c->升级效果(false);
  EXPECT_FLOAT_EQ(Scale(c), 1.f);
}

TEST_F(卡片Test, StaggeredCardsAppearOneIntervalApartAndOnlyTheLastReports) {
  std::vector<卡片*> cards = {Card(false), Card(false), Card(false)};
  for (卡片* c : cards) c->gameObject()->SetActive(false);
  int done = 0;
  // The cards start at 0.2, 0.4 and 0.6 s, and the last appear ends at 1.0 s. The checks at 0.15,
  // 0.25, 0.45, 0.65 and 1.05 s sit just beside those times.
  UI动效::卡片依次出现(cards, 0.2f, "", [&] { ++done; });
  auto shown = [&] {
    int n = 0;
    for (卡片* c : cards) n += Shown(c);
    return n;
  };
  Seconds(0.15f);
  EXPECT_EQ(shown(), 0) << "the first card waits one interval too";
  Seconds(0.1f);
  EXPECT_EQ(shown(), 1);
  Seconds(0.2f);
  EXPECT_EQ(shown(), 2);
  Seconds(0.2f);
  EXPECT_EQ(shown(), 3);
  EXPECT_EQ(done, 0);
  Seconds(0.4f);
  EXPECT_EQ(done, 1);

  std::vector<卡片*> none;
  // There is no last card to report, so a caller that waits for the callback has to handle an
  // empty list itself.
  UI动效::卡片依次出现(none, 0.1f, "", [&] { ++done; });
  Seconds(0.5f);
  EXPECT_EQ(done, 1) << "an empty list never reports";
}

TEST_F(卡片Test, ATemplateCopyKeepsItsOwnParts) {
  卡片* c = Card();
  c->出现动效 = 打开方式::扭动;
  // The badge reference has to follow to the copy's own child, or the copy would switch the badge
  // of the original.
  eng::GameObject* copy = eng::GameObject::Instantiate(*c->gameObject(), canvas_->gameObject());
  auto* cc = copy->GetComponent<卡片>();
  ASSERT_TRUE(cc);
  EXPECT_EQ(cc->出现动效, 打开方式::扭动);
  ASSERT_TRUE(cc->升级提示对象());
  EXPECT_NE(cc->升级提示对象(), c->升级提示对象());
  EXPECT_EQ(cc->升级提示对象()->parent(), copy);
}

}  // namespace
