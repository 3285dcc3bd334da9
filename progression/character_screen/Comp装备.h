#pragma once

#include <memory>
#include <string>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "ui/widgets/卡片.h"

class 装备界面;
class Comp品质勾玉;

// One piece of equipment on the character screen: its icon on the
// background of its level's quality, its level and marks, its set, and,
// when worn in a slot of a set that reached a bonus, the set's glow. A tap
// opens the upgrade window; its buttons equip or unequip the piece.
class Comp装备 : public 卡片 {
  ENG_COMPONENT(Comp装备)

 public:
  Comp装备() = default;
  Comp装备(const Comp装备& o);

  场景引用<ZanvLocalization::本地化组件txt> 几级;
  场景引用<ZanvLocalization::本地化组件txt> 数量;
  场景引用<Comp品质勾玉> 勾玉;
  场景引用<eng::GameObject> obj按钮组;
  场景引用<eng::GameObject> obj装备;
  场景引用<eng::GameObject> obj移除;
  // The set glow: a ring in the colour its animation names, and over it
  // the glow's skeleton, loaded by 加载光效, playing that animation.
  场景引用<eng::Image> 套装提示;
  场景引用<AssetBundle隐藏动效慢慢加载> 加载光效;
  场景引用<eng::GameObject> 点击;

  // Runtime.
  bool 已装备 = false;
  装备配置::行 curData;
  // None when the piece is not owned.
  装备养成配置::行 cur养成;
  装备界面* win = nullptr;
  // The glow's animation ("huang", "lv", "lan"); empty while hidden.
  std::string 光效名;
  // The quality tier the background shows.
  int 品质档 = 0;

  void SetUp(装备配置::行 data, 装备养成配置::行 养成, int 数量 = 0);
  void Set装备(bool b, int index, 装备界面* w);
  void 切换状态();
  void 点击OnClick();
  void 点击详情OnClick();
  // Equips or unequips with the combat-power popup around it.
  void 装备Or卸载();
  // The same without the popup.
  void 只做装备();

 protected:
  void Awake() override;

 private:
  void 播放光效(const std::string& name);
  // Plays the set glow once the screen's shared skeleton is there.
  static eng::Task<> 慢慢加载光效(eng::Ref<Comp装备> self, std::string name, eng::Ref<装备界面> win);
};

ENG_FIELDS_DERIVED(Comp装备, 卡片, 几级, 数量, 勾玉, obj按钮组, obj装备, obj移除, 套装提示, 加载光效, 点击)
