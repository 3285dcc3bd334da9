#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Writes "A+B" (A hears B enter), "A=B" (stay) and "A-B" (exit) into a log,
// then runs an optional reaction.
class TriggerRecorder : public eng::Component, public eng::TriggerHandler2D {
 public:
  ENG_COMPONENT(TriggerRecorder)
  std::vector<std::string>* log = nullptr;
  std::function<void(char, eng::Collider2D*)> then;

  void OnTriggerEnter2D(eng::Collider2D* o) override { Note('+', o); }
  void OnTriggerStay2D(eng::Collider2D* o) override { Note('=', o); }
  void OnTriggerExit2D(eng::Collider2D* o) override { Note('-', o); }

 private:
  void Note(char kind, eng::Collider2D* o) {
    if (log) log->push_back(gameObject()->name() + kind + o->gameObject()->name());
    if (then) then(kind, o);
  }
};

// One fixed step per frame, so each frame is one contact step.
class PhysicsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ctx().time().set_fixedDeltaTime(1.f / 60.f);
  }
  // A fresh world inside one test (for tables of scenes).
  void FreshWorld() {
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(1.f / 60.f);
    ctx().time().set_fixedDeltaTime(1.f / 60.f);
    log.clear();
  }

  eng::GameObject* Circle(const std::string& name, eng::Vec2 pos, float radius, bool trigger = true, int layer = 0,
                          eng::GameObject* parent = nullptr) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform().set_localPosition(pos);
    g->set_layer(layer);
    auto* c = g->AddComponent<eng::CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    return g;
  }
  eng::GameObject* Box(const std::string& name, eng::Vec2 pos, eng::Vec2 size, float angle = 0.f, bool trigger = true,
                       int layer = 0, eng::GameObject* parent = nullptr) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform().set_localPosition(pos);
    g->transform().set_localRotation(angle);
    g->set_layer(layer);
    auto* c = g->AddComponent<eng::BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return g;
  }
  TriggerRecorder* Listen(eng::GameObject* g) {
    auto* r = g->AddComponent<TriggerRecorder>();
    r->log = &log;
    return r;
  }
  // Runs one frame (one contact step) and returns what it logged.
  std::vector<std::string> Step() {
    log.clear();
    Frames(1);
    return log;
  }

  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
