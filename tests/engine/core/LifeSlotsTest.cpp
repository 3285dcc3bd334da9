#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeSlots.h"
#include "tests/support/EngineFixture.h"

namespace {

class Marker : public eng::Component {
 public:
  ENG_COMPONENT(Marker)
  int value = 0;
};

class LifeSlotsTest : public test::EngineTest {
 protected:
  // New objects until one takes the slot (freed slots are handed out last
  // freed first, so it comes at once); null when none did.
  static eng::GameObject* CreateOnSlot(uint32_t slot) {
    for (int i = 0; i < 64; ++i) {
      eng::GameObject* g = eng::GameObject::Create("newcomer");
      g->AddComponent<Marker>();
      if (g->LifeToken().slot == slot) return g;
      for (const auto& c : g->components())
        if (c->LifeToken().slot == slot) return g;
    }
    return nullptr;
  }
};

// However an object goes, its handles (and its components') read null at
// once, and stay null when later objects take over its slots.
TEST_F(LifeSlotsTest, HandlesReadNullOnceTheObjectGoesAndAfterItsSlotIsReused) {
  struct Case {
    const char* how;
    std::function<void(eng::GameObject* parent, eng::GameObject* g, Marker* m)> end;
    bool objectGoes;
  };
  const std::vector<Case> cases = {
      {"destroyed at once", [](eng::GameObject*, eng::GameObject* g, Marker*) { eng::DestroyImmediate(g); }, true},
      {"destroyed at the frame's end",
       [](eng::GameObject*, eng::GameObject* g, Marker*) {
         eng::Destroy(g);
         eng::Context::Current().RunFrame();
       },
       true},
      {"its parent destroyed", [](eng::GameObject* p, eng::GameObject*, Marker*) { eng::DestroyImmediate(p); }, true},
      {"the component alone destroyed",
       [](eng::GameObject*, eng::GameObject*, Marker* m) {
         eng::Destroy(m);
         eng::Context::Current().RunFrame();
       },
       false},
      {"the world reset",
       [](eng::GameObject*, eng::GameObject*, Marker*) {
         eng::Context::Reset();
         eng::Context::Current().time().set_fixedFrameStep(1.f / 60.f);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    eng::GameObject* parent = eng::GameObject::Create("parent");
    eng::GameObject* g = eng::GameObject::Create("g", parent);
    Marker* m = g->AddComponent<Marker>();
    eng::Ref<eng::GameObject> object(g);
    eng::Ref<Marker> marker(m);
    eng::Ref<eng::Component> asBase(marker);
    const uint32_t markerSlot = m->LifeToken().slot;
    ASSERT_TRUE(object);
    ASSERT_TRUE(marker);
    EXPECT_EQ(asBase.Get(), m);

    c.end(parent, g, m);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(marker.Get(), nullptr);
    EXPECT_EQ(bool(object), !c.objectGoes);

    eng::GameObject* newcomer = CreateOnSlot(markerSlot);
    ASSERT_NE(newcomer, nullptr) << "a freed slot is handed out again";
    EXPECT_FALSE(marker) << "the slot's new object is not the old one";
    EXPECT_FALSE(asBase);
    EXPECT_EQ(bool(object), !c.objectGoes);
    eng::Ref<Marker> fresh(newcomer->GetComponent<Marker>());
    eng::Ref<eng::GameObject> freshObject(newcomer);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(freshObject);
    EXPECT_FALSE(marker == fresh);
    EXPECT_FALSE(object == freshObject);
    eng::Context::Reset();
  }
}

// Within an object's destroy its components die one by one, each right
// after its OnDestroy, and the object after them: a handle made then to a
// component already gone reads null, one to the object still reads it.
struct SeenOnDestroy {
  bool earlierRead = true, earlierAlive = true, selfRead = false, objectRead = false;
};

class MakesHandlesOnDestroy : public eng::Component {
 public:
  ENG_COMPONENT(MakesHandlesOnDestroy)
  Marker* earlier = nullptr;
  SeenOnDestroy* seen = nullptr;

 protected:
  void OnDestroy() override {
    seen->earlierRead = bool(eng::Ref<Marker>(earlier));
    seen->earlierAlive = earlier->alive();
    seen->selfRead = bool(eng::Ref<MakesHandlesOnDestroy>(this));
    seen->objectRead = bool(eng::Ref<eng::GameObject>(gameObject()));
  }
};

TEST_F(LifeSlotsTest, HandlesMadeDuringADestroySeeWhatHasDiedSoFar) {
  eng::GameObject* g = eng::GameObject::Create("g");
  Marker* first = g->AddComponent<Marker>();
  auto* second = g->AddComponent<MakesHandlesOnDestroy>();
  SeenOnDestroy seen;
  second->earlier = first;
  second->seen = &seen;
  eng::Ref<MakesHandlesOnDestroy> before(second);
  eng::DestroyImmediate(g);
  EXPECT_FALSE(seen.earlierRead);
  EXPECT_FALSE(seen.earlierAlive);
  EXPECT_TRUE(seen.selfRead) << "a component lives through its own OnDestroy";
  EXPECT_TRUE(seen.objectRead) << "the object dies after its components";
  EXPECT_FALSE(before);
}

// A copy of an object (and of its components) lives on its own slots: the
// original's death leaves the copy's handles alive, and the copy's death
// the original's.
TEST_F(LifeSlotsTest, CopiesHaveTheirOwnLives) {
  eng::GameObject* original = eng::GameObject::Create("original");
  eng::GameObject::Create("child", original)->AddComponent<Marker>()->value = 7;
  original->AddComponent<Marker>()->value = 3;
  eng::GameObject* copy = eng::GameObject::Instantiate(*original);
  eng::GameObject* again = eng::GameObject::Instantiate(*original);

  std::vector<eng::GameObject*> all = {original, copy, again};
  std::vector<uint32_t> slots;
  for (eng::GameObject* g : all) {
    slots.push_back(g->LifeToken().slot);
    slots.push_back(g->GetComponent<Marker>()->LifeToken().slot);
    slots.push_back(g->GetChild(0)->LifeToken().slot);
    slots.push_back(g->GetChild(0)->GetComponent<Marker>()->LifeToken().slot);
  }
  for (size_t i = 0; i < slots.size(); ++i)
    for (size_t j = i + 1; j < slots.size(); ++j) EXPECT_NE(slots[i], slots[j]) << i << " " << j;

  eng::Ref<Marker> originalMarker(original->GetComponent<Marker>());
  eng::Ref<Marker> copyMarker(copy->GetComponent<Marker>());
  eng::Ref<Marker> copyChildMarker(copy->GetChild(0)->GetComponent<Marker>());
  eng::Ref<eng::GameObject> againRef(again);
  eng::DestroyImmediate(original);
  EXPECT_FALSE(originalMarker);
  ASSERT_TRUE(copyMarker);
  ASSERT_TRUE(copyChildMarker);
  EXPECT_EQ(copyMarker->value, 3);
  EXPECT_EQ(copyChildMarker->value, 7);
  eng::DestroyImmediate(copy);
  EXPECT_FALSE(copyMarker);
  EXPECT_FALSE(copyChildMarker);
  EXPECT_TRUE(againRef);
}

// An object that goes without the engine's destroy (a component never
// attached, dropped by its owner) frees its slot as it goes.
TEST_F(LifeSlotsTest, AnObjectFreedOutsideTheEngineReadsDeadAndGivesItsSlotBack) {
  const size_t inUse = eng::LifeSlots::InUse();
  auto loose = std::make_unique<Marker>();
  eng::Ref<Marker> handle(loose.get());
  EXPECT_EQ(eng::LifeSlots::InUse(), inUse + 1);
  EXPECT_TRUE(handle);
  loose.reset();
  EXPECT_FALSE(handle);
  EXPECT_EQ(eng::LifeSlots::InUse(), inUse);
}

// Worlds of many objects, past several chunks of the table: each round's
// handles read alive until the round's world goes and never after, the
// later rounds reuse the slots the first one made, and every slot comes
// back.
TEST_F(LifeSlotsTest, ManyObjectsReuseTheirSlotsOverWorlds) {
  eng::Context::Reset();
  const size_t inUse = eng::LifeSlots::InUse();
  constexpr int kObjects = 3 * static_cast<int>(eng::LifeSlots::kChunkSlots) + 100;
  std::vector<std::vector<eng::Ref<eng::GameObject>>> rounds;
  size_t madeAfterFirst = 0;
  for (int r = 0; r < 3; ++r) {
    std::vector<eng::Ref<eng::GameObject>> refs;
    eng::GameObject* root = eng::GameObject::Create("root");
    refs.emplace_back(root);
    for (int i = 1; i < kObjects; ++i) refs.emplace_back(eng::GameObject::Create("o" + std::to_string(i), root));
    EXPECT_EQ(eng::LifeSlots::InUse(), inUse + kObjects) << "round " << r;
    for (const auto& ref : refs) ASSERT_TRUE(ref) << "round " << r;
    for (const auto& earlier : rounds)
      for (const auto& ref : earlier) ASSERT_FALSE(ref) << "round " << r;
    if (r == 0) madeAfterFirst = eng::LifeSlots::Made();
    EXPECT_EQ(eng::LifeSlots::Made(), madeAfterFirst) << "round " << r << " reuses the first round's slots";
    // Half by hand, the rest with the world.
    for (int i = 1; i < kObjects; i += 2) eng::DestroyImmediate(refs[static_cast<size_t>(i)].Get());
    for (int i = 1; i < kObjects; ++i) ASSERT_EQ(bool(refs[static_cast<size_t>(i)]), i % 2 == 0) << i;
    eng::Context::Reset();
    EXPECT_EQ(eng::LifeSlots::InUse(), inUse) << "round " << r;
    for (const auto& ref : refs) ASSERT_FALSE(ref) << "round " << r;
    rounds.push_back(std::move(refs));
  }
}

}  // namespace
