#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/base_window/BaseWindow.h"
#include "core/event_bus/MyEvent.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/CoreTest.h"
#include "tests/support/OverlayDataDir.h"

namespace test {

// A translation table standing in for the interface kit's translation
// manager: the same lookup ("," read as "{comma}", an unknown id logged as
// "<id> 未找到" and read as "").
class 测试翻译 : public 文本翻译接口 {
 public:
  测试翻译(std::map<std::string, std::string> table, std::string language)
      : table_(std::move(table)), language_(std::move(language)) {}
  std::string 获取文本(const std::string& id) override {
    std::string key;
    for (char c : id) key += c == ',' ? std::string("{comma}") : std::string(1, c);
    auto it = table_.find(key);
    if (it != table_.end()) return it->second;
    eng::Log::Error(id + " 未找到");
    return "";
  }
  std::string 获取当前语言() override { return language_; }

 private:
  std::map<std::string, std::string> table_;
  std::string language_;
};

// A scene with the interface layers the windows ask for (a 720 × 1280
// overlay canvas with a scaler and layers 0, 1, 4, 5 and 6), template files
// of the test's own windows, and a record of the window events.
class WindowTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    data_.Use();
    eng::Screen::SetSize({720, 1280});
    eng::EventSystem::Get();
    canvas_ = MakeCanvas({0, 1, 4, 5, 6});
    mgr_ = M1::Window管理器::Instance();
    ASSERT_TRUE(mgr_);
  }

  static eng::GameObject* MakeCanvas(const std::vector<int>& layers, bool scaler = true) {
    eng::GameObject* g = eng::GameObject::Create("Canvas");
    auto* c = g->AddComponent<eng::Canvas>();
    if (scaler) {
      auto* s = g->AddComponent<eng::CanvasScaler>();
      s->uiScaleMode = eng::CanvasScaler::ScaleMode::ConstantPixelSize;
    }
    c->UpdateRootRect();
    for (int n : layers) {
      eng::GameObject* l = eng::GameObject::Create("层" + std::to_string(n), g);
      l->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
      l->AddComponent<M1::CompLayer>()->Layer = n;
    }
    return g;
  }

  eng::GameObject* Layer(int n) const { return canvas_->FindChild("层" + std::to_string(n)); }

  // A window template "Window/<name>": the window component on a stretched
  // root, a mask image "遮罩", a body "主体" and a close hint "提示".
  void AddWindow(const std::string& name, const std::string& type, int layer, bool popup,
                 eng::Json extraFields = eng::Json::object(), eng::Json extraComponents = eng::Json::array()) {
    eng::Json fields = {{"Layer", layer}, {"is弹窗", popup}, {"通用掩码", "遮罩"}, {"主体", "主体"}, {"关闭提示文本", "提示"}};
    for (auto it = extraFields.begin(); it != extraFields.end(); ++it) fields[it.key()] = it.value();
    eng::Json comps = eng::Json::array();
    comps.push_back({{"type", "RectTransform"}, {"fields", {{"preset", "StretchAll"}}}});
    comps.push_back({{"type", type}, {"fields", fields}});
    for (auto& c : extraComponents) comps.push_back(c);
    auto rect = [](eng::Json size) { return eng::Json{{"type", "RectTransform"}, {"fields", {{"sizeDelta", size}}}}; };
    eng::Json desc = {
        {"name", name},
        {"components", comps},
        {"children",
         {{{"name", "遮罩"},
           {"components",
            {{{"type", "RectTransform"}, {"fields", {{"preset", "StretchAll"}}}},
             {{"type", "Image"}, {"fields", {{"color", {0, 0, 0, 0.3}}}}}}}},
          {{"name", "主体"}, {"components", {rect({400, 300}), {{"type", "Image"}}}}},
          {{"name", "提示"}, {"components", {rect({200, 40}), {{"type", "Text"}, {"fields", {{"text", "点击关闭"}}}}}}}}}};
    data_.AddTemplate("Window/" + name, eng::DumpJson(desc));
  }

  // Every "OpenWindow" and "CloseWindow" from now on, as "open:<name>" and
  // "close:<name>" with the window's cache name.
  void RecordEvents() {
    auto& bus = M0::MyEvent::Instance();
    bus.AddEvent<BaseWindow*>(M0::EventKey_OpenWindow, &owner_, [this](BaseWindow* w) { events_.push_back("open:" + Name(w)); });
    bus.AddEvent<BaseWindow*>(M0::EventKey_CloseWindow, &owner_, [this](BaseWindow* w) { events_.push_back("close:" + Name(w)); });
  }
  std::string Name(const BaseWindow* w) const {
    for (const auto& [n, r] : mgr_->allWin)
      if (r.Get() == w) return n;
    return "?";
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  static void Animations(bool on) { M1::Window管理器::动效() = on; }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
  // The translations of the current language, replacing earlier ones.
  void Translations(std::map<std::string, std::string> table, std::string language = "中文") {
    translations_ = eng::Seam<文本翻译接口>::Install(std::make_unique<测试翻译>(std::move(table), std::move(language)));
  }

  OverlayDataDir data_;
  eng::GameObject* canvas_ = nullptr;
  M1::Window管理器* mgr_ = nullptr;
  struct Owner {} owner_;
  std::vector<std::string> events_;
  eng::Seam<文本翻译接口>::Registration translations_;
};

}  // namespace test
