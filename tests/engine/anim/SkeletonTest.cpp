/*
 * Checks skeleton animation from JSON loading through playback to drawing, with small skeleton
 * files written to a temporary directory for each fixture test. SetUp writes the files and points
 * the resource loader at them, Spawn builds a world skeleton from one of them, and Watch records a
 * state's callbacks as text so that their order can be compared. Time moves in frames of 1/60 s or
 * by a direct Update call, so the expected frame counts follow from the durations in SetUp. Later
 * tests cover templates, draw lists, a callback list's rules while it runs, and interface
 * skeletons inside a canvas.
 */
#include <gtest/gtest.h>

#include <utility>

#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::SkeletonAnimation;
using eng::SkeletonData;
using eng::TrackEntry;
using eng::TrackEntryPtr;
using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// directory and an empty record of callbacks.
class SkeletonTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(dir / "skeletons");
    // At 60 frames a second idle lasts 60 frames with its event at frame 30, attack lasts 30 with
    // its event at frame 15, and run lasts 15. The frame counts in the tests rest on these
    // numbers, so a change here breaks them.
    Write("龙", R"({"animations": {
        "idle": {"duration": 1.0, "events": [{"time": 0.5, "name": "step", "int": 2, "float": 0.5, "string": "左"}]},
        "attack": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
        "run": {"duration": 0.25}},
      "skins": ["red"], "size": [200, 100]})");
    // Skins and size are left out here, which lets the loading test see the default size of 100 ×
    // 100 and the swap test see a missing skin.
    Write("凤", R"({"animations": {"fly": {"duration": 2.0}}})");
    eng::Resources::SetDataDir(dir.path());
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before a following Load reads it. An existing file of that name is overwritten.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / ("skeletons/" + name + ".json")) << text;
  }
  // The fields are only inputs to Initialize, so they are set first. It is called with true
  // because a world skeleton can already have a state before it has data, and without overwriting
  // that state would stay. An empty anim leaves track 0 empty.
  SkeletonAnimation* Spawn(const std::string& data, const std::string& anim = "", bool loop = false) {
    auto* go = eng::GameObject::Create("骨骼");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = SkeletonData::Load(data);
    s->startingAnimation = anim;
    s->loop = loop;
    s->Initialize(true);
    return s;
  }
  // Records the state's callbacks as "kind:animation".
  void Watch(eng::AnimationState& st) {
    // The handlers hold a pointer to the fixture and append to its one shared list, so two watched
    // states would mix their lines. Callbacks from before the call are not recorded: after Spawn
    // with a starting animation, its start is already past.
    st.Start += [this](TrackEntry* e) { lines.push_back("start:" + e->animationName()); };
    st.End += [this](TrackEntry* e) { lines.push_back("end:" + e->animationName()); };
    st.Complete += [this](TrackEntry* e) { lines.push_back("complete:" + e->animationName()); };
    st.Event += [this](TrackEntry*, const eng::SkeletonEvent& ev) { lines.push_back("event:" + ev.name); };
  }

  test::TempDir dir;
  Lines lines;
};

TEST_F(SkeletonTest, LoadsDataOncePerContextAndRefusesBadFiles) {
  auto data = SkeletonData::Load("龙");
  ASSERT_TRUE(data);
  EXPECT_EQ(SkeletonData::Load("龙"), data) << "cached";
  EXPECT_TRUE(data->HasAnimation("idle"));
  EXPECT_FALSE(data->HasAnimation("fly"));
  EXPECT_FLOAT_EQ(data->FindAnimation("attack")->duration, 0.5f);
  const auto& ev = data->FindAnimation("idle")->events.at(0);
  EXPECT_EQ(ev.intValue, 2);
  EXPECT_EQ(ev.stringValue, "左");
  EXPECT_TRUE(data->HasSkin("default")) << "always there";
  EXPECT_TRUE(data->HasSkin("red"));
  EXPECT_EQ(data->size(), eng::Vec2(200, 100));
  EXPECT_EQ(SkeletonData::Load("凤")->size(), eng::Vec2(100, 100));

  // Pairs a document that must be refused with a fragment its error text must contain, so a
  // refusal for the wrong reason fails too.
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each text is valid JSON, as the loop dereferences the parse result; what is refused is the
  // content. For example, an event at 2 lies beyond a duration of 1, and 1e12 does not fit a
  // 32-bit int.
  const Case cases[] = {
      {R"({"animations": {"a": {}}})", "duration"},
      {R"({"animations": {"a": {"duration": -1}}})", "duration"},
      {R"({"animations": {"a": {"duration": 1, "events": [{"time": 2, "name": "x"}]}}})", "outside"},
      {R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})", "name"},
      {R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5, "name": "x", "int": 1e12}]}}})", "int"},
      {R"({"skins": "default"})", "skins"},
      {R"({"size": [0, 10]})", "size"},
      {R"([1, 2])", "object"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by the case before cannot satisfy the
    // search.
    std::string err;
    EXPECT_FALSE(SkeletonData::FromJson(*eng::ParseJson(c.json), "x", err)) << c.json;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }

  eng::LogCapture log;
  EXPECT_FALSE(SkeletonData::Load("没有"));
  EXPECT_FALSE(SkeletonData::Load("没有"));
  // With the parent step resolved this path would lead back to an existing file, so the refusal
  // comes from the form of the name and not from a missing file.
  EXPECT_FALSE(SkeletonData::Load("../skeletons/龙"));
  Write("坏", "{not json");
  EXPECT_FALSE(SkeletonData::Load("坏"));
  int missing = 0;
  // Adds 1 for each line that matches in full. Both failed loads of this name have run by now, so
  // a total of 1 shows that the second stayed silent.
  for (const auto& l : log.Lines()) missing += l == "找不到骨骼数据: 没有";
  EXPECT_EQ(missing, 1) << "a missing file is reported once";
  EXPECT_TRUE(log.ContainsSubstring("骨骼数据无效: 坏"));
}

TEST_F(SkeletonTest, CompleteFiresOncePerLoopOnEntryAndState) {
  auto* s = Spawn("龙", "idle", true);
  auto entry = s->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  int onEntry = 0, onState = 0;
  // Counts on the entry and on the state separately, since both lists must be called for the same
  // completion.
  entry->Complete += [&](TrackEntry*) { ++onEntry; };
  s->AnimationState()->Complete += [&](TrackEntry* e) {
    EXPECT_EQ(e, entry.get());
    ++onState;
  };
  // 59 frames are about 0.983 s of idle's 1 s, so the next frame is the first that may complete
  // the cycle.
  Frames(59);
  EXPECT_EQ(onState, 0);
  EXPECT_FALSE(entry->IsComplete());
  Frames(1);
  EXPECT_EQ(onState, 1);
  EXPECT_TRUE(entry->IsComplete()) << "a looping entry is complete after its first cycle";
  // 180 frames in all make 3 s, which is three full cycles. Track time keeps growing to 3 while
  // animation time wraps, and at the exact boundary it must read 0 and not 1.
  Frames(120);
  EXPECT_EQ(onEntry, 3);
  EXPECT_EQ(onState, 3);
  EXPECT_NEAR(entry->trackTime(), 3.f, 1e-4f);
  EXPECT_NEAR(entry->animationTime(), 0.f, 1e-4f);
}

TEST_F(SkeletonTest, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
  auto* s = Spawn("龙");
  // Watching begins before SetAnimation, otherwise the start callback, which runs inside that
  // call, would be missed.
  Watch(*s->AnimationState());
  auto e = s->AnimationState()->SetAnimation(0, "attack", false);
  EXPECT_EQ(lines, (Lines{"start:attack"})) << "Start runs inside SetAnimation";
  // Two seconds are four times the length of attack, enough to show a repeated event or completion
  // if the entry wrongly looped.
  Frames(120);
  EXPECT_EQ(lines, (Lines{"start:attack", "event:hit", "complete:attack"}));
  EXPECT_TRUE(e->IsComplete());
  EXPECT_FLOAT_EQ(e->animationTime(), 0.5f);
  EXPECT_GT(e->trackTime(), 1.9f) << "track time goes on while the last frame holds";
  EXPECT_EQ(s->AnimationState()->GetCurrent(0), e) << "it stays current";
  EXPECT_EQ(s->AnimationName(), "attack");
}

TEST_F(SkeletonTest, TimeScaleZeroAndFreezeStopTheClock) {
  auto* s = Spawn("龙", "idle", true);
  auto e = s->AnimationState()->GetCurrent(0);
  // One way of stopping the clock: stop(true) halts it and stop(false) puts it back to normal
  // speed, so the cases can share one skeleton and run one after another.
  struct Case {
    const char* what;
    std::function<void(bool)> stop;
  };
  const Case cases[] = {
      {"state time scale", [&](bool on) { s->AnimationState()->set_timeScale(on ? 0.f : 1.f); }},
      {"entry time scale", [&](bool on) { e->set_timeScale(on ? 0.f : 1.f); }},
      {"component time scale", [&](bool on) { s->timeScale = on ? 0.f : 1.f; }},
      {"freeze", [&](bool on) { s->freeze = on; }},
      {"game time scale", [&](bool on) { ctx().time().set_timeScale(on ? 0.f : 1.f); }},
  };
  for (const Case& c : cases) {
    // Read anew for each case because the entry is never restarted. Every case adds 0.5 s, and
    // track time passes the 1 s cycle without wrapping.
    float before = e->trackTime();
    c.stop(true);
    Frames(30);
    EXPECT_FLOAT_EQ(e->trackTime(), before) << c.what;
    c.stop(false);
    Frames(30);
    EXPECT_NEAR(e->trackTime(), before + 0.5f, 1e-4f) << c.what;
  }
  // The loop has left all the scales at 1 and freeze off, so the game scale set to 0 next is the
  // only thing that could hold the clock.
  s->unscaledTime = true;
  ctx().time().set_timeScale(0.f);
  float before = e->trackTime();
  Frames(30);
  EXPECT_NEAR(e->trackTime(), before + 0.5f, 1e-4f) << "unscaled time runs while the game is paused";
}

TEST_F(SkeletonTest, JumpingTrackTimeSkipsEventsAndCompletesAtTheEnd) {
  auto* s = Spawn("龙", "idle", true);
  Watch(*s->AnimationState());
  auto e = s->AnimationState()->GetCurrent(0);
  // Six frames bring the track to 0.1 s, before the event, so the jump to 0.9 really passes over
  // it.
  Frames(6);
  e->set_trackTime(0.9f);  // over the event at 0.5
  // Five frames reach about 0.983 and two more about 1.017. Checking on both sides of 1.0 keeps
  // the result free of float rounding at the exact end.
  Frames(5);
  EXPECT_TRUE(lines.empty());
  Frames(2);
  EXPECT_EQ(lines, (Lines{"complete:idle"}));
  lines.clear();
  // From about 1.017 to 1.517 the track crosses 1.5, the event's time in the second cycle.
  Frames(30);
  EXPECT_EQ(lines, (Lines{"event:step"})) << "the next cycle plays on normally";

  lines.clear();
  auto a = s->AnimationState()->SetAnimation(1, "attack", false);
  lines.clear();
  // The setter itself calls no handler; the completion comes with the next frame's update. The hit
  // event at 0.25 is jumped over and must not appear.
  a->set_trackTime(3.f);
  EXPECT_TRUE(lines.empty());
  Frames(1);
  EXPECT_EQ(lines, (Lines{"complete:attack"})) << "jumping a one-shot past its end completes it once";
  Frames(10);
  EXPECT_EQ(lines, (Lines{"complete:attack"}));
}

TEST_F(SkeletonTest, EventsFireAtTheirTimesWithTheirValues) {
  auto* s = Spawn("龙", "idle", true);
  auto e = s->AnimationState()->GetCurrent(0);
  std::vector<std::pair<std::string, int>> seen;
  // Collects the values from the entry's own event list, while the handler below checks name and
  // float on the state's list.
  e->Event += [&](TrackEntry*, const eng::SkeletonEvent& ev) { seen.emplace_back(ev.stringValue, ev.intValue); };
  int stateEvents = 0;
  s->AnimationState()->Event += [&](TrackEntry*, const eng::SkeletonEvent& ev) {
    EXPECT_EQ(ev.name, "step");
    EXPECT_FLOAT_EQ(ev.floatValue, 0.5f);
    ++stateEvents;
  };
  // 29 frames stop at about 0.483, just short of 0.5; the frame that reaches 0.5 fires the event.
  // After 60 more, at 1.5, it fires a second time.
  Frames(29);
  EXPECT_TRUE(seen.empty());
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"左", 2}}));
  Frames(60);
  EXPECT_EQ(seen.size(), 2u) << "once per cycle";
  EXPECT_EQ(stateEvents, 2);

  // A long frame passes every event and cycle end in order.
  lines.clear();
  auto* r = Spawn("龙");
  Watch(*r->AnimationState());
  r->AnimationState()->SetAnimation(0, "idle", true);
  lines.clear();
  // One step of 2.6 s crosses 0.5, 1, 1.5, 2 and 2.5, which gives three events and two completions
  // in order of time. Firing at most once per update would lose some of them.
  r->Update(2.6f);
  EXPECT_EQ(lines, (Lines{"event:step", "complete:idle", "event:step", "complete:idle", "event:step"}));
}

TEST_F(SkeletonTest, QueuedAnimationsFollowInOrder) {
  auto* s = Spawn("龙");
  auto& st = *s->AnimationState();
  Watch(st);
  st.SetAnimation(0, "attack", false);
  // A delay of 0 is turned into the time left by the entry before it, here attack's full 0.5 s.
  auto idle = st.AddAnimation(0, "idle", true, 0.f);
  ASSERT_TRUE(idle);
  EXPECT_EQ(st.GetCurrent(0)->next(), idle);
  EXPECT_FLOAT_EQ(idle->delay(), 0.5f) << "after the attack ends";
  Frames(29);
  EXPECT_EQ(s->AnimationName(), "attack");
  // The 30th frame does the whole handover: attack completes and ends before idle starts, and both
  // happen within that one update.
  Frames(1);
  EXPECT_EQ(s->AnimationName(), "idle");
  EXPECT_EQ(lines, (Lines{"start:attack", "event:hit", "complete:attack", "end:attack", "start:idle"}));

  // delay > 0 counts from the start of the entry before; a looping one
  // waits for the end of its cycle with delay 0.
  lines.clear();
  // Idle has just begun, so the end of its cycle is 1 s from its start. The attack queued next
  // counts its 0.1 s from the start of run, not from now.
  auto run = st.AddAnimation(0, "run", true, 0.f);
  EXPECT_NEAR(run->delay(), 1.f, 1e-4f);
  auto attack = st.AddAnimation(0, "attack", false, 0.1f);
  EXPECT_FLOAT_EQ(attack->delay(), 0.1f);
  // 60 frames finish idle's cycle and bring in run; six more make up the 0.1 s after which attack
  // takes over, although run's own cycle of 0.25 s is not finished.
  Frames(60);
  EXPECT_EQ(s->AnimationName(), "run");
  Frames(6);
  EXPECT_EQ(s->AnimationName(), "attack");

  // On an empty track the delay postpones the start.
  auto late = st.AddAnimation(2, "run", false, 0.5f);
  EXPECT_EQ(st.GetCurrent(2), late);
  Frames(29);
  EXPECT_FLOAT_EQ(late->trackTime(), 0.f);
  Frames(2);
  EXPECT_GT(late->trackTime(), 0.f);
}

TEST_F(SkeletonTest, SetAnimationReplacesAndDropsTheQueue) {
  auto* s = Spawn("龙", "idle", true);
  auto& st = *s->AnimationState();
  auto first = st.GetCurrent(0);
  auto queued = st.AddAnimation(0, "run", true, 0.f);
  int interrupted = 0, disposed = 0;
  first->Interrupt += [&](TrackEntry*) { ++interrupted; };
  queued->Dispose += [&](TrackEntry*) { ++disposed; };
  // Gives the list a handler, so that finding it empty after the replacement shows it was cleared
  // and not merely never filled.
  first->Complete += [](TrackEntry*) {};
  // The playing entry is told through Interrupt and the queued one, which never played, through
  // Dispose. Both become inactive, and the new entry has nothing queued after it.
  auto attack = st.SetAnimation(0, "attack", false);
  EXPECT_EQ(interrupted, 1);
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(first->isActive());
  EXPECT_FALSE(queued->isActive());
  EXPECT_EQ(attack->next(), nullptr);
  EXPECT_TRUE(first->Complete.empty()) << "handlers of ended entries are dropped";

  eng::LogCapture log;
  // An unknown name, a negative track and kMaxTracks itself, which is the first index past the
  // end, each return an empty handle.
  EXPECT_FALSE(st.SetAnimation(0, "不存在", true));
  EXPECT_FALSE(st.SetAnimation(-1, "idle", true));
  EXPECT_FALSE(st.AddAnimation(eng::AnimationState::kMaxTracks, "idle", true, 0));
  EXPECT_TRUE(log.ContainsSubstring("找不到骨骼动画: 不存在"));
  EXPECT_EQ(st.GetCurrent(0), attack) << "a failed call changes nothing";
}

TEST_F(SkeletonTest, EmptyAnimationAndClearingTracks) {
  auto* s = Spawn("龙", "idle", true);
  auto& st = *s->AnimationState();
  Watch(st);
  st.SetEmptyAnimation(0, 0.2f);
  // The entry carries the name <empty> in callbacks, while the component reports an empty string
  // as its animation name.
  EXPECT_EQ(lines, (Lines{"end:idle", "start:<empty>"}));
  EXPECT_EQ(s->AnimationName(), "");
  // The mix time of 0.2 s is 12 frames; the 13th leaves room for rounding.
  Frames(13);
  EXPECT_EQ(st.GetCurrent(0), nullptr) << "the track clears after the mix time";
  EXPECT_EQ(lines.back(), "end:<empty>");

  st.SetAnimation(0, "idle", true);
  st.SetAnimation(1, "run", true);
  lines.clear();
  // The entries end in track order, 0 before 1, and nothing starts in their place.
  st.ClearTracks();
  EXPECT_EQ(lines, (Lines{"end:idle", "end:run"}));
  EXPECT_EQ(st.GetCurrent(0), nullptr);
  EXPECT_EQ(st.GetCurrent(1), nullptr);
}

TEST_F(SkeletonTest, HandlersMaySetAnimationsWhileTheStateUpdates) {
  auto* s = Spawn("龙");
  auto& st = *s->AnimationState();
  st.Complete += [&](TrackEntry* e) {
    // Replaces the current entry from inside its own completion, while the state is still updating
    // it. The name test keeps idle's completions from setting idle again.
    if (e->animationName() == "attack") st.SetAnimation(0, "idle", true);
  };
  auto attack = st.SetAnimation(0, "attack", false);
  // The entry keeps a handler holding its own handle; it must not leak.
  std::weak_ptr<TrackEntry> weak = attack;
  // This closes a ring in which the entry owns the handler and the handler owns the entry. Only
  // dropping the handlers when the entry ends can break it.
  attack->Complete += [attack](TrackEntry*) {};
  // Gives up the test's own handle, as otherwise the weak pointer could never expire.
  attack.reset();
  Frames(31);
  EXPECT_EQ(s->AnimationName(), "idle");
  EXPECT_TRUE(weak.expired()) << "dropping an ended entry's handlers frees it";
}

TEST_F(SkeletonTest, SwappingTheDataAssetReinitialisesTheState) {
  auto* s = Spawn("龙", "idle", true);
  // Keeps the old state alive past the swap, so that comparing pointers is sound: a new state
  // cannot be placed at the old one's address.
  auto oldState = s->SharedAnimationState();
  auto oldEntry = oldState->GetCurrent(0);
  int oldCompletes = 0;
  oldState->Complete += [&](TrackEntry*) { ++oldCompletes; };
  // Changing the fields has no effect on the running state until Initialize(true) builds a new one
  // from them.
  s->skeletonDataAsset = SkeletonData::Load("凤");
  s->startingAnimation = "fly";
  s->Initialize(false);
  EXPECT_EQ(s->SharedAnimationState(), oldState) << "without overwrite nothing changes";
  s->Initialize(true);
  EXPECT_NE(s->SharedAnimationState(), oldState);
  EXPECT_FALSE(oldEntry->isActive());
  EXPECT_EQ(s->AnimationName(), "fly");
  EXPECT_EQ(s->AnimationState()->data()->name(), "凤");
  // Two seconds would have completed the old idle twice had its state still been updated.
  Frames(120);
  EXPECT_EQ(oldCompletes, 0) << "the old state is gone";

  EXPECT_FALSE(s->SetSkin("red")) << "凤 has no red skin";
  s->skeletonDataAsset = SkeletonData::Load("龙");
  // The skin is chosen by name during Initialize, and with an empty starting animation the new
  // state begins with nothing on track 0.
  s->initialSkinName = "red";
  s->startingAnimation = "";
  s->Initialize(true);
  EXPECT_EQ(s->skinName(), "red");
  EXPECT_EQ(s->AnimationState()->GetCurrent(0), nullptr);
  s->set_AnimationName("run");
  auto run = s->AnimationState()->GetCurrent(0);
  s->set_AnimationName("run");
  EXPECT_EQ(s->AnimationState()->GetCurrent(0), run) << "setting the same name does not restart it";
  EXPECT_EQ(s->PlaceholderLabel(), "龙\nrun");
}

TEST_F(SkeletonTest, InterfaceSkeletonHasAStateOnlyWithData) {
  auto* go = eng::GameObject::Create("UI");
  auto* g = go->AddComponent<eng::SkeletonGraphic>();
  EXPECT_EQ(g->AnimationState(), nullptr);
  EXPECT_FALSE(g->IsValid());
  g->set_AnimationName("idle");  // no state: kept as the starting animation
  g->skeletonDataAsset = SkeletonData::Load("龙");
  g->loop = true;
  g->Initialize(true);
  ASSERT_NE(g->AnimationState(), nullptr);
  EXPECT_EQ(g->AnimationName(), "idle");
  Frames(30);
  EXPECT_NEAR(g->AnimationState()->GetCurrent(0)->trackTime(), 0.5f, 1e-4f);

  // Unlike the interface skeleton above, this one has a state without any data, so callers need
  // not test for null. Setting an animation on it still fails with an empty handle.
  auto* w = eng::GameObject::Create("世界")->AddComponent<SkeletonAnimation>();
  EXPECT_NE(w->AnimationState(), nullptr) << "a world skeleton always has a state";
  eng::LogCapture log;
  EXPECT_FALSE(w->AnimationState()->SetAnimation(0, "idle", true));
  EXPECT_EQ(w->PlaceholderLabel(), "(无骨骼数据)");
}

TEST_F(SkeletonTest, TemplatesConfigureSkeletons) {
  // Assets are given by name in a template. The second component shows that null is accepted and
  // simply leaves that skeleton without a state.
  auto desc = eng::ParseJson(R"({"name": "龙头", "components": [
      {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "龙", "startingAnimation": "run",
                                               "loop": true, "timeScale": 2, "sortingOrder": 3}},
      {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": null}}]})");
  std::string err;
  auto tmpl = eng::Resources::BuildTemplate(*desc, err);
  ASSERT_TRUE(tmpl) << err;
  auto* obj = eng::GameObject::Instantiate(*tmpl);
  auto* s = obj->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sortingOrder(), 3);
  EXPECT_EQ(s->AnimationName(), "run");
  int completes = 0;
  s->AnimationState()->Complete += [&](TrackEntry*) { ++completes; };
  // 30 frames are 0.5 s, doubled to 1 s by the time scale, which holds four cycles of 0.25 s.
  Frames(30);
  EXPECT_EQ(completes, 4) << "0.25 s cycles at time scale 2";
  EXPECT_EQ(obj->GetComponent<eng::SkeletonGraphic>()->AnimationState(), nullptr);
  eng::Json written = eng::ComponentRegistry::Global().Find("SkeletonAnimation")->write(*s);
  EXPECT_EQ(written["skeletonDataAsset"], "龙");
  EXPECT_EQ(written["sortingOrder"], 3);

  // A number is neither an asset name nor null, so building fails and the error names the field at
  // fault.
  auto bad = eng::ParseJson(R"({"name": "x", "components": [
      {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": 3}}]})");
  EXPECT_FALSE(eng::Resources::BuildTemplate(*bad, err));
  EXPECT_NE(err.find("skeletonDataAsset"), std::string::npos) << err;
}

TEST_F(SkeletonTest, DrawsALabelledPlaceholderThroughTheCamera) {
  ctx().Service<eng::RenderSystem>().UseNoDraw({720, 1280});
  auto* camObj = eng::GameObject::Create("Main Camera");
  auto* cam = camObj->AddComponent<eng::Camera>();  // 6.4 half-height: 100 pixels per unit
  auto* s = Spawn("龙", "run", true);               // 200 × 100 pixels
  s->transform().set_position({1, 2});
  s->set_sortingOrder(5);
  s->set_color(eng::Color(1, 1, 1, 0.5f));
  eng::DrawList list;
  s->CollectDraw(list, cam);
  ASSERT_EQ(list.quads().size(), 1u);
  ASSERT_EQ(list.texts().size(), 1u);
  const auto& q = list.quads()[0];
  // Centre (1, 2) is (460, 840) on screen with y up, (460, 440) in SDL pixels.
  const eng::Vec2 corners[4] = {{360, 490}, {360, 390}, {560, 390}, {560, 490}};
  // The corners run from lower left to upper left, upper right and lower right. With y growing
  // downwards the lower edge is 440 + 50 = 490 and the upper one 440 - 50 = 390.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.corners[i].x, corners[i].x, 1e-2f) << i;
    EXPECT_NEAR(q.corners[i].y, corners[i].y, 1e-2f) << i;
  }
  EXPECT_EQ(q.sort.order, 5);
  EXPECT_FLOAT_EQ(q.color.a, s->PlaceholderColor().a * 0.5f);
  const auto& t = list.texts()[0];
  EXPECT_EQ(t.text, "龙\nrun");
  EXPECT_EQ(t.boxTopLeft, eng::Vec2(360, 390));
  EXPECT_EQ(t.boxSize, eng::Vec2(200, 100));

  // Drawn again into the cleared list (whose texts keep their storage), the
  // label is the current one, never the last frame's.
  using Case = std::pair<const char*, const char*>;
  // The empty name comes between two others, so the label must shrink to one line and then grow
  // again without keeping old text.
  for (const auto& [anim, label] : {Case{"idle", "龙\nidle"}, Case{"", "龙"}, Case{"run", "龙\nrun"}}) {
    s->set_AnimationName(anim);
    list.Clear();
    s->CollectDraw(list, cam);
    ASSERT_EQ(list.texts().size(), 1u) << anim;
    EXPECT_EQ(list.texts()[0].text, label);
  }

  eng::DrawList none;
  s->CollectDraw(none, nullptr);
  EXPECT_EQ(none.size(), 0u) << "nothing without a camera";
}

TEST(CallbackListTest, AddRemoveAndChangesWhileRunning) {
  eng::CallbackList<int> list;
  std::vector<int> seen;
  // Only the address matters: it is the key under which AddUnique finds the handler to replace.
  int owner = 0;
  list.AddUnique(&owner, [&](int v) { seen.push_back(v * 10); });
  list.AddUnique(&owner, [&](int v) { seen.push_back(v * 100); });  // replaces the owner's handler
  EXPECT_EQ(list.size(), 1u);
  // Declared before the first handler, which captures it by reference; the real id is stored
  // below, before the list is invoked.
  int second = 0;
  int first = list.Add([&](int v) {
    seen.push_back(v);
    list.Remove(second);                           // later in this run: skipped
    list.Add([&](int x) { seen.push_back(-x); });  // waits for the next run
  });
  second = list.Add([&](int v) { seen.push_back(v * 1000); });
  // The owner's handler gives 100 and the first gives 1. The removed handler would have given 1000
  // and the one just added -1, but neither runs.
  list.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{100, 1}));
  seen.clear();
  list -= first;
  // The owner's handler gives 200, and the one added during the last run now gives -2.
  list.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{200, -2}));
  EXPECT_EQ(list.RemoveOwner(&owner), 1);
}

}  // namespace

namespace {

TEST_F(SkeletonTest, InterfaceSkeletonDrawsALabelledPlaceholderInItsRect) {
  eng::Screen::SetSize({720, 1280});
  auto* root = eng::GameObject::Create("Canvas");
  // Called after the screen size is set and without running a frame, so the rects below the root
  // have a size to be laid out in.
  root->AddComponent<eng::Canvas>()->UpdateRootRect();
  auto* go = eng::GameObject::Create("小师妹", root);
  auto* rt = go->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta({200, 100});
  auto* g = go->AddComponent<eng::SkeletonGraphic>();
  g->skeletonDataAsset = SkeletonData::Load("龙");
  g->startingAnimation = "idle";
  g->Initialize(true);
  g->set_color(eng::Color(1, 1, 1, 0.5f));

  eng::DrawList list;
  eng::UiSystem::Get().Collect(list, true);
  ASSERT_EQ(list.texts().size(), 1u);
  EXPECT_NE(list.texts()[0].text.find("idle"), std::string::npos) << list.texts()[0].text;
  // The placeholder may arrive as a quad or as a mesh, but as one drawing in total; the checks
  // below read whichever list is filled.
  ASSERT_EQ(list.quads().size() + list.meshes().size(), 1u);
  eng::Vec2 first = list.quads().empty() ? list.meshes()[0].positions[0] : list.quads()[0].corners[0];
  // Lower-left corner of a 200 × 100 rect centred on a 720 × 1280 screen (SDL pixels).
  EXPECT_NEAR(first.x, 260, 0.5f);
  // The screen's centre is at y = 640 and the rect is 100 high, so its lower edge is 640 + 50, as
  // y grows downwards here.
  EXPECT_NEAR(first.y, 690, 0.5f);
  eng::Color c = list.quads().empty() ? list.meshes()[0].colors[0] : list.quads()[0].color;
  EXPECT_NEAR(c.a, g->PlaceholderColor().a * 0.5f, 1e-3f) << "the skeleton's tint reaches the drawing";
}

// Scrolled out of a mask's view, neither the quad nor the label is drawn.
TEST_F(SkeletonTest, InterfaceSkeletonOutsideAMaskDrawsNothing) {
  eng::Screen::SetSize({720, 1280});
  auto* root = eng::GameObject::Create("Canvas");
  root->AddComponent<eng::Canvas>()->UpdateRootRect();
  auto* view = eng::GameObject::Create("View", root);
  view->AddComponent<eng::RectTransform>()->set_sizeDelta({200, 200});
  view->AddComponent<eng::RectMask2D>();
  auto* go = eng::GameObject::Create("光效", view);
  auto* rt = go->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta({100, 100});
  // The mask reaches 100 units above and below its centre, while this rect spans 350 to 450 and
  // lies wholly outside. Moved back to 0 it spans -50 to 50 and is drawn.
  rt->set_anchoredPosition({0, 400});
  auto* g = go->AddComponent<eng::SkeletonGraphic>();
  g->skeletonDataAsset = SkeletonData::Load("龙");
  g->Initialize(true);

  eng::DrawList list;
  eng::UiSystem::Get().Collect(list, true);
  EXPECT_TRUE(list.texts().empty()) << "the label stays inside the mask";
  EXPECT_EQ(list.quads().size() + list.meshes().size(), 0u);
  rt->set_anchoredPosition({0, 0});
  eng::DrawList inside;
  eng::UiSystem::Get().Collect(inside, true);
  EXPECT_EQ(inside.texts().size(), 1u);
}

}  // namespace
