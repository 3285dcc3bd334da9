// What the other screens ask of the main screen through its seam and that
// is not part of its chapter view: openings of neighbouring windows and the
// tutorial overlay's fingers.
#include <string>

#include "config/neighbours/引导界面接口.h"
#include "config/weapon_tables/武器配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "lobby/feature_unlock/新功能解锁界面.h"
#include "lobby/main_screen/主界面.h"
#include "lobby/tutorial_view/引导界面.h"

void 主界面::打开() {
  if (M1::Window管理器* wm = M1::Window管理器::Instance()) wm->OpenWindow("主界面");
}

void 主界面::关闭主线任务引导() {
  if (引导界面接口* overlay = eng::Seam<引导窗口接口>::Get().GetWindow()) overlay->设置主线任务引导手指状态(false);
}

bool 主界面::打开新功能解锁界面(int 功能) {
  if (功能 != 解锁角色系统 && 功能 != 解锁小师妹系统) return false;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  新功能解锁界面* w = wm ? wm->OpenWindow<新功能解锁界面>() : nullptr;
  if (!w) return false;
  w->设置功能解锁数据(static_cast<新功能解锁界面::功能列表>(功能));
  return true;
}

void 主界面::显示简单手指(const std::string& 步骤) {
  // The overlay opens only for a finger it holds: opened empty it would
  // stand over the main screen with nothing to point at.
  引导窗口接口& tutorial = eng::Seam<引导窗口接口>::Get();
  auto* overlay = dynamic_cast<引导界面*>(tutorial.GetWindow());
  eng::GameObject* fingers = overlay ? overlay->简单Bg.Get(overlay) : nullptr;
  if (!fingers || !fingers->FindChild(步骤)) {
    eng::Log::Info("没有简单手指: " + 步骤);
    return;
  }
  tutorial.OpenWindow();
  overlay->设置简单手指(步骤, true);
}

void 主界面::打开武器升级(int 武器ID) {
  const 武器单独配置* table = 武器单独配置::Instance();
  if (!table || !table->Find(武器ID)) return;
  打开指定窗口("武器升级");
}
