/*
 * Gives the shop tests one fixture for opening the shop, pressing its elements and comparing the
 * live player record with the stored one. SetUp builds the progression world and then plugs in a
 * desktop host. UseHost and TakeReports share a position in that host's call log, so a test reads
 * only the reports made since it last looked. Live values come from the user record, while the
 * Saved helpers parse the text in the store.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy_tables/商店配置.h"
#include "core/boot/Boot.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/shop/商店界面.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

namespace test {

// The shop opened as tab 1 opens it, with the desktop host standing in for
// the ad host (it answers as each test sets) and recording the analytics.
class ShopTest : public ProgressionTest {
 protected:
  void SetUp() override {
    // The base goes first because it builds the world whose host service UseHost then changes.
    ProgressionTest::SetUp();
    Animations(false);
    UseHost(eng::AdAnswer::Success);
  }

  // Can be called again within a test to change the ad answer. The raw pointer is taken before the
  // move hands the host to the service, and seen_ restarts at the new host's own count, so reports
  // not yet taken from the previous host are no longer returned.
  eng::DesktopHost& UseHost(eng::AdAnswer a, double delay = 0.2) {
    auto h = std::make_unique<eng::DesktopHost>(hostDir_.path());
    h->SetAdBehaviour(a, delay, true);
    h->SetQuitOnExit(false);
    host_ = h.get();
    seen_ = host_->recordedCalls().size();
    ctx().Service<eng::HostService>().SetBridge(std::move(h));
    return *host_;
  }

  商店界面* Open() {
    auto* w = mgr_->OpenWindow<商店界面>();
    Frames(1);
    return w;
  }
  商店界面* Shop() { return mgr_->getWindow<商店界面>("商店界面"); }

  // A copy of a shipped good, changed by the test.
  static std::shared_ptr<商店Data> Good(int id) { return 商店配置::Instance()->Copy商品(id); }

  static int Gold() { return user().Get货币(货币枚举::金币); }
  static int Jade() { return user().Get货币(货币枚举::灵玉); }
  // Changes the live record only, adding an entry when the currency has none; nothing is saved
  // here.
  static void SetCurrency(货币枚举 c, int v) {
    for (auto& e : user().D)
      if (e.t1 == static_cast<int>(c)) {
        e.t2 = v;
        return;
      }
    user().D.push_back({static_cast<int>(c), v});
  }
  static int Today(const std::string& key) { return UserHelp::Instance().Get当日限次(key); }

  // The record as a restarted game reads it.
  eng::Json Saved() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  int SavedCurrency(货币枚举 c) {
    const eng::Json j = Saved();
    for (const auto& e : j["D"])
      if (e["t1"].get<int>() == static_cast<int>(c)) return e["t2"].get<int>();
    return 0;
  }
  int SavedToday(const std::string& key) {
    const eng::Json j = Saved();
    for (const auto& e : j["当日广告数量"])
      if (e["t1"].get<std::string>() == key) return e["t2"].get<int>();
    return 0;
  }

  // The resource reports sent since the last take, as JSON objects.
  std::vector<eng::Json> TakeReports() {
    std::vector<eng::Json> out;
    const auto& lines = host_->recordedCalls();
    for (size_t i = seen_; i < lines.size(); ++i) {
      auto j = eng::ParseJson(lines[i]);
      if (!j || (*j)["method"].get<std::string>() != "SDKCustomEvent") continue;
      const auto& args = (*j)["args"];
      if (args.size() != 2 || args[0].get<std::string>() != "resource_change") continue;
      // The second argument is JSON text held as a string inside the recorded line, so it needs a
      // parse of its own.
      if (auto p = eng::ParseJson(args[1].get<std::string>())) out.push_back(*p);
    }
    seen_ = lines.size();
    return out;
  }

  bool PressPath(const std::string& path) {
    eng::Canvas::ForceUpdateCanvases();
    eng::GameObject* g = eng::UiQuery::Find(path);
    if (!eng::UiQuery::IsActive(g)) return false;
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  // Hides the base fixture's Press: an inactive element gives false instead of a test failure, and
  // no frame runs after the click, so the caller advances the frames itself. The canvas update
  // comes first because the click position is read from the layout.
  bool Press(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    if (!eng::UiQuery::IsActive(g)) return false;
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
  void ClosePopup() {
    if (auto* p = mgr_->getWindow<奖励弹窗>("奖励弹窗"); p && p->isOpen) p->CloseWindow();
    Frames(1);
  }

  TempDir hostDir_;
  eng::DesktopHost* host_ = nullptr;
  size_t seen_ = 0;
};

}  // namespace test
