/*
 * Builds the launch scene in code: the world objects first, then a canvas with one button.
 * BuildLaunchScene runs once from top to bottom and keeps no pointers; afterwards the motion comes
 * from a tween, the line's follow targets and the button's click listener. The hero and the coin
 * must exist before the line, which takes both as its targets.
 */
#include "app/LaunchScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

eng::GameObject* AddSprite(const char* name, const char* key, eng::Vec2 at, int order) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->transform().set_position(at);
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->set_sprite(key);
  sr->set_sortingOrder(order);
  return g;
}

// The interface of the launch scene: a button that counts its clicks and
// pulses when pressed.
void BuildLaunchInterface() {
  eng::GameObject* root = eng::GameObject::Create("Canvas");
  root->AddComponent<eng::Canvas>();
  auto* scaler = root->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {720, 1280};

  eng::GameObject* buttonObj = eng::GameObject::Create("开始按钮", root);
  auto* rect = buttonObj->AddComponent<eng::RectTransform>();
  rect->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true);
  rect->set_sizeDelta({320, 110});
  rect->set_anchoredPosition({0, 160});
  buttonObj->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  auto* button = buttonObj->AddComponent<eng::Button>();

  eng::GameObject* labelObj = eng::GameObject::Create("Text", buttonObj);
  auto* labelRect = labelObj->AddComponent<eng::RectTransform>();
  labelRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  // With stretched anchors, a zero size delta makes the label exactly as large as its button.
  labelRect->set_sizeDelta({0, 0});
  auto* label = labelObj->AddComponent<eng::Text>();
  label->fontSize = 40;
  label->alignment = eng::TextAlign::MiddleCenter;
  label->set_text("开始游戏");
  label->raycastTarget = false;

  // The listener runs long after this function has returned, so it holds references it can test
  // instead of raw pointers.
  eng::Ref<eng::Text> labelRef(label);
  eng::Ref<eng::GameObject> buttonRef(buttonObj);
  // The count sits on the heap because a local would be gone by the first click; the listener's
  // copy of the pointer keeps it alive.
  auto clicks = std::make_shared<int>(0);
  button->onClick.AddListener([labelRef, buttonRef, clicks] {
    if (!labelRef || !buttonRef) return;
    labelRef->set_text("点击 " + std::to_string(++*clicks) + " 次");
    eng::DOPunchScale(buttonRef->transform(), {0.15f, 0.15f}, 0.3f).SetUpdate(true);
  });
}

}  // namespace

void BuildLaunchScene(eng::Scene&) {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  // A half-height of 6.4 against half of the 1280 reference height gives 100 canvas units per
  // world unit, so the title at 5.1 sits at 510.
  cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;

  AddSprite("背景", "背景", {0, 0}, -100);

  eng::GameObject* title = eng::GameObject::Create("标题");
  // Between the language button and the band where the toasts show (365 to
  // 475 above the centre), so a toast never hides it.
  title->transform().set_position({0, 5.1f});
  auto* text = title->AddComponent<eng::TextMesh>();
  text->text = "屠龙 <color=#F2C230>测试画面</color>";
  text->fontSize = 60;
  text->outline = true;
  text->outlineWidth = 3;
  text->set_sortingOrder(10);

  AddSprite("龙头", "龙头", {-2.2f, 1.8f}, 0);
  AddSprite("车厢", "车厢", {-1.0f, 1.8f}, 0);
  AddSprite("宝箱", "宝箱", {1.6f, 1.8f}, 0);
  // The start at x -2.0 is one end of the sweep and the tween's 2.0 the other, 1.6 s each way.
  eng::GameObject* hero = AddSprite("英雄", "英雄", {-2.0f, -1.6f}, 2);
  // The hero sweeps left and right for ever.
  eng::DOLocalMoveX(hero->transform(), 2.0f, 1.6f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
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

  BuildLaunchInterface();
}

}  // namespace app
