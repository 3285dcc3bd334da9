#include "battle_ui/battle_ui层.h"

#include <memory>

#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle_ui/damage_numbers/爆血管理器.h"
#include "battle_ui/battle_popups/收集武器界面.h"
#include "ui/neighbours/收集武器界面接口.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "battle/战场管理.h"
#include "battle_ui/hud/战场Ui.h"
#include "config/level_tables/关卡配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"

namespace {

战场Ui* 当前Hud() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm ? wm->getWindow<战场Ui>("战场Ui") : nullptr;
}

// The battlefield's HUD calls, answered by the window 战场Ui.
struct 战场Ui应答 : 战场Ui接口 {
  bool 打开() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    return wm && wm->OpenWindow<战场Ui>() != nullptr;
  }
  void 开始游戏(关卡Data& data) override {
    if (战场Ui* hud = 当前Hud()) {
      hud->开始游戏(data);
      return;
    }
    // No HUD could be made: the level still begins.
    if (战场管理* b = 战场管理::GetInstance()) b->动画播放完成();
  }
  void 继续副本2游戏() override {
    if (战场Ui* hud = 当前Hud()) hud->继续副本2游戏();
  }
  void 更新武器数据(const std::vector<Base武器*>& 装备的武器) override {
    if (战场Ui* hud = 当前Hud()) hud->更新武器数据(装备的武器);
  }
  void 动画改属性(const std::string& key) override {
    if (战场Ui* hud = 当前Hud()) hud->动画改属性(key);
  }
  void 更新一次数据() override {
    if (战场Ui* hud = 当前Hud()) hud->更新一次数据 = true;
  }
  void 显示轩辕剑图标(int n) override {
    if (战场Ui* hud = 当前Hud()) hud->显示轩辕剑图标(n);
  }
  void 显示引导轩辕飞剑图标() override {
    if (战场Ui* hud = 当前Hud()) hud->显示引导轩辕飞剑图标();
  }
  void SetUp系统技能(bool set) override {
    if (战场Ui* hud = 当前Hud()) hud->SetUp系统技能(set);
  }
  void 显示引导轩辕飞剑图标高亮() override {
    if (战场Ui* hud = 当前Hud()) hud->显示引导轩辕飞剑图标高亮();
  }
};

// The battle's damage numbers, answered by the scene's 爆血管理器 (made on
// first use under the battle canvas's effects layer).
struct 爆血应答 : 爆血管理器接口 {
  static 爆血管理器* 管理器() {
    if (爆血管理器* m = 爆血管理器::instance()) return m;
    if (!战场管理::GetInstance()) return nullptr;
    M1::Window管理器* wm = M1::Window管理器::Instance();
    M1::CompLayer* layer = wm ? wm->GetLayer(10) : nullptr;
    if (!layer) return nullptr;
    eng::GameObject* g = eng::GameObject::Create("爆血管理器", layer->gameObject());
    auto* rt = g->AddComponent<eng::RectTransform>();
    rt->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    rt->set_sizeDelta({0, 0});
    return g->AddComponent<爆血管理器>();
  }
  void Set本场伤害范围(std::pair<int, int> 范围) override {
    if (爆血管理器* m = 管理器()) m->本场伤害范围 = 范围;
  }
  void GetOne爆血(eng::Transform* 事故地点, int 血量, const std::string& 车牌, bool 暴击, int 克制, bool 主角,
                  int 主角类型) override {
    if (爆血管理器* m = 管理器()) m->GetOne爆血(事故地点, 血量, 车牌, 暴击, 克制, 主角, 主角类型);
  }
  void 游戏结束全部回收() override {
    if (爆血管理器* m = 爆血管理器::instance()) m->游戏结束全部回收();
  }
};

struct battle_ui层注册 {
  eng::Seam<爆血管理器接口>::Registration numbers = eng::Seam<爆血管理器接口>::Install(std::make_unique<爆血应答>());
  eng::Seam<战场Ui接口>::Registration hud = eng::Seam<战场Ui接口>::Install(std::make_unique<战场Ui应答>());
  eng::Seam<收集武器界面接口>::Registration collection = eng::Seam<收集武器界面接口>::Install(收集武器界面::应答());
};

}  // namespace

void battle_ui层::安装() { eng::Context::Current().Service<battle_ui层注册>(); }
