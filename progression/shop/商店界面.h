#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/economy_tables/商店宝箱数据.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/shop/Comp宝箱.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "ui/widgets/经验值条.h"
#include "ui/widgets/进度条.h"

#define PROGRESSION_SHOP_AREA_(X) X(武器, 0) X(每日商店, 1) X(宝箱商店, 2) X(金币商店, 3)
CFG_DEFINE_ENUM(商场滚动区域, PROGRESSION_SHOP_AREA_)

// The shop, the screen of the first tab: in one scroll view the weapon good
// (rolled again in every refresh slot, refreshed by hand for an ad), the
// chest cards with the chest level and its one-time weapon per level, up to
// six daily goods (rolled per slot, refreshed by hand for an ad) and three
// coin goods. It decides what is on sale and when it changes, keeps the
// countdowns and scrolls to a section on request; the cards pay and grant.
//
// Slots follow the game clock as the server corrects it (the device clock
// until a server answered). A list is rolled again whenever its stamp lies
// outside the current slot: another day, another slot of today, or ahead
// of now after the clock went back. Rolls and stamps are saved when made.
class 商店界面 : public BaseWindow {
  ENG_COMPONENT(商店界面)

 public:
  struct 滚动区间 {
    商场滚动区域 目标滚动区 = 商场滚动区域::武器;
    eng::Ref<eng::RectTransform> 目标;
    std::string 目标名称;
  };

  商店界面() = default;
  商店界面(const 商店界面& o);

  static constexpr const char* 武器刷新Key = "武器商店刷新";
  static constexpr const char* 每日刷新Key = "每日商店刷新";

  bool 间隔扫光 = false;
  float 间隔时间 = 0.3f;
  场景引用<经验值条> 宝箱经验;
  std::vector<场景引用<Comp宝箱>> 宝箱商店;
  场景引用<eng::GameObject> 宝箱商店直接奖励Obj;
  场景引用<eng::GameObject> 宝箱商店直接奖励呼吸提示;
  场景引用<Comp奖励Icon> 直接奖励;
  场景引用<eng::GameObject> 奖励提示文本;
  场景引用<进度条> 奖励进度;
  场景引用<eng::GameObject> 每日商店Obj;
  int 每日倒计时 = 14400;
  int 每日刷新次数 = 3;
  场景引用<eng::Text> 每日刷新倒计时;
  场景引用<ZanvLocalization::本地化组件txt> 每日剩余刷新次数;
  场景引用<eng::GameObject> 每日商店Tran;
  场景引用<eng::GameObject> 武器商店;
  场景引用<Comp宝箱> 武器Comp宝箱;
  int 刷新倒计时 = 14400;
  int 武器刷新次数 = 3;
  场景引用<eng::Text> 武器刷新倒计时;
  场景引用<ZanvLocalization::本地化组件txt> 武器剩余刷新次数;
  场景引用<eng::GameObject> 金币商店Tran;
  场景引用<Comp宝箱> baseComp宝箱;
  // The section rects in the order of 商场滚动区域.
  std::vector<场景引用<eng::RectTransform>> 滚动区间目标;
  // The buttons of the screen; in the template each carries the name of what it does.
  场景引用<eng::GameObject> 宝箱详情按钮;
  场景引用<eng::GameObject> 宝箱直接奖励按钮;
  场景引用<eng::GameObject> 武器刷新按钮;
  场景引用<eng::GameObject> 每日刷新按钮;

  // Runtime.
  std::vector<滚动区间> 滚动区间列表;
  eng::Ref<eng::RectTransform> 滚动目标;
  std::shared_ptr<商店宝箱Data> 宝箱当前等级;
  std::shared_ptr<商店宝箱Data> 宝箱直接奖励下一奖励;
  eng::Tween 提醒宝箱;
  eng::Tween 呼吸;
  int cur宝箱等级 = 0;
  std::vector<eng::Ref<Comp宝箱>> 每日商店宝箱;
  std::vector<std::shared_ptr<eng::Material>> 每日商店扫光材质;
  std::vector<eng::Ref<Comp宝箱>> 金币商店宝箱;
  std::vector<std::shared_ptr<eng::Material>> 金币商店扫光材质;
  // End of the current slot as Unix seconds; none: no countdown.
  std::optional<int64_t> 武器目标倒计时;
  std::optional<int64_t> 每日目标倒计时;

  void OpenWindow() override;
  void 执行跳转滚动区域() override;

  void SetUp(bool 依次);
  void 隔天触发();
  void SetUp武器商店();
  void SetUp宝箱商店(bool 依次);
  void SetUp每日商店(bool 依次);
  void SetUp金币商店();
  void 宝箱详情OnCLick();
  void 宝箱详情带升级特效Event();
  void 宝箱直接奖励OnClick();
  void 手动刷新武器商店();
  void 手动刷新每日商店();
  // "武器" or "每日": rolls that list at once for the current slot.
  void 手动刷新武器商店(const std::string& s);
  void 购买武器成功();
  void 调试扫光间隔(float 间隔);

  // ---- Slots (whole seconds, local time at utcOffset) ----------------------------
  // The period in 1 … 86400; outside it 86400, logged under `what` unless empty.
  static int 修正周期(int P, const std::string& what);
  // The start of the slot that holds `now`: today's midnight + i × P for
  // i < floor(86400 / P); a time past the last slot's start takes the last.
  static int64_t 当前区间开始(int64_t now, int P, int utcOffset);
  // Whether a list stamped at `stamp` (none: never rolled) is rolled again
  // at `now`: when the stamp lies outside the slot that holds now.
  static bool 需要重新随机(std::optional<int64_t> stamp, int64_t now, int P, int utcOffset);
  // The game clock as corrected by the server: Unix seconds and the local offset.
  static int64_t 现在();
  static int 时区();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Rolls the list when its stamp is outside the current slot; sets the
  // countdown target. Answers the current slot's start.
  int64_t 检查区间(const std::string& key, int P, std::optional<int64_t>& 目标, bool& rolled);
  void 刷新武器商店商品(int64_t 区间);
  void 刷新每日商店商品(int64_t 区间);
  void 更新武器商店界面(bool 允许刷新);
  void 更新每日商店界面(bool 依次);
  void 更新武器标签();
  void 更新每日标签();
  void 收集扫光(Comp宝箱* card, std::vector<std::shared_ptr<eng::Material>>& list);
  void 应用扫光(std::vector<std::shared_ptr<eng::Material>>& list);
  Comp宝箱* 取卡片(eng::GameObject* parent);
  void 回收卡片(std::vector<eng::Ref<Comp宝箱>>& cards);
};

ENG_FIELDS_DERIVED(商店界面, BaseWindow, 间隔扫光, 间隔时间, 宝箱经验, 宝箱商店, 宝箱商店直接奖励Obj, 宝箱商店直接奖励呼吸提示,
                   直接奖励, 奖励提示文本, 奖励进度, 每日商店Obj, 每日倒计时, 每日刷新次数, 每日刷新倒计时, 每日剩余刷新次数,
                   每日商店Tran, 武器商店, 武器Comp宝箱, 刷新倒计时, 武器刷新次数, 武器刷新倒计时, 武器剩余刷新次数,
                   金币商店Tran, baseComp宝箱, 滚动区间目标, 宝箱详情按钮, 宝箱直接奖励按钮, 武器刷新按钮,
                   每日刷新按钮)
