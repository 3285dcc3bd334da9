#include <cmath>

#include "config/table_format/data_check.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

// Swings its object left and right; stands in until tweens drive the
// launch screen.
class Swing : public eng::Component {
  ENG_COMPONENT(Swing)
 public:
  float amplitude = 2.f;
  float speed = 1.5f;

 protected:
  void Start() override { origin_ = transform().localPosition(); }
  void Update() override {
    float t = static_cast<float>(eng::Context::Current().time().time());
    transform().set_localPosition({origin_.x + amplitude * std::sin(t * speed), origin_.y});
    transform().set_localRotation(15.f * std::sin(t * speed * 2.f));
  }

 private:
  eng::Vec2 origin_;
};

eng::GameObject* AddSprite(const char* name, const char* key, eng::Vec2 at, int order) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->transform().set_position(at);
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->set_sprite(key);
  sr->set_sortingOrder(order);
  return g;
}

// The launch scene: camera, background, a title, a few placeholder pictures
// and a moving element. The game's start-up flow builds on it.
void BuildLaunchScene(eng::Scene&) {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;

  AddSprite("背景", "背景", {0, 0}, -100);

  eng::GameObject* title = eng::GameObject::Create("标题");
  title->transform().set_position({0, 4.2f});
  auto* text = title->AddComponent<eng::TextMesh>();
  text->text = "屠龙 <color=#F2C230>测试画面</color>";
  text->fontSize = 64;
  text->outline = true;
  text->outlineWidth = 3;
  text->set_sortingOrder(10);

  AddSprite("龙头", "龙头", {-2.2f, 1.8f}, 0);
  AddSprite("车厢", "车厢", {-1.0f, 1.8f}, 0);
  AddSprite("宝箱", "宝箱", {1.6f, 1.8f}, 0);
  AddSprite("按钮", "按钮_绿", {0, -4.0f}, 5);

  eng::GameObject* hero = AddSprite("英雄", "英雄", {0, -1.6f}, 2);
  hero->AddComponent<Swing>();
  eng::GameObject* coin = AddSprite("金币", "金币", {0, 0.6f}, 3);
  auto* sparks = coin->AddComponent<eng::ParticleEffect>();
  sparks->startColor = eng::Color::FromBytes(255, 226, 120);
  sparks->emissionRate = 20;
  sparks->spreadAngle = 120;
  sparks->gravity = {0, -3};
  sparks->set_sortingOrder(4);

  // A line from the hero to the coin, following both.
  eng::GameObject* link = eng::GameObject::Create("连线");
  auto* line = link->AddComponent<eng::LineRenderer>();
  line->startColor = eng::Color::FromBytes(120, 220, 255);
  line->endColor = eng::Color::FromBytes(120, 220, 255, 60);
  line->startWidth = 0.08f;
  line->endWidth = 0.02f;
  line->set_sortingOrder(1);
  line->SetFollowTargets({hero, coin});
}

}  // namespace

int main(int argc, char** argv) {
  eng::AppSetup setup;
  setup.title = "dragon";
  setup.firstScene = "启动";
  setup.checkData = cfg::RunCheckData;
  setup.registerScenes = [] { eng::Context::Current().scenes().Register("启动", BuildLaunchScene); };
  return eng::Application::Run(argc, argv, setup);
}
