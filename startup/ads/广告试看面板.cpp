/*
 * Builds a small panel in code and uses it to try the rewarded-ad flow by hand. 搭建 creates the two
 * buttons and the text line; 看广告 sends a request and its callback stores the answer in 上次结果, which
 * Update writes into the line together with the tickets and the clock.
 */
#include "startup/ads/广告试看面板.h"

#include <cstdio>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/User.h"
#include "startup/ads/广告Help.h"

namespace startup {

namespace {

eng::Text* 加文字(eng::GameObject* parent, const std::string& name, const std::string& text, int size,
                  eng::Vec2 boxSize) {
  eng::GameObject* g = eng::GameObject::Create(name, parent);
  auto* r = g->AddComponent<eng::RectTransform>();
  r->set_sizeDelta(boxSize);
  auto* t = g->AddComponent<eng::Text>();
  t->fontSize = size;
  t->alignment = eng::TextAlign::MiddleCenter;
  // Keeps the label from taking the press meant for the button beneath it.
  t->raycastTarget = false;
  t->set_text(text);
  return t;
}

eng::Button* 加按钮(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 at) {
  eng::GameObject* g = eng::GameObject::Create(name, parent);
  auto* r = g->AddComponent<eng::RectTransform>();
  r->set_sizeDelta({250, 90});
  r->set_anchoredPosition(at);
  g->AddComponent<eng::Image>()->set_sprite("按钮_绿");
  auto* b = g->AddComponent<eng::Button>();
  加文字(g, "Text", label, 34, {250, 90});
  return b;
}

}  // namespace

广告试看面板* 广告试看面板::搭建(eng::GameObject* canvas) {
  eng::GameObject* root = eng::GameObject::Create("广告试看", canvas);
  auto* rect = root->AddComponent<eng::RectTransform>();
  rect->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true);
  rect->set_sizeDelta({680, 220});
  rect->set_anchoredPosition({0, 245});
  auto* panel = root->AddComponent<广告试看面板>();

  // The buttons hold a tested reference, so a press after the panel is gone is ignored.
  eng::Ref<广告试看面板> self(panel);
  // Centres 300 apart and widths of 250 leave a gap of 50 between the buttons.
  加按钮(root, "看广告", "看广告", {-150, 40})->onClick.AddListener([self] {
    if (self) self->看广告();
  });
  加按钮(root, "领广告券", "领广告券", {150, 40})->onClick.AddListener([self] {
    if (self) self->领广告券();
  });
  eng::Text* line = 加文字(root, "状态", "", 26, {680, 60});
  line->GetComponent<eng::RectTransform>()->set_anchoredPosition({0, -40});
  panel->状态 = line;
  return panel;
}

void 广告试看面板::看广告() {
  // Set before the request, because the service can answer within the call, for instance while 免广告
  // is on; setting it afterwards would overwrite that answer.
  上次结果 = "等待中";
  eng::Ref<广告试看面板> self(this);
  广告Help::Instance().播放广告(
      k目的,
      [self](bool ok) {
        // The answer may come after the panel has been destroyed.
        if (!self) return;
        self->上次结果 = ok ? "成功" : "失败";
        ++self->回答次数;
      },
      广告时效::每日, true);
}

void 广告试看面板::领广告券() { User::Instance().添加保存D(static_cast<int>(货币枚举::广告), 1); }

void 广告试看面板::Update() {
  eng::Text* t = 状态.Get();
  if (!t) return;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%.1f", eng::Context::Current().time().time());
  std::string s = "广告券 " + std::to_string(User::Instance().Get货币(货币枚举::广告)) + " 张 · 游戏时间 " + clock + " 秒";
  if (!上次结果.empty()) s += " · 广告" + 上次结果;
  t->set_text(s);
}

}  // namespace startup
