#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/boot/Boot.h"
#include "core/log/BDebug.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "startup/host_bridge/GameApp.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/support/UiDriver.h"

namespace test {

// One call the desktop host recorded.
struct 宿主调用 {
  std::string method;
  std::vector<std::string> args;
};

// A world with the interface layers and the shipped window templates, the
// desktop host recording into a fresh directory (answers as set per test;
// it never ends the run), and the host bridge attached to it.
class StartupTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    eng::DesktopHost::SetScriptFile({});
    UseHost(eng::AdAnswer::Success, 0.5, true);
  }

  // A new desktop host with these answers replaces the one in use.
  eng::DesktopHost& UseHost(eng::AdAnswer ads, double delay, bool ready) {
    auto h = std::make_unique<eng::DesktopHost>(hostDir_.path());
    h->SetAdBehaviour(ads, delay, ready);
    h->SetQuitOnExit(false);
    host_ = h.get();
    seen_ = 0;
    ctx().Service<eng::HostService>().SetBridge(std::move(h));
    return *host_;
  }
  static startup::GameApp* App() { return startup::GameApp::Instance(); }

  // The calls recorded since the last TakeCalls, without the analytics
  // events when `events` is false.
  std::vector<宿主调用> Calls(bool events = true) const {
    std::vector<宿主调用> out;
    const auto& lines = host_->recordedCalls();
    for (size_t i = seen_; i < lines.size(); ++i) {
      auto j = eng::ParseJson(lines[i]);
      EXPECT_TRUE(j) << lines[i];
      if (!j) continue;
      宿主调用 c{(*j)["method"].get<std::string>(), {}};
      for (const auto& a : (*j)["args"]) c.args.push_back(a.get<std::string>());
      if (events || c.method != eng::host::kCustomEvent) out.push_back(std::move(c));
    }
    return out;
  }
  std::vector<宿主调用> TakeCalls(bool events = true) {
    auto out = Calls(events);
    seen_ = host_->recordedCalls().size();
    return out;
  }
  std::vector<std::string> Methods(bool events = true) const {
    std::vector<std::string> out;
    for (const auto& c : Calls(events)) out.push_back(c.method);
    return out;
  }

  // The battlefield runs the level of that id and 关卡序号.
  void InBattle(int id, int 关卡序号) {
    battleRow_ = std::make_shared<关卡Data>();
    battleRow_->Id = id;
    battleRow_->关卡序号 = 关卡序号;
    if (!战场管理::GetInstance()) {
      eng::GameObject* g = eng::GameObject::Create("战场");
      g->AddComponent<战场管理>();
    }
    战场管理::GetInstance()->Cur关卡Data = battleRow_.get();
  }
  void LeaveBattle() {
    if (战场管理* b = 战场管理::GetInstance()) eng::DestroyImmediate(b->gameObject());
  }

  // The boot object, with the ad cover's window name.
  static M0::Boot* PlaceBoot(const std::string& cover = "广告加载") {
    M0::Boot* b = M0::Boot::Instance();
    b->广告播放界面 = cover;
    return b;
  }

  // Frames for that many seconds of real time: 1/60 s steps, except that a
  // long wait passes in quarter-second steps up to its last second.
  static void RealSeconds(double s) {
    if (s > 2) {
      const int coarse = static_cast<int>((s - 1) / 0.25);
      ctx().time().set_fixedFrameStep(0.25f);
      Frames(coarse);
      ctx().time().set_fixedFrameStep(1.f / 60.f);
      s -= coarse * 0.25;
    }
    Frames(static_cast<int>(s * 60.0 + 0.5));
  }

  // A window's part by path below its body, or the window's object.
  eng::GameObject* Part(const std::string& window, const std::string& part = "") {
    BaseWindow* w = mgr_->getWindow<BaseWindow>(window);
    if (!w) return nullptr;
    return part.empty() ? w->gameObject() : w->gameObject()->FindChild("主体/" + part);
  }
  bool Shown(const std::string& window) {
    eng::GameObject* g = Part(window);
    return g && g->activeInHierarchy();
  }
  static bool Click(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }

  TempDir hostDir_;
  eng::DesktopHost* host_ = nullptr;
  size_t seen_ = 0;
  std::shared_ptr<关卡Data> battleRow_;
};

}  // namespace test
