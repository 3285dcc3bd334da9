/*
 * Drives eng::Animator through a small door controller and checks its states, transitions, events
 * and stored parameters, then loads the shipped animation data. The fixture writes the controller
 * as JSON into a temporary data directory, loads it by name and puts it on an object that also
 * carries a script receiving events. A test sets parameters or calls Play, runs frames, and reads
 * back the current state and the calls the script recorded with their frame numbers. Expected
 * values are worked out in frames of 1/60 s, so changing a duration or event time in the
 * controller text shifts the numbers in several tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fixture {

// Takes some of the events of its object's animator.
class DoorScript : public eng::Component, public eng::AnimationEventReceiver {
  // The receiver accepts only "Tick" and "Opened"; the controller's "Creak" and "Ouch" are
  // declined, which leaves them to methods added by name or to the log.
  ENG_COMPONENT(DoorScript)

 public:
  // Each accepted call is stored as method(param)@frame, for example "Tick(idle)@30", so one
  // string comparison checks the name, the parameter and the timing together.
  bool OnAnimationEvent(const std::string& method, const std::string& param) override {
    if (method != "Tick" && method != "Opened") return false;
    calls.push_back(method + "(" + param + ")@" + std::to_string(eng::Context::Current().time().frameCount()));
    auto fn = onCall;  // the call may destroy this component
    // No member may be used after this call, because the handler can have destroyed the component;
    // the return value is a constant for that reason.
    if (fn) fn(method);
    return true;
  }
  std::vector<std::string> calls;
  // Empty unless a test sets it; it runs inside the animator's event step, which lets a test
  // change or destroy things in the middle of that step.
  std::function<void(const std::string&)> onCall;
};

}  // namespace fixture

using eng::Animator;
using Lines = std::vector<std::string>;

// Times are in seconds. "Opened" sits exactly at the end of "opening", where the exit transition
// is also due, so the data covers an event and an exit in the same frame. With hp at its default
// of 3 the "dead" transition stays quiet until a test lowers the value below 1.
constexpr const char* kDoor = R"({
  "defaultState": "idle",
  "parameters": {"open": "bool", "hit": "trigger", "hp": {"type": "int", "default": 3}, "speed": "float"},
  "states": {
    "idle": {"duration": 1, "loop": true, "events": [{"time": 0.5, "method": "Tick", "param": "idle"}]},
    "opening": {"duration": 0.5, "events": [{"time": 0.25, "method": "Creak"}, {"time": 0.5, "method": "Opened", "param": 7}]},
    "open": {"duration": 1, "loop": true},
    "hurt": {"duration": 0.2, "events": [{"time": 0.1, "method": "Ouch"}]},
    "dead": {"duration": 1}
  },
  "transitions": [
    {"from": "idle", "to": "opening", "conditions": [{"param": "open", "mode": "if"}]},
    {"from": "opening", "to": "open", "exitTime": 1},
    {"from": "open", "to": "idle", "conditions": [{"param": "open", "mode": "ifNot"}]},
    {"from": "any", "to": "hurt", "conditions": [{"param": "hit"}]},
    {"from": "hurt", "to": "idle", "exitTime": 1},
    {"from": "any", "to": "dead", "conditions": [{"param": "hp", "mode": "less", "value": 1}]}
  ]})";

// Every test starts with the animator in "idle" at time 0 and the parameters at their defaults.
// The object and components are held as raw pointers, which are dead once a test destroys the
// object.
class AnimatorTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The file and the data directory must be in place before the controller is loaded by name
    // further down.
    std::filesystem::create_directories(dir / "animators");
    std::ofstream(dir / "animators/门.json") << kDoor;
    eng::Resources::SetDataDir(dir.path());
    obj = eng::GameObject::Create("门");
    script = obj->AddComponent<fixture::DoorScript>();
    anim = obj->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(eng::AnimatorController::Load("门"));
  }
  int64_t frame() { return ctx().time().frameCount(); }

  test::TempDir dir;
  eng::GameObject* obj = nullptr;
  fixture::DoorScript* script = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersAndExitTimes) {
  EXPECT_EQ(anim->GetCurrentStateName(), "idle");
  anim->SetBool("open", true);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("opening")) << "conditions are checked after the components' Update";
  // Entering took one frame and left the state at time 0, so 29 more frames give 29/60 s of 0.5 s,
  // one frame short of the exit.
  Frames(29);
  EXPECT_TRUE(anim->IsInState("opening"));
  EXPECT_NEAR(anim->normalizedTime(), 29.f / 30.f, 1e-4f);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("open")) << "exit time 1 of a 0.5 s state";
  Frames(60);
  EXPECT_TRUE(anim->IsInState("open")) << "stays while open is set";
  anim->SetBool("open", false);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("idle"));

  anim->SetTrigger("hit");
  EXPECT_TRUE(anim->GetBool("hit"));
  Frames(1);
  EXPECT_TRUE(anim->IsInState("hurt"));
  EXPECT_FALSE(anim->GetBool("hit")) << "a transition uses the trigger up";
  // "hurt" lasts 0.2 s, which is 12 frames, and its exit time of 1 then leads back to "idle".
  Frames(12);
  EXPECT_TRUE(anim->IsInState("idle"));

  EXPECT_EQ(anim->GetInteger("hp"), 3);
  anim->SetInteger("hp", 0);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("dead"));
  // Two seconds in a one second state: the hp condition holds all along, so a restart would show
  // as a normalized time that falls back.
  Frames(120);
  EXPECT_TRUE(anim->IsInState("dead")) << "an any-state transition does not restart its own target";
  auto info = anim->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("dead"));
  EXPECT_GT(info.normalizedTime, 1.f) << "a finished state's time goes on";
  EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, EventsCallNamedMethodsAtTheirTimes) {
  Lines creaks;
  anim->AddEventMethod("Creak", [&](const std::string& p) { creaks.push_back("Creak(" + p + ")@" + std::to_string(frame())); });
  Frames(29);
  EXPECT_TRUE(script->calls.empty());
  Frames(1);
  EXPECT_EQ(script->calls, (Lines{"Tick(idle)@30"}));
  // Frame 90 is 1.5 s, the middle of the second idle cycle, so exactly one more Tick is due.
  Frames(60);
  EXPECT_EQ(script->calls.size(), 2u) << "once per cycle";

  script->calls.clear();
  anim->SetBool("open", true);
  Frames(1);  // frame 91 enters the 0.5 s opening state
  Frames(30);
  // Entered at frame 91, the event at 0.25 s comes 15 frames later, at 106, and the one at 0.5 s
  // comes 30 frames later, at 121. The state has already moved to "open" in that last frame, so
  // the exit does not swallow the end event.
  EXPECT_EQ(creaks, (Lines{"Creak()@106"}));
  EXPECT_EQ(script->calls, (Lines{"Opened(7)@121"})) << "a number parameter arrives as text";
  EXPECT_TRUE(anim->IsInState("open"));
}

// A receiver may make another animator fire its events at once: that walk
// has a list of its own, and the outer one still reaches every receiver
// after the first, in their order.
TEST_F(AnimatorTest, AnEventFiredFromAReceiverLeavesTheOuterWalkWhole) {
  auto* second = obj->AddComponent<fixture::DoorScript>();
  auto* other = eng::GameObject::Create("门2");
  auto* otherScript = other->AddComponent<fixture::DoorScript>();
  auto* otherAnim = other->AddComponent<Animator>();
  otherAnim->set_runtimeAnimatorController(eng::AnimatorController::Load("门"));
  otherAnim->set_enabled(false);  // stepped only from the handler below
  Lines order;
  script->onCall = [&](const std::string& m) {
    order.push_back("first " + m);
    // Steps the other animator from 0 to 0.6 s, past its Tick at 0.5 s, so its receiver runs
    // inside this handler and before the second receiver of the outer event.
    otherAnim->Update(0.6f);
  };
  otherScript->onCall = [&](const std::string& m) { order.push_back("other " + m); };
  second->onCall = [&](const std::string& m) { order.push_back("second " + m); };
  Frames(30);
  EXPECT_EQ(order, (Lines{"first Tick", "other Tick", "second Tick"}));
}

// Each mistake is made twice, except the wrong type, and must still give one log line. "Ouch"
// passes twice because each trigger plays "hurt" through, and the script declines it both times.
TEST_F(AnimatorTest, UnhandledEventsAndUnknownNamesAreLoggedOnce) {
  eng::LogCapture log;
  anim->SetTrigger("hit");
  Frames(20);  // hurt → idle
  anim->SetTrigger("hit");
  Frames(20);
  anim->SetBool("没有", true);
  anim->SetBool("没有", true);
  anim->SetFloat("open", 1.f);  // wrong type
  anim->Play("没有");
  anim->Play("没有");
  auto count = [&](const std::string& part) {
    int n = 0;
    for (const auto& l : log.Lines()) n += l.find(part) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("动画事件没有接收方法: Ouch"), 1);
  EXPECT_EQ(count("参数不存在: 没有"), 1);
  EXPECT_EQ(count("参数类型不符: open"), 1);
  EXPECT_EQ(count("没有这个状态: 没有"), 1);
  EXPECT_FALSE(anim->GetBool("open")) << "a wrong-type write changes nothing";
}

TEST_F(AnimatorTest, PlayJumpsAndHandlersMayChangeTheState) {
  Lines creaks;
  anim->AddEventMethod("Creak", [&](const std::string&) { creaks.push_back("Creak"); });
  anim->SetBool("open", true);  // so that "open" holds
  // 0.6 is a normalized time: 0.3 s into the state, past Creak at 0.25 s. Opened at 0.5 s is 12
  // frames away, and the 13th leaves room for rounding.
  anim->Play("opening", 0.6f);
  EXPECT_TRUE(anim->IsInState("opening"));
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.6f);
  Frames(13);
  EXPECT_TRUE(creaks.empty()) << "starting past an event skips it";
  EXPECT_EQ(script->calls.size(), 1u);
  EXPECT_TRUE(anim->IsInState("open"));
  // Half of 0.5 s is 0.25 s, exactly Creak's time; the start of a step counts when the state has
  // just been entered.
  anim->Play("opening", 0.5f);
  Frames(1);
  EXPECT_EQ(creaks.size(), 1u) << "an event right at the start time runs";
  // With open still set, "idle" would leave for "opening" in the first frame and never reach its
  // Tick.
  anim->SetBool("open", false);

  // A handler that plays another state stops the rest of that step.
  script->calls.clear();
  script->onCall = [&](const std::string& m) {
    if (m == "Tick") anim->Play("hurt", 0, 0.f);
  };
  anim->Play("idle");
  Frames(30);
  EXPECT_TRUE(anim->IsInState("hurt"));
  Frames(1);
  // One frame of 1/60 s in a 0.2 s state is 1/12; time left over from the idle step would make it
  // larger.
  EXPECT_NEAR(anim->normalizedTime(), 1.f / 12.f, 1e-3f) << "the new state starts fresh in the next frame";

  // A handler that destroys its object at once.
  script->onCall = [&](const std::string&) { eng::DestroyImmediate(obj); };
  // Starts at 0.4 s, so the Tick at 0.5 s is about six frames off and ten frames surely cover it.
  anim->Play("idle", 0.4f);
  Frames(10);
  // Looked up by name, since the obj pointer is no longer valid here.
  EXPECT_EQ(eng::GameObject::Find("门"), nullptr);
}

TEST_F(AnimatorTest, UpdateModeSpeedAndReEnabling) {
  ctx().time().set_timeScale(0.f);
  Frames(30);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f) << "normal mode follows game time";
  anim->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
  Frames(30);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);
  anim->speed = 2.f;
  // 15 frames at double speed add 0.5 s, and the looping state reads 1 rather than wrapping to 0.
  Frames(15);
  EXPECT_NEAR(anim->normalizedTime(), 1.f, 1e-4f);

  anim->SetBool("open", true);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("opening"));
  anim->set_enabled(false);
  // At speed 2 "opening" would end after 15 frames, so 30 prove that time stands still.
  Frames(30);
  EXPECT_TRUE(anim->IsInState("opening")) << "a disabled animator stands still";
  anim->set_enabled(true);
  EXPECT_TRUE(anim->IsInState("idle")) << "re-enabling starts from the default state";
  EXPECT_FALSE(anim->GetBool("open")) << "with default parameters";

  anim->keepAnimatorStateOnDisable = true;
  anim->Play("open");
  // No frame may run between Play and the check: open is false after the reset, so the next update
  // would lead back to "idle".
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_TRUE(anim->IsInState("open"));
}

TEST_F(AnimatorTest, ControllerDataIsValidated) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Every text is well-formed JSON that breaks a controller rule, and the reason is a piece of the
  // expected error. An empty state is valid and lasts 1 s, which is why an event at time 2 is
  // outside it.
  const Case cases[] = {
      {R"({"states": {}})", "states"},
      {R"({"states": {"a": {"duration": -1}}})", "duration"},
      {R"({"states": {"a": {}}, "defaultState": "b"})", "defaultState"},
      {R"({"states": {"a": {"events": [{"time": 2, "method": "M"}]}}})", "outside"},
      {R"({"states": {"a": {"events": [{"time": 0.5}]}}})", "method"},
      {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "z", "exitTime": 1}]})", "no state"},
      {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "a"}]})", "exitTime or at least one condition"},
      {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "p"}]}]})", "no parameter"},
      {R"({"parameters": {"n": "int"}, "states": {"a": {}},
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "n", "mode": "if"}]}]})", "type"},
      {R"({"parameters": {"n": "int"}, "states": {"a": {}},
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "n", "mode": "greater"}]}]})", "value"},
      {R"({"parameters": {"p": "vector"}, "states": {"a": {}}})", "unknown type"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(eng::AnimatorController::FromJson(*eng::ParseJson(c.json), "x", err)) << c.json;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
  std::string err;
  // "b" is written before "a" so that a parser or controller that sorted the names would pick the
  // wrong default.
  auto ok = eng::AnimatorController::FromJson(*eng::ParseJson(R"({"states": {"b": {}, "a": {}}})"), "x", err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(ok->states()[ok->defaultState()].name, "b") << "the first state by default";
  EXPECT_FLOAT_EQ(ok->states()[0].duration, 1.f);

  eng::LogCapture log;
  EXPECT_FALSE(eng::AnimatorController::Load("没有"));
  EXPECT_TRUE(log.ContainsSubstring("找不到动画控制器: 没有"));
}

TEST_F(AnimatorTest, TemplatesConfigureAnimators) {
  auto desc = eng::ParseJson(R"({"name": "转场", "components": [
      {"type": "Animator", "fields": {"controller": "门", "updateMode": 2, "speed": 0.5}}]})");
  std::string err;
  auto tmpl = eng::Resources::BuildTemplate(*desc, err);
  ASSERT_TRUE(tmpl) << err;
  auto* a = eng::GameObject::Instantiate(*tmpl)->GetComponent<Animator>();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->runtimeAnimatorController().name(), "门");
  EXPECT_EQ(a->updateMode, eng::AnimatorUpdateMode::UnscaledTime);
  // With game time stopped, only the unscaled mode from the template can move the animator: 30
  // frames at speed 0.5 make 0.25 s of a 1 s state.
  ctx().time().set_timeScale(0.f);
  Frames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-4f);
}

// The shipped controllers and skeletons must load.
TEST(AnimationDataTest, ShippedFilesAreValid) {
  // This test has no engine fixture, so it sets up a fresh context itself and shuts it down at the
  // end.
  eng::Context::Reset();
  eng::Resources::SetDataDir(DRAGON_TEST_DATA_DIR);
  eng::LogCapture log;
  int files = 0;
  for (const char* folder : {"animators", "skeletons"}) {
    std::filesystem::path root = std::filesystem::path(DRAGON_TEST_DATA_DIR) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
      if (f.path().extension() != ".json") continue;
      // The name keeps subfolders and drops the extension, the form Load takes: "a/b.json" under
      // the folder becomes "a/b".
      std::string name = std::filesystem::relative(f.path(), root).replace_extension().generic_string();
      bool ok = std::string(folder) == "animators" ? bool(eng::AnimatorController::Load(name))
                                                   : bool(eng::SkeletonData::Load(name));
      EXPECT_TRUE(ok) << folder << "/" << name;
      ++files;
    }
  }
  // Missing folders are skipped above, so without this count a wrong data path would let the test
  // pass with nothing loaded.
  EXPECT_GT(files, 0);
  EXPECT_TRUE(log.Lines().empty()) << (log.Lines().empty() ? "" : log.Lines().front());
  eng::Context::Shutdown();
}

}  // namespace
