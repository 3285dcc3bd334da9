#pragma once

#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/async/Task.h"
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
// The tap area "点击" is a radio button of the screen's group (its index is
// the card's) and reports press and release, which the screen counts to
// stop the scroll while two cards are held; a locked card's overlay opens
// the weapon's detail. The red glow and the treasure's icon come from the
// art bundles the first time they are needed.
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

  // Fills the card; true when a weapon was shown.
  bool SetUp(武器单独配置::行 data, int i, bool 解锁);
  // The card's tap: the upgrade window on this weapon.
  void 切换状态();
  // A locked card: the detail of the weapon, with no deploy or remove.
  void 锁住直接看详情();
  // The detail of the weapon at this card's index, with no deploy or remove.
  void 打开信息面板OnClick();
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

 private:
  bool 红色加载中 = false;
  // The gold background stands in until the glow's skeleton is loaded.
  void 慢慢加载红色光效();
  static eng::Task<> 红色光效过程(eng::Ref<Comp武器> self);
  // The treasure badge shows once its icon is loaded.
  void 法宝慢加载(const 装备配置Data& data);
  static eng::Task<> 法宝图标过程(eng::Ref<Comp武器> self, std::shared_ptr<装备配置Data> data);
  void 设置单选序号();
  eng::Tween 提示Ani;
};

ENG_FIELDS_DERIVED(Comp武器, 卡片, 描边色, 变框色)
