#pragma once

#include <string>
#include <vector>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Color.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
}

// The equipment detail and upgrade window: one owned piece with its bonus
// and the gain of the next level, the perks its levels unlock, its marks,
// its set's perks (active or not), the level cap, the copy progress and the
// next level's price. It upgrades (gold when asked, else jade, plus copies
// of the piece) and equips or unequips through the character screen's card.
// Parts are found by name under the window.
//
// An upgrade is whole: every cost is checked first, then money and copies
// are spent and the level raised in one save.
class 装备升级 : public BaseWindow {
  ENG_COMPONENT(装备升级)

 public:
  装备升级() = default;
  装备升级(const 装备升级& o);

  std::vector<场景引用<ZanvLocalization::本地化组件txt>> 激活的套装效果;
  std::vector<场景引用<ZanvLocalization::本地化组件txt>> 未激活的套装效果;
  eng::Color 金钱足够 = eng::Color::White();
  eng::Color 金钱不够 = eng::Color(0.95f, 0.25f, 0.25f, 1.f);

  // Runtime.
  装备养成配置::行 nextData装备;
  装备养成配置::行 提升后;
  装备配置::行 curData装备;
  bool 装备中 = false;
  bool cur已装备 = false;
  // The look of the copy bar: "升级" or "无".
  std::string 进度条状态;

  void CloseWindow() override;

  void SetUp装备(装备配置::行 data, 装备养成配置::行 养成, bool 装备中);
  void 使用或下架(bool b, bool 解锁);
  void 使用改武器OnClick();
  void 移除改武器OnClick();
  // The upgrade buttons: an upgrade when everything is there, else the
  // shortage's own answer.
  void 提示不足();
  // Checks every cost, then pays, raises and saves at once; false (nothing
  // changed) when a cost is short or there is no next level.
  bool 装备提升等级();

  // A bonus value as the window writes it: plain for the flat kinds, else
  // a percentage with one decimal.
  static std::string 加成文字(装备加成类型 t, float v);
  eng::GameObject* 部件(const std::string& name) const;

 protected:
  void Awake() override;

 private:
  void 下一级装备(const 装备养成Data& d1, const 装备养成Data* d2);
  void 装备加成类型Init(const 装备养成Data& row);
  void 套装效果(int id);
};

ENG_FIELDS_DERIVED(装备升级, BaseWindow, 激活的套装效果, 未激活的套装效果, 金钱足够, 金钱不够)
