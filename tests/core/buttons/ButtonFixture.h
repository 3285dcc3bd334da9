#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/audio/音效管理器.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/window/WindowFixture.h"

namespace test {

// Buttons on layer 0 of the window scene, with the audio manager and the
// unlock toasts' translations.
class ButtonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Translations({{"等级达到{0}级解锁", "等级达到{0}级解锁"},
                  {"敬请期待！", "敬请期待！"},
                  {"通关{0}解锁", "通关{0}后解锁"},
                  {"第一章", "龙之谷"}});
    // The audio manager with the click sound, as the scene has it.
    eng::GameObject* audio = eng::GameObject::Create("音效管理器");
    auto* base = eng::GameObject::Create("源", audio)->AddComponent<eng::AudioSource>();
    base->set_playOnAwake(false);
    auto* m = audio->AddComponent<音效管理器>();
    m->baseSouce.Set(base);
    m->clipsConfig.push_back({"点击", "", "点击", 1.f, 0.f, {}, false});
  }

  // A 200 × 100 button with a label, in the middle of layer 0.
  template <class B = M0::GameButton>
  B* MakeButton(const std::string& name = "按钮") {
    eng::GameObject* g = eng::GameObject::Create(name, Layer(0));
    g->AddComponent<eng::RectTransform>()->set_sizeDelta({200, 100});
    g->AddComponent<eng::Image>();
    eng::GameObject* label = eng::GameObject::Create("文字", g);
    label->AddComponent<eng::RectTransform>()->set_sizeDelta({180, 80});
    label->AddComponent<eng::Text>()->raycastTarget = false;
    B* b = g->AddComponent<B>();
    b->GetEvent().AddListener([this] { ++clicks_; });
    return b;
  }

  static eng::Vec2 Centre(eng::Component* c) {
    eng::Canvas::ForceUpdateCanvases();
    return eng::UiQuery::ScreenCenterOf(c->gameObject());
  }
  static float Scale(eng::Component* c) { return c->transform().localScale().x; }
  std::string ToastText() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }

  int clicks_ = 0;
};

}  // namespace test
