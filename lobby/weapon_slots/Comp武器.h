#pragma once

#include <string>
#include <vector>

#include "config/weapon_tables/武器配置.h"
#include "engine/core/Color.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/卡片.h"

// The weapon card of the deployment screen: one per slot, per owned weapon
// and per locked weapon. It shows the weapon's name, icon, level, quality
// frame, fragment progress or "Max", the upgrade hint, its element and the
// treasure badge; it deploys, removes and replaces, and opens the upgrade
// window. Slots are indexes 0 to 7; the hero's weapon never leaves slot 0,
// so its card has no remove button. Parts are found by name under the card.
class Comp武器 : public 卡片 {
  ENG_COMPONENT(Comp武器)

 public:
  Comp武器() = default;
  Comp武器(const Comp武器& o) = default;

  std::vector<eng::Color> 描边色;
  std::vector<eng::Color> 变框色;

  int Index = 0;
  武器单独配置::行 单独Data;
  武器配置::行 curData;
  武器配置::行 nextData;
  std::optional<武器品质枚举> cur模版;
  int 准备替换的武器 = 0;
  // The look of the fragment bar: "升级" or "无".
  std::string 进度条状态;
  // The gold stand-in of a red card is showing until its glow is there.
  bool 红色光效已加载 = false;

  // Fills the card; true when a weapon was shown.
  bool SetUp(武器单独配置::行 data, int i, bool 解锁);
  // The card's tap: the upgrade window on this weapon.
  void 切换状态();
  // Deploys: -1 without a level row, 1 when the slots were full and replace
  // mode started, 0 when placed.
  int 装备武器OnClick();
  void 卸载武器OnClick();
  void SetUp替换(const 武器Data& 武器);
  void 替换武器();
  void 申请上阵();
  void 取消申请上阵();
  void 回收前处理();
  武器单独配置::行 GetData() const { return 单独Data; }

  eng::GameObject* 部件(const std::string& name) const;
  static bool 是主角武器(int 武器ID) { return 武器ID == 1000 || 武器ID == 1100 || 武器ID == 1200; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool 红色加载中 = false;
  void 慢慢加载红色光效();
  eng::Tween 提示Ani;
};

ENG_FIELDS_DERIVED(Comp武器, 卡片, 描边色, 变框色)
