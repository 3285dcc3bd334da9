#pragma once

#include <functional>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "engine/async/Task.h"
#include "engine/core/Seam.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "net/neighbours/Top栏接口.h"

class 引导界面;
class 上阵武器界面;

// The lobby's top strip (name, level, gold, jade, stamina with its
// countdown and "+") and bottom tab bar (shop, character, main screen,
// weapons, challenge, with the sliding block under the chosen tab). One
// popup-layer window that stays over the lobby's full screens; it answers
// the top-bar seam while it exists.
class Top栏 : public BaseWindow, public Top栏接口 {
  ENG_COMPONENT(Top栏)

 public:
  Top栏() = default;
  Top栏(const Top栏& o) = default;

  int level = 0;
  std::function<void()> 单独返回逻辑;

  void OpenWindow() override;
  void 切换底部栏Toggle(int Index) override;
  void 底部栏切换(int index) override;
  std::vector<单选按钮*> 底部栏按钮列表() override;
  void 设置角色系统弱引导状态(bool 状态) override;
  void 设置武器升级引导手指状态(bool 状态) override;
  eng::Image* 武器引导节点() override;
  void 点击武器按钮() override;
  bool 点击角色解锁() override;
  bool 点击挑战解锁() override;

  void 打开角色商店界面();
  void 打开角色装备界面();
  void 开始游戏2();
  void 打开武器界面();
  void 打开挑战界面();
  void 选中块移动(int 序号);
  void Set底部返回按钮(bool t, std::function<void()> callback, bool 关闭顶部栏) override;
  void 底部返回按钮O你Click();
  void 主动加体力OnClick();
  void 打开主界面设置界面();
  void 经验值变化(int lv);
  void 货币变化(int id, int amount);
  // Badges of the tabs.
  bool 武器红点判断() const;
  bool 角色红点判断() const;
  bool 商店红点判断() const;
  bool 挑战红点判断() const;
  // Developer controls: the menu (while developer mode is on) and the level counter.
  void 作弊开启();
  void 加一关();
  void 减一关();
  // The block's target world x (the main tab's is 0).
  float 选中块目标(int 序号) const;
  // The weapon guide's step when the deployment screen shows its first
  // weapon: the focus goes and the reveal moves on (no wait inside).
  eng::Task<> 引导第一把武器升级(引导界面* w, 上阵武器界面* w武器);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::GameObject* 部件(const std::string& path) const;
  // The bottom tab of that name is there and not locked.
  bool 底部栏已解锁(const std::string& tab) const;
  void 显示货币();
  void 设置红点();
  void 检查红点();
  void 显示关数(int n);
  // The tutorial's steps of the character and weapon tabs.
  void 角色页引导();
  void 武器页引导前();
  void 武器页引导后();
  eng::Tween 块移动;
  eng::Tween 块形变;
  eng::Seam<Top栏接口>::Held reg_;
};

ENG_FIELDS_DERIVED(Top栏, BaseWindow, level)
