/*
 * Covers three ways of sharing one object: manager components that are found or created on access,
 * scene managers that can be asked for without creating one, and plain services. A manager made on
 * access goes under the persistent root 永不删除, one already standing in a scene is adopted, and a
 * later copy is destroyed with its whole object. The tests compare pointers, root counts and the
 * number of AwakeInit runs.
 */
#include <gtest/gtest.h>

#include "core/log/BDebug.h"
#include "core/singleton/BaseSingle.h"
#include "core/singleton/BaseSingleMono.h"
#include "core/singleton/CompNoDestory.h"
#include "core/singleton/临时单例.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

// The registration log names a manager by its namespace and class, so this
// one stands in a namespace of this file's own.
namespace 单例测试 {

class 管理器 : public M0::BaseSingleMono<管理器> {
  ENG_COMPONENT(管理器)
 public:
  int awakeInits = 0;

 protected:
  void AwakeInit() override {
    ++awakeInits;
    BaseSingleMono::AwakeInit();
  }
};

}  // namespace 单例测试

namespace {

using 单例测试::管理器;

class 场景管理器 : public 临时单例<场景管理器> {
  ENG_COMPONENT(场景管理器)
};

// Reaches the manager from its own Awake, before the manager's Awake ran.
class 早访问者 : public eng::Component {
  ENG_COMPONENT(早访问者)
 public:
  管理器* seen = nullptr;

 protected:
  void Awake() override { seen = 管理器::Instance(); }
};

struct 服务 : BaseSingle<服务> {
  // Static, so the count does not belong to one object or world; the test that reads it sets it to
  // 0 first.
  static inline int constructed = 0;
  服务() { ++constructed; }
  int value = 0;
};

class SingletonTest : public test::CoreTest {
 protected:
  static int CountRoots(eng::Scene* s, const std::string& name) {
    // Destroyed roots can stay in the list until the frame ends, so those no longer alive are left
    // out of the count.
    int n = 0;
    for (auto& r : s->roots())
      if (r->name() == name && r->alive()) ++n;
    return n;
  }
};

TEST_F(SingletonTest, FirstAccessCreatesManagerUnderThePersistentRoot) {
  // The registration line checked below is written only while this switch is on.
  M0::BDebug::监听开关日志(true);
  eng::LogCapture cap;
  管理器* m = 管理器::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(管理器::Instance(), m);
  EXPECT_EQ(m->awakeInits, 1);
  EXPECT_EQ(m->gameObject()->name(), "管理器");
  eng::GameObject* root = m->gameObject()->parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "永不删除");
  EXPECT_NE(root->GetComponent<M0::CompNoDestory>(), nullptr);
  EXPECT_EQ(root->scene(), ctx().scenes().persistentScene());
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"Mono单例初始化单例测试.管理器"}));

  // A second manager type reuses the same root.
  场景管理器* other = 场景管理器::Instance();
  EXPECT_EQ(other->gameObject()->parent(), root);
  EXPECT_EQ(CountRoots(ctx().scenes().persistentScene(), "永不删除"), 1);
}

TEST_F(SingletonTest, RegistrationLogStaysQuietWhileTheSwitchIsOff) {
  eng::LogCapture cap;
  管理器::Instance();
  EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(SingletonTest, ManagerReachedBeforeItsAwakeIsInitialisedOnce) {
  // The object is put together outside the scene, so both components are in place when AddRoot
  // brings it in. The manager is then reached both by the early visitor and by its own Awake, and
  // must still be initialised once.
  auto obj = std::make_unique<eng::GameObject>("场景物体");
  auto* early = obj->AddComponent<早访问者>();
  auto* placed = obj->AddComponent<管理器>();
  ctx().scenes().activeScene()->AddRoot(std::move(obj));
  EXPECT_EQ(early->seen, placed) << "found in the scene, not created";
  EXPECT_EQ(placed->awakeInits, 1);
  EXPECT_EQ(管理器::Instance(), placed);
  EXPECT_EQ(ctx().scenes().persistentScene()->rootCount(), 0) << "nothing created under 永不删除";
}

TEST_F(SingletonTest, CopyBroughtInByASceneLoadDestroysItsWholeObject) {
  管理器* first = 管理器::Instance();
  // The new scene brings a second manager on an object with a child. The child being gone as well
  // shows that the whole object is destroyed and not just the component.
  ctx().scenes().Register("第二", [](eng::Scene&) {
    auto* go = eng::GameObject::Create("副本");
    go->AddComponent<管理器>();
    eng::GameObject::Create("子物体", go);
  });
  ctx().scenes().LoadSceneAsync("第二");
  Frames(1);
  EXPECT_EQ(ctx().scenes().activeSceneName(), "第二");
  EXPECT_EQ(eng::GameObject::Find("副本"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("子物体"), nullptr);
  EXPECT_EQ(管理器::Instance(), first);
  EXPECT_EQ(first->awakeInits, 1);
}

TEST_F(SingletonTest, CopyNeverStartsBeforeItGoes) {
  管理器::Instance();
  auto* go = eng::GameObject::Create("副本");
  auto* copy = go->AddComponent<管理器>();
  // The copy is disabled and its AwakeInit skipped as soon as it is added, while its object is
  // gone once a frame has run.
  EXPECT_FALSE(copy->enabled());
  EXPECT_EQ(copy->awakeInits, 0);
  Frames(1);
  EXPECT_EQ(eng::GameObject::Find("副本"), nullptr);
}

TEST_F(SingletonTest, DestroyedManagerIsReplacedOnNextAccess) {
  eng::Ref<管理器> first = 管理器::Instance();
  eng::GameObject* root = first->gameObject()->parent();
  eng::Destroy(first->gameObject());
  Frames(1);
  EXPECT_FALSE(first);
  管理器* second = 管理器::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->awakeInits, 1);
  // The persistent root outlives the manager it held, so the replacement hangs under the same one.
  EXPECT_EQ(second->gameObject()->parent(), root);
}

TEST_F(SingletonTest, SceneManagerIsForgottenWithItsObjectAndNeverCreated) {
  // With no scene manager present this gives null and leaves both scenes empty, so callers have to
  // allow for null.
  EXPECT_EQ(场景管理器::临时Instance(), nullptr);
  EXPECT_EQ(ctx().scenes().activeScene()->rootCount(), 0);
  EXPECT_EQ(ctx().scenes().persistentScene()->rootCount(), 0);

  auto* go = eng::GameObject::Create("战场");
  auto* m = go->AddComponent<场景管理器>();
  EXPECT_EQ(场景管理器::临时Instance(), m);
  eng::Destroy(go);
  Frames(1);
  EXPECT_EQ(场景管理器::临时Instance(), nullptr);
}

TEST_F(SingletonTest, ManagersBelongToTheirWorld) {
  管理器::Instance();
  // The manager made before the reset must not be handed out in the new world; a new one is
  // created there and initialised in its own right.
  Restart();
  EXPECT_EQ(ctx().scenes().persistentScene()->rootCount(), 0);
  管理器* m = 管理器::Instance();
  EXPECT_EQ(m->awakeInits, 1);
}

TEST_F(SingletonTest, PlainServiceIsMadeOnceAndShared) {
  服务::constructed = 0;
  服务& a = 服务::Instance();
  a.value = 5;
  EXPECT_EQ(&服务::Instance(), &a);
  EXPECT_EQ(服务::Instance().value, 5);
  EXPECT_EQ(服务::constructed, 1);
}

}  // namespace
