/*
 * Exercises the event bus, where a text key leads to an entry tied to one payload signature.
 * AddEvent and RemoveEvent manage subscriber lists that DoEvent calls in order, while SetEvent and
 * DoFuncEvent handle a single provider that returns a value. Mismatches show up as log lines and
 * not as failures, so many tests read a LogCapture. Later cases cover changes made during a raise,
 * owners that have been destroyed, a restarted world, and typed keys that share entries with plain
 * text keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件回调.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

using M0::MyEvent;

class MyEventTest : public test::CoreTest {
 protected:
  // Looked up at each call and not stored, because Restart gives the test another bus.
  MyEvent& bus() { return MyEvent::Instance(); }
};

// A subscriber owner that records what reaches it.
struct Listener {
  // A plain struct without a LifeToken, unlike a component. It therefore has to exist for as long
  // as the bus may still call it.
  std::vector<std::string> seen;
  void OnNone() { seen.push_back("none"); }
  void OnInt(int v) { seen.push_back("int " + std::to_string(v)); }
  void OnPair(int k, int v) { seen.push_back("pair " + std::to_string(k) + "," + std::to_string(v)); }
  void OnText(const std::string& s) { seen.push_back("text " + s); }
};

TEST_F(MyEventTest, SameSubscriberTwiceIsCalledTwiceAndRemovedOnceAtATime) {
  Listener a;
  bus().AddEvent("红点更新", &a, &Listener::OnNone);
  bus().AddEvent("红点更新", &a, &Listener::OnNone);
  bus().DoEvent("红点更新");
  EXPECT_EQ(a.seen.size(), 2u);
  // Takes away one of the two equal registrations, so the next raise adds one call: 2 + 1 = 3.
  bus().RemoveEvent("红点更新", &a, &Listener::OnNone);
  bus().DoEvent("红点更新");
  EXPECT_EQ(a.seen.size(), 3u);
}

TEST_F(MyEventTest, SubscribersAreCalledInOrderWithTheirPayloads) {
  Listener a, b;
  bus().AddEvent("更新物品", &a, &Listener::OnPair);
  bus().AddEvent("更新物品", &b, &Listener::OnPair);
  // The payload types are spelled out because a lambda, unlike a member function pointer, does not
  // hand them to template deduction.
  bus().AddEvent<int, int>("更新物品", &a, [&](int k, int v) { a.seen.push_back("lambda " + std::to_string(k + v)); });
  bus().DoEvent("更新物品", 2, 30);
  EXPECT_EQ(a.seen, (std::vector<std::string>{"pair 2,30", "lambda 32"}));
  EXPECT_EQ(b.seen, (std::vector<std::string>{"pair 2,30"}));
}

TEST_F(MyEventTest, OtherSignatureReplacesTheEntryWithAWarning) {
  Listener a, b;
  bus().AddEvent("k", &a, &Listener::OnNone);
  eng::LogCapture cap;
  // The key is the same but the signature differs, so the whole entry is replaced. Listener a
  // loses its subscription without having removed it.
  bus().AddEvent("k", &b, &Listener::OnInt);
  EXPECT_TRUE(cap.Contains("事件被替换：k"));

  bus().DoEvent("k");
  EXPECT_TRUE(cap.Contains("请添加此事件~~k")) << "the no-payload list is gone";
  // A text payload does not match the int entry and is dropped; the entry survives, so the raise
  // with 7 still arrives.
  bus().DoEvent("k", std::string("x"));
  bus().DoEvent("k", 7);
  EXPECT_TRUE(a.seen.empty());
  EXPECT_EQ(b.seen, (std::vector<std::string>{"int 7"}));
}

TEST_F(MyEventTest, RaiseWithOtherPayloadTypeReachesNobody) {
  Listener a;
  bus().AddEvent("k", &a, &Listener::OnInt);
  eng::LogCapture cap;
  bus().DoEvent("k", 1.5f);
  bus().DoEvent("k", 1, 2);
  bus().DoEvent("k");
  EXPECT_TRUE(a.seen.empty());
  // Nobody listening is normal: one info line for the key, not one a raise.
  EXPECT_EQ(cap.Entries(), (std::vector<std::pair<eng::LogLevel, std::string>>{{eng::LogLevel::Info, "请添加此事件~~k"}}));
  cap.Clear();
  // A key not raised before gets its own line, and its second raise adds none.
  bus().DoEvent("另一个");
  bus().DoEvent("另一个");
  EXPECT_EQ(cap.Lines(), std::vector<std::string>{"请添加此事件~~另一个"});
}

TEST_F(MyEventTest, StringLiteralPayloadReachesStringSubscribers) {
  Listener a;
  bus().AddEvent("EventKey_切换场景后", &a, &Listener::OnText);
  // The literal has to be turned into std::string before signatures are compared; as a character
  // pointer it would match no subscriber.
  bus().DoEvent("EventKey_切换场景后", "主界面");
  EXPECT_EQ(a.seen, (std::vector<std::string>{"text 主界面"}));
}

TEST_F(MyEventTest, EmptiedKeyWarnsOnRaiseAndOnResubscribe) {
  Listener a;
  bus().AddEvent("k", &a, &Listener::OnNone);
  // Removing the last subscriber leaves an empty entry behind instead of erasing the key. A raise
  // then reports nobody listening, and subscribing again logs a replacement even with the same
  // signature.
  bus().RemoveEvent("k", &a, &Listener::OnNone);
  eng::LogCapture cap;
  bus().DoEvent("k");
  EXPECT_TRUE(cap.Contains("请添加此事件~~k"));
  cap.Clear();
  bus().AddEvent("k", &a, &Listener::OnNone);
  EXPECT_TRUE(cap.Contains("事件被替换：k")) << "an empty entry is replaced";
  bus().DoEvent("k");
  EXPECT_EQ(a.seen.size(), 1u);
}

// A removal has to match key, owner and signature together. Each call below misses on one of them,
// and the entry stays as it was with nothing logged.
TEST_F(MyEventTest, RemovingWhatIsNotThereChangesNothing) {
  Listener a, b;
  bus().AddEvent("k", &a, &Listener::OnInt);
  eng::LogCapture cap;
  bus().RemoveEvent("k", &b, &Listener::OnInt);   // other owner
  bus().RemoveEvent("k", &a, &Listener::OnNone);  // other signature
  bus().RemoveEvent("absent", &a, &Listener::OnInt);
  EXPECT_TRUE(cap.Lines().empty());
  bus().DoEvent("k", 3);
  EXPECT_EQ(a.seen, (std::vector<std::string>{"int 3"}));
}

TEST_F(MyEventTest, OneShotRaiseReachesOnceThenTheKeyIsGone) {
  Listener a;
  bus().AddEvent("EventKey_商店宝箱升级事件", &a, &Listener::OnNone);
  // The bool is taken as the one-shot flag and not as a payload, which is why a subscriber without
  // parameters is reached. The key is dropped after the call.
  bus().DoEvent("EventKey_商店宝箱升级事件", true);
  EXPECT_EQ(a.seen.size(), 1u);
  eng::LogCapture cap;
  bus().DoEvent("EventKey_商店宝箱升级事件");
  EXPECT_TRUE(cap.Contains("请添加此事件~~EventKey_商店宝箱升级事件"));
  EXPECT_EQ(a.seen.size(), 1u);
}

TEST_F(MyEventTest, ProvidersAnswerOnlyTheirSignature) {
  eng::LogCapture cap;
  EXPECT_EQ(bus().DoFuncEvent<std::string>("Get游戏模式"), "");
  EXPECT_EQ(bus().DoFuncEvent<int>("Get游戏模式"), 0);
  // Each unanswered request logs its own line, unlike repeated raises, which log once per key. The
  // caller gets an empty value of the requested type: "" or 0.
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>(2, "请添加此事件~~Get游戏模式")));
  cap.Clear();

  bus().SetEvent<int>("v", [] { return 1; });
  bus().SetEvent<int>("v", [] { return 2; });
  EXPECT_TRUE(cap.Lines().empty()) << "providers replace silently";
  EXPECT_EQ(bus().DoFuncEvent<int>("v"), 2);
  EXPECT_EQ((bus().DoFuncEvent<int, int>("v", 3)), 0) << "the one-argument form is another signature";
  bus().SetEvent<int, int>("v", [](int p) { return p * 10; });
  EXPECT_EQ((bus().DoFuncEvent<int, int>("v", 3)), 30);

  bus().DoEvent("v");
  EXPECT_TRUE(cap.Contains("请添加此事件~~v")) << "a provider is not a subscriber list";
}

TEST_F(MyEventTest, DroppingAKeyRemovesEverySignature) {
  Listener a;
  bus().AddEvent("OpenWindow", &a, &Listener::OnInt);
  bus().RemoveEvent("OpenWindow");
  eng::LogCapture cap;
  bus().AddEvent("OpenWindow", &a, &Listener::OnNone);
  // Dropping the key erases the entry, so a different signature can be added without the
  // replacement warning that an emptied entry would cause.
  EXPECT_TRUE(cap.Lines().empty()) << "the key is absent, not empty";
  bus().DoEvent("OpenWindow", 1);
  EXPECT_TRUE(a.seen.empty());
}

TEST_F(MyEventTest, ChangesDuringARaiseWaitForTheNextRaise) {
  Listener a, late;
  std::vector<std::string> order;
  // The removal names &Listener::OnNone, so it targets the second subscription and not this
  // lambda, although both have owner a. The lambda stays and runs again in the next raise.
  bus().AddEvent<>("k", &a, [&] {
    order.push_back("first");
    bus().AddEvent("k", &late, &Listener::OnNone);
    bus().RemoveEvent("k", &a, &Listener::OnNone);
  });
  bus().AddEvent("k", &a, &Listener::OnNone);
  bus().DoEvent("k");
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  EXPECT_EQ(a.seen.size(), 1u) << "removed during the raise, still called in it";
  EXPECT_TRUE(late.seen.empty()) << "added during the raise, not called in it";
  bus().DoEvent("k");
  EXPECT_EQ(a.seen.size(), 1u);
  // The second raise calls the lambda and the late registration made in the first. The lambda adds
  // late once more, but that too waits for the following raise, so the count is 1 and not 2.
  EXPECT_EQ(late.seen.size(), 1u);
}

TEST_F(MyEventTest, SubscriberMayDropItsOwnKeyWhileCalled) {
  int calls = 0;
  Listener a;
  // Erases the entry whose list is being called. The second subscriber must still run, so the
  // calls have to work on something that outlives the entry; hence two calls.
  bus().AddEvent<>("k", &a, [&] {
    ++calls;
    bus().RemoveEvent("k");
  });
  bus().AddEvent<>("k", &a, [&] { ++calls; });
  bus().DoEvent("k");
  EXPECT_EQ(calls, 2);
}

// A component that subscribes and is destroyed without unsubscribing.
class Forgetful : public eng::Component {
 public:
  // Points at a counter in the test, which can still be read after the component is gone.
  int* count = nullptr;
  void Hit() { ++*count; }
};

TEST_F(MyEventTest, DestroyedComponentOwnerIsNotCalled) {
  int count = 0;
  auto* go = eng::GameObject::Create("x");
  auto* f = go->AddComponent<Forgetful>();
  f->count = &count;
  bus().AddEvent("k", f, &Forgetful::Hit);
  bus().DoEvent("k");
  EXPECT_EQ(count, 1);
  eng::Destroy(go);
  // Destroy takes effect with the frame and not at the call, so without this step the owner would
  // not yet count as gone.
  Frames(1);
  eng::LogCapture cap;
  bus().DoEvent("k");
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(cap.Contains("请添加此事件~~k")) << "a list of gone owners counts as empty";
}

// A subscriber bound to a destroyed component stays quiet when a newer
// component takes over the old one's life slot (and its memory).
TEST_F(MyEventTest, ASubscriberOfADestroyedOwnerStaysQuietWhenANewcomerTakesItsSlot) {
  int count = 0;
  auto* go = eng::GameObject::Create("x");
  auto* f = go->AddComponent<Forgetful>();
  f->count = &count;
  M0::事件回调<> cb(f, &Forgetful::Hit);
  cb();
  EXPECT_EQ(count, 1);
  // Read while f still exists, since the pointer must not be used after DestroyImmediate.
  const uint32_t slot = f->LifeToken().slot;
  eng::DestroyImmediate(go);
  EXPECT_FALSE(cb.有效());
  auto* go2 = eng::GameObject::Create("y");
  auto* f2 = go2->AddComponent<Forgetful>();
  f2->count = &count;
  // Either the new object or its component may get the slot, so both are accepted. If neither did,
  // the checks below would pass without testing reuse. Since a slot can serve again, its number
  // alone does not identify an owner.
  EXPECT_TRUE(go2->LifeToken().slot == slot || f2->LifeToken().slot == slot) << "the freed slot serves again";
  EXPECT_FALSE(cb.有效());
  cb();
  EXPECT_EQ(count, 1);
  M0::事件回调<> fresh(f2, &Forgetful::Hit);
  fresh();
  EXPECT_EQ(count, 2);
}

TEST_F(MyEventTest, EachWorldHasItsOwnBus) {
  Listener a;
  bus().AddEvent("k", &a, &Listener::OnNone);
  // The listener outlives the restart but its subscription does not, because the subscription
  // belonged to the old world's bus.
  Restart();
  eng::LogCapture cap;
  bus().DoEvent("k");
  EXPECT_TRUE(a.seen.empty());
}


// Typed keys: the payload is the key's, so only matching calls compile.
constexpr M0::事件键<int, int> 测试键_物品{"更新物品"};
constexpr M0::事件键<> 测试键_红点{"红点更新"};
// The first type is the result and the rest are arguments: this provider takes a string and
// returns an int.
constexpr M0::取值键<int, std::string> 测试键_取值{"测试取值"};

// Turns "does this call compile" into a true or false value, so the rejected calls can be checked
// with static_assert. A key that became too permissive would stop the build.
template <class K, class... P>
concept 可触发 = requires(MyEvent& b, const K& k, P... p) { b.DoEvent(k, p...); };
static_assert(可触发<M0::事件键<int, int>, int, int>);
static_assert(!可触发<M0::事件键<int, int>, std::string, int>);
// Too few arguments must be refused as well as wrong types.
static_assert(!可触发<M0::事件键<int, int>, int>);
static_assert(!可触发<M0::事件键<std::string>, int>);
// The same check for subscribing: the parameters of the member function have to agree with the
// payload types of the key.
template <class K, class O, class F>
concept 可订阅 = requires(MyEvent& b, const K& k, O* o, F f) { b.AddEvent(k, o, f); };
static_assert(可订阅<M0::事件键<int, int>, Listener, decltype(&Listener::OnPair)>);
static_assert(!可订阅<M0::事件键<int, int>, Listener, decltype(&Listener::OnText)>);
static_assert(!可订阅<M0::事件键<>, Listener, decltype(&Listener::OnInt)>);

TEST_F(MyEventTest, TypedKeysReachTheSameEntriesAsTheirText) {
  Listener a;
  bus().AddEvent(测试键_物品, &a, &Listener::OnPair);
  bus().DoEvent<int, int>("更新物品", 1, 2);  // the text reaches a typed subscription
  bus().DoEvent(测试键_物品, 3, 4);
  bus().AddEvent(测试键_红点, &a, &Listener::OnNone);
  bus().DoEvent(测试键_红点);
  bus().RemoveEvent(测试键_物品, &a, &Listener::OnPair);
  bus().DoEvent(测试键_物品, 5, 6);
  // The raise with 5, 6 is missing because the removal through the typed key took out the
  // subscription that the text raise had reached too.
  EXPECT_EQ(a.seen, (std::vector<std::string>{"pair 1,2", "pair 3,4", "none"}));

  bus().SetEvent(测试键_取值, [](std::string s) { return static_cast<int>(s.size()); });
  EXPECT_EQ(bus().DoFuncEvent(测试键_取值, "abcd"), 4);
}

}  // namespace
