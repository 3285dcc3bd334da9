/*
 * Builds the preview scene and plays the window presets in it, one step after another. 播放 resets
 * the sample window and starts the coroutine 演示, which opens the window, waits, closes it, waits
 * again and calls 播放 for the next step. The buttons call 播放 too, at any moment, so each start
 * raises the counter 代; a coroutine holding an older number stops at its next check.
 */
#include "ui/preview/动效预览.h"

#include <memory>

#include "core/base_window/窗口动效方式.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/UI动效.h"
#include "ui/effects/动效名称.h"

ENG_REGISTER_COMPONENT(动效预览)

namespace {

eng::RectTransform* 放(const char* name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 at) {
  eng::GameObject* g = eng::GameObject::Create(name, parent);
  auto* r = g->AddComponent<eng::RectTransform>();
  r->set_sizeDelta(size);
  r->set_anchoredPosition(at);
  return r;
}

eng::Text* 字(eng::GameObject* parent, const std::string& s, int size, eng::Color c) {
  eng::RectTransform* r = 放("Text", parent, {0, 0}, {0, 0});
  r->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  auto* t = r->gameObject()->AddComponent<eng::Text>();
  t->fontSize = size;
  t->alignment = eng::TextAlign::MiddleCenter;
  t->set_color(c);
  // The label lies over its button, so it must not take the clicks meant for the button.
  t->raycastTarget = false;
  t->set_text(s);
  return t;
}

eng::Button* 按钮(eng::GameObject* parent, const char* name, const std::string& label, eng::Vec2 at) {
  eng::RectTransform* r = 放(name, parent, {200, 90}, at);
  r->SetAnchorPreset(eng::AnchorPreset::BottomCenter);
  // Set again after the anchors moved, so that the position counts from the bottom centre whatever
  // the preset did to it.
  r->set_anchoredPosition(at);
  r->gameObject()->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  字(r->gameObject(), label, 34, eng::Color::White());
  return r->gameObject()->AddComponent<eng::Button>();
}

// The remainder of a negative number is negative in C++, hence the added k步数: -1 gives -1, then
// 36, so stepping back from step 0 reaches the last one; 37 gives 0.
int 环绕(int i) { return ((i % 动效预览::k步数) + 动效预览::k步数) % 动效预览::k步数; }

}  // namespace

void 动效预览::建场景(eng::Scene&, const std::string& 返回场景) {
  eng::GameObject* root = eng::GameObject::Create("Canvas");
  root->AddComponent<eng::Canvas>();
  root->AddComponent<eng::CanvasScaler>()->referenceResolution = {720, 1280};
  eng::RectTransform* rootRect = root->GetComponent<eng::RectTransform>();
  (void)rootRect;

  eng::RectTransform* back = 放("背景", root, {0, 0}, {0, 0});
  back->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  back->gameObject()->AddComponent<eng::Image>()->set_color(eng::Color::FromBytes(48, 66, 92));

  // The sample window: a mask over the screen and a body in the middle.
  eng::RectTransform* maskRect = 放("遮罩", root, {0, 0}, {0, 0});
  maskRect->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  auto* mask = maskRect->gameObject()->AddComponent<eng::Image>();
  mask->set_color(eng::Color(0, 0, 0, 0));
  mask->raycastTarget = false;
  eng::RectTransform* body = 放("主体", root, {480, 360}, {0, 40});
  auto* panel = body->gameObject()->AddComponent<eng::Image>();
  panel->set_color(eng::Color::FromBytes(242, 230, 200));
  panel->raycastTarget = false;
  eng::RectTransform* title = 放("标题", body->gameObject(), {480, 80}, {0, 120});
  字(title->gameObject(), "示例窗口", 40, eng::Color::FromBytes(90, 60, 30));
  eng::RectTransform* bar = 放("色条", body->gameObject(), {400, 40}, {0, -100});
  bar->gameObject()->AddComponent<eng::Image>()->set_color(eng::Color::FromBytes(220, 90, 60));

  eng::RectTransform* labelRect = 放("说明", root, {680, 120}, {0, -120});
  labelRect->SetAnchorPreset(eng::AnchorPreset::TopCenter);
  labelRect->set_anchoredPosition({0, -120});
  eng::Text* label = 字(labelRect->gameObject(), "", 32, eng::Color::White());

  auto* p = root->AddComponent<动效预览>();
  p->返回场景 = 返回场景;
  p->主体 = body;
  p->遮罩 = mask;
  p->标签 = label;

  // The listeners hold a checked reference, so a click after the component is gone does nothing.
  eng::Ref<动效预览> self(p);
  按钮(root, "上一个", "上一个", {-230, 120})->onClick.AddListener([self] {
    if (self) self->上一个();
  });
  按钮(root, "下一个", "下一个", {0, 120})->onClick.AddListener([self] {
    if (self) self->下一个();
  });
  按钮(root, "返回", "返回", {230, 120})->onClick.AddListener([self] {
    // Without a scene to return to, the button has no effect.
    if (self && !self->返回场景.empty()) eng::Context::Current().scenes().LoadSceneAsync(self->返回场景);
  });
}

std::string 动效预览::说明(int i) {
  // Wrapped before the casts, so a caller may pass a step outside the range. Step 23 reads as
  // appear value 23 and close value 3.
  i = 环绕(i);
  return "打开 " + std::to_string(i) + " " + 打开方式名(static_cast<打开方式>(i)) + "\n关闭 " + std::to_string(i % 10) +
         " " + 关闭方式名(static_cast<关闭方式>(i % 10));
}

void 动效预览::Start() {
  // With 自动 off nothing plays until 播放 is called, for example by a button.
  if (自动) 播放(步);
}

void 动效预览::OnDestroy() { 进行中.Kill(); }

void 动效预览::播放(int i) {
  步 = 环绕(i);
  // Makes the coroutine of the previous step outdated. Its waits test this number as well as the
  // completion flag, so they end even if the killed tween never reports completion.
  ++代;
  // The step that runs ends where it is; the new one starts from a shown,
  // resting window.
  进行中.Kill();
  if (主体) {
    主体->gameObject()->SetActive(true);
    主体->set_localScale({1, 1});
    主体->set_pivot({0.5f, 0.5f});
    主体->set_anchoredPosition({0, 40});
    主体->gameObject()->transform().set_localRotation(0);
  }
  if (标签) 标签->set_text(说明(步));
  演示(eng::Ref<动效预览>(this), 代).BindOwner(this);
}

// Plays one step: open, 0.6 s shown, close, 0.4 s hidden, then the next step. It is static and
// works through a checked reference because the component can be destroyed during a wait; self
// must be tested after each wait before it is used.
eng::Task<> 动效预览::演示(eng::Ref<动效预览> self, int 代) {
  const int i = self->步;
  const auto 开 = static_cast<打开方式>(i);
  const auto 关 = static_cast<关闭方式>(i % 10);
  // The flags are shared between the coroutine and the tween callbacks, so either side may outlive
  // the other.
  auto opened = std::make_shared<bool>(false);
  auto closed = std::make_shared<bool>(false);
  eng::GameObject* body = self->主体 ? self->主体->gameObject() : nullptr;
  eng::GameObject* mask = self->遮罩 ? self->遮罩->gameObject() : nullptr;
  auto 开完 = [opened] { *opened = true; };
  // The window base opens the click-point presets through their own form.
  const bool 点击处 = 开 == 打开方式::点击处放大 || 开 == 打开方式::点击处放大慢;
  动效对 p = 点击处 ? UI动效::打开界面(body, mask, 开, {0, 0}, 开完) : UI动效::打开界面(body, mask, 开, 开完);
  self->进行中 = p.second;
  // A step cut short by another ends here too.
  auto 已开 = [opened, self, 代] { return *opened || !self || self->代 != 代; };
  co_await eng::WaitUntil(已开);
  co_await eng::WaitSecondsRealtime(0.6);
  // The wait also ends for an outdated step, and the button may have been pressed during the
  // pause. Going on would close the window that the newer step is opening.
  if (!self || self->代 != 代) co_return;
  // Hidden as a closed window is, before the preset puts its scale back.
  eng::Ref<eng::GameObject> bodyRef(body);
  auto 关完 = [closed, bodyRef] {
    *closed = true;
    if (bodyRef) bodyRef->SetActive(false);
  };
  self->进行中 = UI动效::关闭界面(body, mask, 关, 关完).second;
  auto 已关 = [closed, self, 代] { return *closed || !self || self->代 != 代; };
  co_await eng::WaitUntil(已关);
  co_await eng::WaitSecondsRealtime(0.4);
  if (!self || self->代 != 代) co_return;
  // Step 36 passes 37, which 播放 wraps to 0, so the preview runs in a circle. With 自动 off the
  // window stays closed until a button starts a step.
  if (self->自动) self->播放(i + 1);
}
