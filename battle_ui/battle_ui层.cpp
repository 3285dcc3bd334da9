/*
 * Connects the interfaces that the battle and lower screens call with the windows that carry the
 * calls out. Each answer struct looks its window up or opens it at the moment of the call and
 * keeps no pointer to it. A missing window turns a call into a no-op or a false result, except
 * that the start of a level falls back to the battlefield itself. One registration object installs
 * the answers together.
 */
#include "battle_ui/battle_ui层.h"

#include <memory>

#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle_ui/defeat/失败界面.h"
#include "battle_ui/settlement/结算界面.h"
#include "ui/neighbours/结算奖励再现接口.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle_ui/affix_choice/词条选择应答.h"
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
#include "battle_ui/slot_machine/老虎机变化界面.h"
#include "battle_ui/chaos_affix/混沌词条选择界面.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "config/neighbours/战斗界面接口.h"

namespace {

// Looked up anew for each call, so a HUD that was closed or replaced is not reached through an old
// pointer. The result may be null, and each caller checks it.
战场Ui* 当前Hud() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm ? wm->getWindow<战场Ui>("战场Ui") : nullptr;
}

// The battlefield's HUD calls, answered by the window 战场Ui.
struct 战场Ui应答 : 战场Ui接口 {
  bool 打开() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    // The result tells the caller whether a HUD really came up, not just whether it was asked for.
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
    // Sets a flag on the HUD instead of calling it, so this call itself updates nothing.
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
  // Returns the existing manager or makes one, but only while a battlefield and the layer exist.
  // Null means the caller drops its request: a damage number is then simply not shown.
  static 爆血管理器* 管理器() {
    if (爆血管理器* m = 爆血管理器::instance()) return m;
    if (!战场管理::GetInstance()) return nullptr;
    M1::Window管理器* wm = M1::Window管理器::Instance();
    M1::CompLayer* layer = wm ? wm->GetLayer(10) : nullptr;
    if (!layer) return nullptr;
    eng::GameObject* g = eng::GameObject::Create("爆血管理器", layer->gameObject());
    auto* rt = g->AddComponent<eng::RectTransform>();
    // The anchors stretch over the whole layer, and the zero sizeDelta below adds no margin, so
    // the object is exactly as large as the layer.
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
    // Asks for the instance directly instead of through 管理器(), so the end of a battle does not
    // create a manager just to empty it.
    if (爆血管理器* m = 爆血管理器::instance()) m->游戏结束全部回收();
  }
};

// The tables' battle screens: the chaos affix that re-rolls the dragons'
// element opens the slot machine.
struct 战斗界面应答 : 战斗界面接口 {
  void 打开老虎机变化界面() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    老虎机变化界面* w = wm ? wm->OpenWindow<老虎机变化界面>() : nullptr;
    if (!w) return;
    // SetUp comes before the change of the dragons' element is requested, and both need the window
    // that was just opened.
    w->SetUp();
    w->完成后修改龙属性();
  }
};

// The battlefield's affix windows: a chest's offer (词条选择应答), and the
// chaos chest's choice and the level's opening choice (the second instance
// of the chaos window).
struct 词条选择界面应答 : 词条选择应答 {
  bool 打开开局词条选择() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    // Opened under its own window name, which keeps it apart from the chaos chest's window of the
    // same class. The two also draw from different pools: SetUp开局随机库 here, SetUp随机库 there.
    auto* w = wm ? wm->OpenWindow<混沌词条选择界面>(混沌词条选择界面::开局窗口名) : nullptr;
    if (!w) return false;
    w->SetUp开局随机库();
    return true;
  }
  bool 打开混沌词条选择() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    auto* w = wm ? wm->OpenWindow<混沌词条选择界面>() : nullptr;
    // False tells the caller that no choice is on screen, so it must not wait for one.
    if (!w) return false;
    w->SetUp随机库();
    return true;
  }
};

// The end of a level: the revive offer, and the settlement windows ("结算界面"
// after a win, "结算界面失败" after the final loss).
struct 失败界面应答 : 失败界面接口 {
  bool 打开(int 当前失败次数) override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    失败界面* w = wm ? wm->OpenWindow<失败界面>() : nullptr;
    if (!w) return false;
    // The failure count is handed over after opening, since the window object is only known then.
    w->设置剩余次数(当前失败次数);
    return true;
  }
};
struct 结算界面应答 : 结算界面接口 {
  // An ordinary level passes -1 where a dungeon settlement passes its dungeon id; both share one
  // opening function.
  bool Set结算(bool 胜利) override { return 结算界面::打开并结算(胜利, -1) != nullptr; }
  bool 副本结算(bool 胜利, int 副本ID) override { return 结算界面::打开并结算(胜利, 副本ID) != nullptr; }
};
struct 结算奖励再现应答 : 结算奖励再现接口 {
  bool 奖励再次出现(const std::string& 界面) override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    // The same class serves several window names, so the caller's name decides which settlement
    // window replays its rewards. It looks up an existing window and opens none.
    结算界面* w = wm ? wm->getWindow<结算界面>(界面) : nullptr;
    if (!w) return false;
    // The replay runs on as a task owned by the window, so true means it was started, not that it
    // has finished.
    w->奖励再次出现().BindOwner(w);
    return true;
  }
};

// Holds the registrations as members, so they share one lifetime: that of this service object.
struct battle_ui层注册 {
  eng::Seam<爆血管理器接口>::Registration numbers = eng::Seam<爆血管理器接口>::Install(std::make_unique<爆血应答>());
  eng::Seam<战场Ui接口>::Registration hud = eng::Seam<战场Ui接口>::Install(std::make_unique<战场Ui应答>());
  eng::Seam<战斗界面接口>::Registration tables = eng::Seam<战斗界面接口>::Install(std::make_unique<战斗界面应答>());
  eng::Seam<词条选择界面接口>::Registration affixes =
      eng::Seam<词条选择界面接口>::Install(std::make_unique<词条选择界面应答>());
  eng::Seam<失败界面接口>::Registration defeat = eng::Seam<失败界面接口>::Install(std::make_unique<失败界面应答>());
  eng::Seam<结算界面接口>::Registration settlement =
      eng::Seam<结算界面接口>::Install(std::make_unique<结算界面应答>());
  eng::Seam<结算奖励再现接口>::Registration replay =
      eng::Seam<结算奖励再现接口>::Install(std::make_unique<结算奖励再现应答>());
  eng::Seam<收集武器界面接口>::Registration collection = eng::Seam<收集武器界面接口>::Install(收集武器界面::应答());
};

}  // namespace

// Asking the context for the service is what constructs it, and the construction does the
// installing. The returned object is not needed here.
void battle_ui层::安装() { eng::Context::Current().Service<battle_ui层注册>(); }
