#pragma once

#include <string>
#include <vector>

#include "config/weapon_tables/武器配置.h"
#include "core/base_window/BaseWindow.h"
#include "engine/json/FieldTable.h"
#include "progression/neighbours/上阵武器界面接口.h"

class Comp武器;

// The full screen of the fourth tab: the eight slots the hero takes into a
// level (slot 0 always the hero's own weapon), the owned weapons not
// deployed and the weapons still locked, each as a weapon card from the
// pool. Every change rebuilds the three groups; a rebuild grants a locked
// weapon whose unlock condition is already met. Parts are found by name.
class 上阵武器界面 : public BaseWindow {
  ENG_COMPONENT(上阵武器界面)

 public:
  上阵武器界面() = default;
  上阵武器界面(const 上阵武器界面& o) = default;

  float 卡牌出现间隔 = 0.01f;
  std::string 单选Key = "Comp武器切换状态";

  // Runtime.
  std::vector<Comp武器*> 上阵8把;
  std::vector<Comp武器*> 解锁的武器;
  std::vector<Comp武器*> 未解锁武器;
  std::vector<Comp武器*> 申请上阵s;
  int 上阵可升级数量 = 0;
  int 拥有可升级数量 = 0;
  bool b武器详情 = false;

  void OpenWindow() override;
  // Hiding the screen saves the record.
  void CloseWindow() override;
  void 更新界面();
  void 清除界面();
  void 统计装备武器(int 上阵武器);
  void 全体起立点击替换(int index, const 武器Data& curData);
  void 申请上阵(Comp武器* wuqi, bool yes);
  void 结算申请上阵(武器单独配置::行 单独Data, int index);
  void Clear清理上阵();
  // Deselects every card of the radio group (the screen's blank parts).
  void 点击空白部位();
  Comp武器* GetComp(int 武器ID) const;
  // Sets one card up again in place with the weapon's current owned row:
  // a slot card when 所在位置 is below 8, else an owned card.
  void 更新指定武器信息(const 武器单独Data& 武器, int 所在位置);

  eng::GameObject* 部件(const std::string& name) const;

 protected:
  void Awake() override;

 private:
  Comp武器* 新卡片(const 武器单独配置::行& row, eng::GameObject* parent);
  // False when a locked weapon was granted (the pass starts over).
  bool 重建();
  void 引导一键升级();
  void 排版();
};

ENG_FIELDS_DERIVED(上阵武器界面, BaseWindow, 卡牌出现间隔)

// The upgrade window's door to the screen while it exists.
class 上阵武器界面应答 : public 上阵武器界面接口 {
 public:
  bool 有卡片(int 武器ID) override;
  int 装备武器(int 武器ID) override;
  void 更新界面() override;
  void Clear清理上阵() override;
};
