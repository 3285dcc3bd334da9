#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy_tables/商店配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Color.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "player/广告目的.h"
#include "ui/widgets/卡片.h"
#include "ui/widgets/广告改变Button.h"

struct 武器单独Data;

// The card of one shop good, for all four shops: name, icon, price and
// discount, count, the free and ad allowances, the sold-out mark; it picks
// the way the good is paid (a free use, a rewarded ad or the good's
// currency), spends, grants, counts, reports and calls the shop back.
//
// A purchase is whole: the spend, the grant and every counter it raises
// reach storage in one write (an ad's own count included), so a process
// killed at any moment keeps all of it or none. Each way of paying checks
// its own limit before an ad plays or anything is spent, and the purchase
// is reported only once the spend went through.
class Comp宝箱 : public 卡片 {
  ENG_COMPONENT(Comp宝箱)

 public:
  Comp宝箱() = default;
  Comp宝箱(const Comp宝箱& o);

  场景引用<eng::GameObject> 大折扣;
  场景引用<eng::GameObject> 小折扣;
  场景引用<eng::GameObject> 免费红点;
  场景引用<eng::Text> 原价信息;
  场景引用<ZanvLocalization::本地化组件txt> 远程描述;
  场景引用<ZanvLocalization::本地化组件txt> 类型描述;
  场景引用<ZanvLocalization::本地化组件txt> 武器名字;
  场景引用<eng::GameObject> 视频按钮;
  场景引用<eng::GameObject> 免费按钮;
  场景引用<eng::GameObject> 免费倒计时;
  场景引用<eng::GameObject> 货币按钮;
  场景引用<eng::GameObject> 钻石按钮;
  场景引用<eng::GameObject> 售完Obj;
  int 宝箱品质 = 0;
  场景引用<eng::Text> text免费次数;
  场景引用<eng::Text> text免费倒计时;
  场景引用<eng::Text> 价格;
  场景引用<eng::Text> 数量;
  场景引用<eng::GameObject> 碎片标识;
  std::vector<场景引用<eng::Outline>> List描边;
  std::vector<eng::Color> List描边颜色;
  场景引用<ZanvLocalization::本地化组件txt> 商品名字;
  场景引用<eng::GameObject> 透明扫光;
  场景引用<广告改变Button> 改变Button;

  // Runtime.
  bool 免费 = false;
  std::shared_ptr<商店Data> curdata;
  std::function<void()> 购买成功call;
  int 折扣 = 10;
  const 武器单独Data* cur武器商品 = nullptr;

  void SetUp(const std::shared_ptr<商店Data>& data, std::function<void()> 购买成功);
  void SetUp武器商店(const std::shared_ptr<商店Data>& data, bool 已经购买, std::function<void()> 购买成功);
  void Set折扣(int 商品折扣);
  int Get价格() const;
  int Get数量() const;

  // The buttons.
  void 自动分配购买类型OnClick();
  void 视频开启宝箱();
  void 金币开启宝箱();
  void 查看武器详情();
  eng::Sequence 按钮呼吸3次();
  // Day-change hooks: the card filled again from its good and callback, so
  // the day's counters show afresh (twice, and once). Nothing here calls
  // them: the shop rebuilds its sections on the day change itself.
  void 隔天触发();
  void Test();

  // Today's purchases of the good's shelf, and whether they reached its
  // daily total (daily and coin goods only).
  int 今日购买次数() const;
  bool 已售完() const;
  // The ad purpose of the good: "每日商店"+reward word for daily and coin
  // goods, "商店宝箱"+variant for chests, else 无.
  广告目的 广告用途() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool 是每日或金币() const;
  bool 武器已拥有或缺失() const;
  // Grants the good (the popup shows it), counts the purchase, runs the
  // callback and saves; the caller holds the write scope.
  void 开启宝箱();
  // The ad path's grant once the ad was watched.
  void 视频成功开启();
  void 更新广告按钮();
};

ENG_FIELDS_DERIVED(Comp宝箱, 卡片, 大折扣, 小折扣, 免费红点, 原价信息, 远程描述, 类型描述, 武器名字, 视频按钮, 免费按钮,
                   免费倒计时, 货币按钮, 钻石按钮, 售完Obj, 宝箱品质, text免费次数, text免费倒计时, 价格, 数量, 碎片标识,
                   List描边, List描边颜色, 商品名字, 透明扫光, 改变Button)
