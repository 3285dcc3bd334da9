#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/base_window/BaseWindow.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "engine/core/Color.h"

namespace eng {
class GameObject;
}

// The weapon detail and upgrade window: one weapon, owned or not, with its
// stats and the increases of the next level, its perks, marks and the
// equipment-set bonus that applies to it, the level cap, the fragment
// progress and the next level's price. It upgrades (one money, gold when
// asked, else jade, plus fragments), deploys and removes the weapon through
// the deployment screen, and for a weapon not owned leads to where it is
// unlocked. Parts are found by name under the window (the names below).
//
// The red glow, the treasure's icon and the upgrade effect come from the
// art bundles the first time they are needed (the gold background stands
// in for the glow meanwhile); an upgrade plays the effect and the sound
// "升级".
//
// An upgrade is whole: every cost is checked first, then money and
// fragments are spent and the level raised in one save, so a process
// killed at any moment keeps all of it or none.
class 武器升级 : public BaseWindow {
  ENG_COMPONENT(武器升级)

 public:
  武器升级() = default;
  武器升级(const 武器升级& o) = default;

  // Outline colours by quality index; frame colours by quality index.
  std::vector<eng::Color> 描边色;
  std::vector<eng::Color> 变框色;
  eng::Color 金钱足够 = eng::Color::White();
  eng::Color 金钱不够 = eng::Color(0.95f, 0.25f, 0.25f, 1.f);

  // Runtime.
  武器配置::行 nextData;
  武器单独配置::行 curData;
  int Cur座位 = -1;
  int OpPos = 0;
  bool 需要更新 = false;
  // The amount and currency the shown price asks (0 for none).
  int 价格 = 0;
  货币枚举 价格货币 = 货币枚举::金币;
  // The look of the fragment bar: "升级" or "无".
  std::string 进度条状态;

  void OpenWindow() override;
  void CloseWindow() override;

  void SetUp(武器单独配置::行 data, int 座位);
  void SetUp(int 武器ID, int 座位);
  void 使用或下架(bool b, bool 解锁);
  void 不要其他按钮();

  // The upgrade buttons: an upgrade when everything is there, else the
  // shortage's own answer (the where-to-get window).
  void 提示不足();
  // The same checks without messages; true when something is missing,
  // false after upgrading.
  bool 提示不足不提示();
  // Checks every cost, then pays, raises and saves at once; false (nothing
  // changed) when a cost is short or there is no next level.
  bool 提升等级();
  void 使用改武器OnClick();
  void 移除改武器OnClick();
  // The unlock button of a weapon not owned, by its activation.
  void 前往解锁();
  // A word for a range number: "近" up to 3, "中" from 4 to 9 and for
  // numbers above 100 below the screen's height, "远" from 10 to 100 and
  // from the screen's height up.
  static std::string Get射程(int f);

  // A part of the window by its name (null when the template lacks it).
  eng::GameObject* 部件(const std::string& name) const;
  static bool 是主角武器(int 武器ID) { return 武器ID == 1000 || 武器ID == 1100 || 武器ID == 1200; }

 protected:
  void Awake() override;

 private:
  bool 红色加载中 = false;
  void 慢慢加载红色光效();
  static eng::Task<> 红色光效过程(eng::Ref<武器升级> self);
  void 法宝慢加载(const 装备配置Data& data);
  static eng::Task<> 法宝图标过程(eng::Ref<武器升级> self, std::shared_ptr<装备配置Data> data);
  void 播放升级光效();
  static eng::Task<> 升级光效过程(eng::Ref<武器升级> self);
  void 下一级(const 武器Data* d1, const 武器Data* d2, bool 不升级);
  void 装备加成();
  bool 缺少(bool 提示);
};

ENG_FIELDS_DERIVED(武器升级, BaseWindow, 描边色, 变框色, 金钱足够, 金钱不够)
