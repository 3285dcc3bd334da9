#include "devtools/devtools层.h"

#include <memory>

#include "battle_ui/neighbours/战场界面跳转接口.h"
#include "core/boot/Boot.h"
#include "core/neighbours/devtools/作弊菜单接口.h"
#include "devtools/menu/作弊一代.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "lobby/settings/设置界面.h"

namespace {

// The host exists only for a listed player: made on the first yes, on the
// boot object's 可以作弊Obj (made when the boot object has none), kept
// across scenes; a no hides it.
struct 作弊菜单应答 : 作弊菜单接口 {
  void 可以作弊变化(bool 可以) override {
    M0::Boot* boot = M0::Boot::Instance();
    if (!boot) return;
    eng::GameObject* holder = boot->可以作弊Obj.Get();
    if (!可以) {
      作弊一代::SetShowMenu(false);
      if (holder) holder->SetActive(false);
      return;
    }
    if (!holder) {
      holder = eng::GameObject::Create("可以作弊Obj");
      eng::Context::Current().scenes().DontDestroyOnLoad(holder);
      boot->可以作弊Obj = eng::Ref<eng::GameObject>(holder);
    }
    if (!holder->GetComponent<作弊一代>()) holder->AddComponent<作弊一代>();
    holder->SetActive(true);
  }
  bool 静态开启() override {
    if (!M0::Boot::Instance() || !M0::Boot::Instance()->可以作弊 || !作弊一代::当前()) return false;
    作弊一代::静态开启();
    return true;
  }
};

// The HUD's buttons: the settings as the lobby opens them, and the menu.
struct 战场跳转应答 : 设置界面跳转应答 {
  bool 开启作弊菜单() override { return eng::Seam<作弊菜单接口>::Get().静态开启(); }
};

struct devtools层注册 {
  eng::Seam<作弊菜单接口>::Registration 菜单 = eng::Seam<作弊菜单接口>::Install(std::make_unique<作弊菜单应答>());
  eng::Seam<战场界面跳转接口>::Registration 战场 =
      eng::Seam<战场界面跳转接口>::Install(std::make_unique<战场跳转应答>());
};

}  // namespace

void devtools层::安装() { eng::Context::Current().Service<devtools层注册>(); }
