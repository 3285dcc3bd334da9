// The tutorial's steps on the character and weapon tabs: the talent finger
// after the new-feature reveal, and the weapon guide's hand-over to the
// deployment screen.
#include <string>

#include "config/misc_tables/引导配置.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/top_bar/Top栏.h"
#include "lobby/tutorial_view/引导界面.h"
#include "player/UserHelp.h"

namespace {

// The stored stage of the character feature's reveal ("Kavo引导" + 角色功能).
constexpr const char* k角色引导键 = "Kavo引导角色功能";
// The first weapon's fragments the weapon guide tops up to upgrade it once.
constexpr int k引导武器 = 1000;
constexpr int k引导碎片 = 5;

eng::SettingsStore* 存档() { return eng::Context::Current().settings(); }

}  // namespace

void Top栏::角色页引导() {
  引导配置* guide = 引导配置::Instance();
  if (!guide || !guide->检测是否开启新功能引导()) return;
  设置角色系统弱引导状态(false);
  guide->设置弱引导手指(弱引导手指::升级专项天赋, true);
}

void Top栏::武器页引导前() {
  // Looked up only: the tab does not make the overlay.
  auto* overlay = dynamic_cast<引导界面*>(打开或占位::缓存窗口("引导界面"));
  if (!overlay) return;
  eng::SettingsStore* store = 存档();
  overlay->设置简单手指("Kavo武器引导", false);
  if (store && store->GetInt(k角色引导键, 0) == 2) {
    if (eng::GameObject* g = overlay->掩码聚焦.Get(overlay)) g->SetActive(false);
    store->SetInt(k角色引导键, 3);
  } else if (引导配置* guide = 引导配置::Instance()) {
    guide->设置对话("", 2, 1);
  }
}

void Top栏::武器页引导后() {
  eng::SettingsStore* store = 存档();
  if (!store || store->GetInt(引导配置::k武器升级引导, 0) != 1) return;
  UserHelp& help = UserHelp::Instance();
  if (help.Get拥有碎片(k引导武器) <= 4) help.获得碎片(k引导武器, k引导碎片);
  store->SetInt(引导配置::k武器升级引导, 0);
  设置武器升级引导手指状态(false);
  引导配置* guide = 引导配置::Instance();
  if (引导界面接口* overlay = guide ? guide->当前引导界面() : nullptr) overlay->关闭窗口();
  if (guide) guide->设置弱引导手指(弱引导手指::太难了_升级, false);
}

eng::Task<> Top栏::引导第一把武器升级(引导界面* w, 上阵武器界面* w武器) {
  (void)w武器;
  eng::SettingsStore* store = 存档();
  if (!w || !store || store->GetInt(k角色引导键, 0) != 2) co_return;
  if (eng::GameObject* g = w->掩码聚焦.Get(w)) g->SetActive(false);
  store->SetInt(k角色引导键, 3);
}
