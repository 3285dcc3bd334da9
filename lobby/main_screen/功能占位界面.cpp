/*
 * Opens lobby windows by name, and falls back to a placeholder when the name has no template. 打开
 * tries 若有 first, and if that yields nothing it fetches one of two holder windows, fills it
 * through SetUp and opens it. 功能名 turns the window name into the text id of the title.
 */
#include "lobby/main_screen/功能占位界面.h"

#include <map>

#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/Top栏接口.h"

ENG_REGISTER_COMPONENT(功能占位界面)

void 功能占位界面::Awake() {
  // The listener holds a Ref instead of a bare this, so a click that comes after the screen is
  // gone stops at the test.
  eng::Ref<功能占位界面> self(this);
  if (eng::GameObject* g = gameObject()->FindChild("主体/关闭"))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (!self) return;
        // A tab's stand-in leaves for the main tab, a popup just closes.
        if (self->is弹窗)
          self->CloseWindow();
        else
          eng::Seam<Top栏接口>::Get().底部栏切换(2);
      });
}

void 功能占位界面::SetUp(const std::string& 窗口, const std::string& 功能) {
  窗口名 = 窗口;
  if (eng::GameObject* g = gameObject()->FindChild("主体/功能"))
    if (auto* t = g->GetComponent<ZanvLocalization::本地化组件txt>()) {
      t->Set词条ID(功能);
      t->刷新();
    }
}

std::string 功能占位界面::功能名(const std::string& 窗口) {
  // Built on the first call and shared afterwards. The text id may differ from the window name:
  // "装备界面" gives "角色".
  static const std::map<std::string, std::string> names = {
      {"商店界面", "商店"},         {"装备界面", "角色"},     {"上阵武器界面", "武器"},   {"挑战界面", "挑战"},
      {"七日签到界面", "七日签到"}, {"任务界面", "任务"},     {"收集武器界面", "收集"},   {"葫芦界面", "葫芦"},
      {"离线弹窗", "离线奖励"},     {"设置界面", "设置"},     {"关卡选择界面", "关卡选择"}, {"难度选择界面", "难度选择"},
      {"小师妹界面", "小师妹"},     {"武器升级", "武器升级"}, {"排行榜界面", "排行榜"},
  };
  auto it = names.find(窗口);
  return it == names.end() ? "" : it->second;
}

namespace 打开或占位 {

bool 有模板(const std::string& name) { return eng::Resources::Exists("templates/Window/" + name + ".json"); }

BaseWindow* 若有(const std::string& name) {
  // Tested first, so a name without a template is not passed on to OpenWindow.
  if (!有模板(name)) return nullptr;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  wm->OpenWindow(name);
  // A null from the cache is passed on, and 打开 then goes on to the placeholder.
  return wm->缓存窗口(name);
}

BaseWindow* 打开(const std::string& name, bool 全屏) {
  if (BaseWindow* w = 若有(name)) return w;
  eng::Log::Info("功能未开放: " + name);
  M1::Window管理器* wm = M1::Window管理器::Instance();
  const std::string holder = 全屏 ? "功能占位全屏" : "功能占位界面";
  auto* w = dynamic_cast<功能占位界面*>(wm->GetWindow(holder));
  if (!w) return nullptr;
  // Filled before it is opened, so the title is already set when the holder shows.
  w->SetUp(name, 功能占位界面::功能名(name));
  wm->OpenWindow(holder);
  return w;
}

BaseWindow* 缓存窗口(const std::string& name) { return M1::Window管理器::Instance()->缓存窗口(name); }

eng::GameObject* 窗口对象(const std::string& name) {
  BaseWindow* w = 缓存窗口(name);
  return w ? w->gameObject() : nullptr;
}

}  // namespace 打开或占位
