/*
 * Drives one shop card, from showing a good to paying for it and granting it. SetUp fills the card
 * by shop kind; a press then leads to a free use, an ad or a currency payment, and each of these
 * ends in 开启宝箱, which grants, counts the purchase and calls the shop back. Limits are checked on
 * the paying side, since 开启宝箱 checks none. Payment, counters and grant share a 存档合并 scope so that
 * they are stored together, and the scopes nest.
 */
#include "progression/shop/Comp宝箱.h"

#include <utility>

#include "config/economy_tables/商店宝箱数据.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/upgrades/武器升级.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"

ENG_REGISTER_COMPONENT(Comp宝箱)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<eng::Text>;
using 译文引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 原因 = startup::资源变化原因;
using 龙打点 = startup::龙打点;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

void 写(eng::Text* t, const std::string& s) {
  if (t) t->set_text(s);
}

// The entry id is set first, then its parameters, and the refresh comes last so that the text
// drawn already contains them.
void 译(ZanvLocalization::本地化组件txt* t, const std::string& id, const std::vector<ZanvLocalization::参数值>& ps = {},
        bool 解析 = false) {
  if (!t) return;
  t->Set词条ID(id);
  for (const auto& p : ps) t->Add参数(p, 解析);
  t->刷新();
}

// In the calls below kind 1 goes with gold, 2 with jade and 4 with the total of weapon shards.
void 上报(int kind, 原因 why, int change, int before, int after) {
  if (startup::GameApp* app = startup::GameApp::Instance()) app->自定义资源变化(kind, why, change, before, after, 0, 0);
}

void 打开奖励弹窗(const std::vector<Comp奖励Icon*>& cells) {
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  if (奖励弹窗* w = mgr ? mgr->OpenWindow<奖励弹窗>() : nullptr) {
    w->SetUp(cells);
    return;
  }
  // The cells came from the pool and belong to the caller. With no popup to take them over they
  // must be handed back here.
  for (Comp奖励Icon* c : cells)
    if (c) c->回收();
}

void 打点(龙打点 what) { startup::JsHelp::Js打点(what, 0); }

bool 含碎片(const std::string& s) { return s.find("碎片") != std::string::npos; }

int 金币() { return UserHelp::Instance().Get货币(货币枚举::金币); }
int 灵玉() { return UserHelp::Instance().Get货币(货币枚举::灵玉); }
int 碎片总数() { return UserHelp::Instance().一共多少武器碎片(); }

// The level row of the chest at the current chest experience.
std::shared_ptr<商店宝箱Data> 宝箱等级行(const std::string& chest) {
  const 商店宝箱数据* t = 商店宝箱数据::Instance();
  return t ? t->Get等级S(chest, User::Instance().exp2).second : nullptr;
}

// Counts an opened chest towards the daily task of its kind; a chest of another kind counts for
// nothing.
void 宝箱任务(const std::string& chest) {
  if (chest == 商店宝箱数据::低级宝箱) Task数据::Instance().添加每日任务进度("开启{0}个普通宝箱", 1);
  else if (chest == 商店宝箱数据::高级宝箱) Task数据::Instance().添加每日任务进度("开启{0}个高级宝箱", 1);
}
}  // namespace

Comp宝箱::Comp宝箱(const Comp宝箱& o)
    : 卡片(o),
      大折扣(物体引用::ForCopy(o.大折扣, o)),
      小折扣(物体引用::ForCopy(o.小折扣, o)),
      免费红点(物体引用::ForCopy(o.免费红点, o)),
      原价信息(文本引用::ForCopy(o.原价信息, o)),
      远程描述(译文引用::ForCopy(o.远程描述, o)),
      类型描述(译文引用::ForCopy(o.类型描述, o)),
      武器名字(译文引用::ForCopy(o.武器名字, o)),
      视频按钮(物体引用::ForCopy(o.视频按钮, o)),
      免费按钮(物体引用::ForCopy(o.免费按钮, o)),
      免费倒计时(物体引用::ForCopy(o.免费倒计时, o)),
      货币按钮(物体引用::ForCopy(o.货币按钮, o)),
      钻石按钮(物体引用::ForCopy(o.钻石按钮, o)),
      售完Obj(物体引用::ForCopy(o.售完Obj, o)),
      宝箱品质(o.宝箱品质),
      text免费次数(文本引用::ForCopy(o.text免费次数, o)),
      text免费倒计时(文本引用::ForCopy(o.text免费倒计时, o)),
      价格(文本引用::ForCopy(o.价格, o)),
      数量(文本引用::ForCopy(o.数量, o)),
      碎片标识(物体引用::ForCopy(o.碎片标识, o)),
      List描边(eng::CopyRefs(o.List描边, o)),
      List描边颜色(o.List描边颜色),
      商品名字(译文引用::ForCopy(o.商品名字, o)),
      透明扫光(物体引用::ForCopy(o.透明扫光, o)),
      改变Button(场景引用<广告改变Button>::ForCopy(o.改变Button, o)) {}

void Comp宝箱::Awake() {
  卡片::Awake();
  // Each button calls its way of paying; the weapon card's picture opens the weapon.
  eng::Ref<Comp宝箱> self(this);
  // Binds a button to a member function through a weak reference, so a press after the card is
  // gone does nothing. A missing object, or one without a GameButton, is skipped, which lets cards
  // of different layouts share this code.
  auto wire = [self](eng::GameObject* g, void (Comp宝箱::*fn)()) {
    if (!g) return;
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire(免费按钮.Get(this), &Comp宝箱::自动分配购买类型OnClick);
  wire(视频按钮.Get(this), &Comp宝箱::视频开启宝箱);
  wire(货币按钮.Get(this), &Comp宝箱::金币开启宝箱);
  wire(钻石按钮.Get(this), &Comp宝箱::金币开启宝箱);
  // A picture that takes presses (the weapon card's) shows the weapon.
  if (eng::Image* i = 图标.Get(this)) wire(i->gameObject(), &Comp宝箱::查看武器详情);
}

void Comp宝箱::Update() {
  if (免费) return;
  if (eng::Text* t = text免费倒计时.Get(this)) t->set_text(Common::今天倒计时());
}

// ---- Filling -------------------------------------------------------------------

bool Comp宝箱::是每日或金币() const {
  return curdata && (curdata->商店类型 == 商店类型::每日商店 || curdata->商店类型 == 商店类型::金币商店);
}

int Comp宝箱::今日购买次数() const {
  return curdata ? UserHelp::Instance().Get当日限次(商店配置::购买次数Key(*curdata)) : 0;
}

// Only daily and gold goods can sell out; weapons and chests have checks of their own. With 购买总次数
// 3, the card is sold out once today's count reaches 3.
bool Comp宝箱::已售完() const { return 是每日或金币() && 今日购买次数() >= curdata->购买总次数; }

// Builds the name of the ad purpose from the good and looks it up in the enum: a chest card with
// 宝箱品质 1 gives "商店宝箱1". A name the enum does not know yields 无.
广告目的 Comp宝箱::广告用途() const {
  if (!curdata) return 广告目的::无;
  std::string name;
  if (是每日或金币()) name = "每日商店" + curdata->奖励类型;
  else if (curdata->商店类型 == 商店类型::宝箱商店) name = "商店宝箱" + std::to_string(宝箱品质);
  return cfg::ParseEnum<广告目的>(name).value_or(广告目的::无);
}

// A missing weapon counts as owned, because callers use this to refuse a purchase and there would
// be nothing to grant.
bool Comp宝箱::武器已拥有或缺失() const {
  const 武器单独Data* w = curdata ? curdata->武器商店武器Id() : nullptr;
  return !w || UserHelp::Instance().Get拥有武器(w->武器ID);
}

// Shows a good on the card and keeps the callback for after a purchase. Cards are reused, so each
// branch sets the visibility of its parts both ways instead of relying on their earlier state.
// With null data the card keeps its look, but the paying methods return at once.
void Comp宝箱::SetUp(const std::shared_ptr<商店Data>& data, std::function<void()> 购买成功) {
  curdata = data;
  购买成功call = std::move(购买成功);
  if (!curdata) return;
  const 商店Data& d = *curdata;
  UserHelp& help = UserHelp::Instance();
  显示(货币按钮.Get(this), d.货币 == 货币枚举::金币);
  显示(钻石按钮.Get(this), d.货币 == 货币枚举::灵玉);
  switch (d.商店类型) {
    case 商店类型::武器商店: {
      显示(透明扫光.Get(this), false);
      cur武器商品 = d.武器商店武器Id();
      if (cur武器商品) {
        if (eng::Image* i = 图标.Get(this)) i->set_sprite(cur武器商品->GetIcon.get());
        译(武器名字.Get(this), cur武器商品->显示名称);
        译(商品名字.Get(this), cur武器商品->显示名称);
        译(远程描述.Get(this), "攻击距离:{0}", {cur武器商品->射程}, true);
        译(类型描述.Get(this), "武器类型:{0}", {cur武器商品->武器ID == 32000 ? "防御" : "攻击"}, true);
      }
      显示(免费红点.Get(this), false);
      break;
    }
    case 商店类型::宝箱商店: {
      const auto [allUsed, remaining, allowed] = help.Get商店宝箱免费次数(宝箱品质, d.Id);
      免费 = allUsed || remaining > 0;
      写(text免费次数.Get(this), std::to_string(remaining) + "/" + std::to_string(allowed));
      显示(免费红点.Get(this), false);
      显示(透明扫光.Get(this), 宝箱品质 == 1);
      译(商品名字.Get(this), d.名字.empty() ? d.奖励类型 : d.名字);
      break;
    }
    case 商店类型::每日商店:
    case 商店类型::金币商店: {
      const auto [freeUsed, adsUsed] = help.Get每日商店免费次数(d);
      const bool soldOut = 已售完();
      // Offers go in a fixed order: free uses first, then ads, then currency. With one free use
      // and two ads, the first press is free, the next two play ads and the pay button appears
      // after that.
      const bool freeUse = freeUsed < d.免费次数 && !soldOut;
      显示(免费按钮.Get(this), freeUse);
      显示(免费红点.Get(this), freeUse && d.货架位置 == 1);
      显示(视频按钮.Get(this), !freeUse && !soldOut && adsUsed < d.广告次数);
      写(text免费次数.Get(this), "(" + std::to_string(d.广告次数 - adsUsed) + ")");
      // The parent is switched, not the button, so the choice between gold and jade made at the
      // top of SetUp stays as it is.
      if (eng::GameObject* pay = 货币按钮.Get(this) ? 货币按钮.Get(this)->parent() : nullptr)
        pay->SetActive(!freeUse && adsUsed >= d.广告次数);
      bool sweep = false;
      if (含碎片(d.奖励类型)) {
        const 武器单独Data* w = nullptr;
        // The weapon is looked up for its name and quality; without one the name parameter is
        // empty and the sweep depends on the shelf place alone.
        if (const 武器单独配置* t = 武器单独配置::Instance())
          for (const auto& r : t->GetData())
            if (r->武器ID == d.指定武器) w = r.get();
        译(商品名字.Get(this), "{0}碎片", {w ? w->显示名称 : std::string()}, true);
        if (w)
          if (std::optional<武器品质枚举> q = w->Get品质())
            sweep = static_cast<int>(*q) >= static_cast<int>(武器品质枚举::紫色);
      } else {
        译(商品名字.Get(this), d.名字.empty() ? d.奖励类型 : d.名字);
      }
      if (const 商店配置* t = 商店配置::Instance()) {
        const 商店卡片图标 icons = t->只要输出Icon(d, d.指定武器);
        if (eng::Image* i = 卡片背景图.Get(this); i && icons.背景) i->set_sprite(icons.背景);
        if (eng::Image* i = 图标.Get(this); i && icons.图标) i->set_sprite(icons.图标);
        // The quality indexes the colour list, so one outside the list leaves the outlines as they
        // were.
        if (icons.品质 >= 0 && icons.品质 < static_cast<int>(List描边颜色.size()))
          for (auto& r : List描边)
            if (eng::Outline* o = r.Get(this)) o->effectColor = List描边颜色[static_cast<size_t>(icons.品质)];
        const auto [scale, angle, offset] = t->只要输出IconSize(d, d.指定武器);
        if (eng::Image* i = 图标.Get(this)) {
          i->gameObject()->transform().set_localScale({scale, scale});
          i->gameObject()->transform().set_localRotation(angle);
          if (auto* rt = i->gameObject()->GetComponent<eng::RectTransform>()) rt->set_anchoredPosition(offset);
        }
      }
      显示(售完Obj.Get(this), soldOut);
      显示(碎片标识.Get(this), 含碎片(d.奖励类型));
      显示(透明扫光.Get(this), sweep || d.货架位置 == 1);
      break;
    }
  }
  写(价格.Get(this), std::to_string(Get价格()));
  写(数量.Get(this), "x" + std::to_string(Get数量()));
  更新广告按钮();
}

void Comp宝箱::更新广告按钮() {
  广告改变Button* b = 改变Button.Get(this);
  if (!b || !curdata) return;
  b->cur目的 = 广告用途();
  eng::Ref<Comp宝箱> self(this);
  // The condition reads the counters each time it is evaluated, so it follows purchases made after
  // this call. It holds only for the good in shelf place 1, with its free uses spent and ads left.
  b->触发条件 = [self] {
    if (!self || !self->是每日或金币() || self->curdata->货架位置 != 1) return false;
    const auto [freeUsed, adsUsed] = UserHelp::Instance().Get每日商店免费次数(*self->curdata);
    return freeUsed >= self->curdata->免费次数 && adsUsed < self->curdata->广告次数;
  };
  b->更新检查条件();
}

// SetUp does not touch these two objects for a weapon good, so the owned state is applied after
// it.
void Comp宝箱::SetUp武器商店(const std::shared_ptr<商店Data>& data, bool 已经购买, std::function<void()> 购买成功) {
  SetUp(data, std::move(购买成功));
  显示(免费按钮.Get(this), !已经购买);
  显示(免费倒计时.Get(this), 已经购买);
  免费 = true;
}

void Comp宝箱::Set折扣(int 商品折扣) {
  折扣 = 商品折扣;
  eng::GameObject* big = 大折扣.Get(this);
  eng::GameObject* small = 小折扣.Get(this);
  if (big && small) {
    // A discount of 5 shows the big badge and 8 the small one; 10 shows neither and also hides the
    // original price below.
    big->SetActive(折扣 < 7);
    small->SetActive(折扣 >= 7 && 折扣 <= 9);
    eng::GameObject* shown = 折扣 < 7 ? big : (折扣 <= 9 ? small : nullptr);
    if (shown && shown->childCount() > 0)
      if (auto* t = shown->GetChild(0)->GetComponent<eng::Text>()) t->set_text(std::to_string(折扣) + "z");
  }
  if (eng::Text* t = 原价信息.Get(this)) {
    t->gameObject()->SetActive(折扣 < 10);
    if (curdata) t->set_text(std::to_string(curdata->price));
  }
  // SetUp may have written the price before this discount was known, so it is written again.
  写(价格.Get(this), std::to_string(Get价格()));
}

int Comp宝箱::Get价格() const {
  if (!curdata) return 0;
  // The discount is in tenths of the price and the result is cut, not rounded: 7 on a price of 99
  // gives 69.3, so 69. Zero, or anything above 9, means full price.
  if (折扣 != 0 && 折扣 <= 9) return static_cast<int>(static_cast<float>(折扣) * static_cast<float>(curdata->price) / 10.f);
  return curdata->price;
}

int Comp宝箱::Get数量() const {
  if (!curdata) return 0;
  int n = curdata->奖励数量;
  // The amount grows with each purchase of the day: 100 with a step of 20 gives 140 after two
  // purchases. The value therefore changes as soon as a purchase is counted.
  if (curdata->奖励递增 > 0) n += curdata->奖励递增 * 今日购买次数();
  return n;
}

// ---- Paying ----------------------------------------------------------------------

void Comp宝箱::自动分配购买类型OnClick() {
  if (!curdata) return;
  if (curdata->商店类型 == 商店类型::武器商店 || curdata->商店类型 == 商店类型::宝箱商店) {
    // Neither has free uses: the card's main button pays.
    金币开启宝箱();
    return;
  }
  if (已售完()) {
    eng::Log::Info("商品已售完: " + std::to_string(curdata->Id));
    return;
  }
  UserHelp& help = UserHelp::Instance();
  // The good as clicked: the shop's callback may hand this pooled card another.
  const 商店Data d = *curdata;
  const auto [freeUsed, adsUsed] = help.Get每日商店免费次数(d);
  if (freeUsed < d.免费次数) {
    // Both balances are read before the grant, as the reports below need the value from before it.
    const int jade = 灵玉();
    const int gold = 金币();
    {
      // The spent free use and the goods are stored together, so neither can be saved without the
      // other. The reports follow after the scope has closed.
      M1::存档合并 whole;
      help.当日保存限次("每日真免费次数" + std::to_string(d.Id));
      开启宝箱();
    }
    更新广告按钮();
    if (d.商店类型 == 商店类型::每日商店 && d.货架位置 == 1)
      上报(2, 原因::shop_free_jade, d.奖励数量, jade, 灵玉());
    else if (d.商店类型 == 商店类型::金币商店)
      上报(1, 原因::shop_free_coin, d.奖励数量, gold, 金币());
    return;
  }
  if (adsUsed < d.广告次数) {
    视频开启宝箱();
    return;
  }
  金币开启宝箱();
  更新广告按钮();
}

void Comp宝箱::视频开启宝箱() {
  if (!curdata) return;
  const 广告目的 purpose = 广告用途();
  const int used = UserHelp::Instance().播放广告次数(purpose, 广告时效::每日);
  // Every limit is checked before the ad plays: the day's plays, the
  // day's purchases and, for a weapon, that it is still to be had.
  if (used >= curdata->广告次数) return;
  if (已售完()) return;
  if (curdata->商店类型 == 商店类型::武器商店 && 武器已拥有或缺失()) return;
  if (curdata->商店类型 == 商店类型::宝箱商店) {
    const 商店宝箱数据* t = 商店宝箱数据::Instance();
    if (!t || !t->Get奖励数据(curdata->奖励类型, User::Instance().exp2)) return;
  }
  eng::Ref<Comp宝箱> self(this);
  const std::string chest = curdata->奖励类型;
  const bool isChest = curdata->商店类型 == 商店类型::宝箱商店;
  // The ad pays for the good it was played for, even if the card was
  // refilled while the ad ran.
  std::shared_ptr<商店Data> good = curdata;
  // Runs once the ad has succeeded, possibly much later. The chest name and kind are captured by
  // value, so the task is counted for the chest the ad was played for.
  auto success = [self, chest, isChest, good] {
    if (!self) return;
    self->curdata = good;
    self->视频成功开启();
    if (isChest) 宝箱任务(chest);
    self->更新广告按钮();
  };
  startup::广告Help::Instance().播放广告(purpose, success, nullptr, 广告时效::每日);
}

// Grants what an ad has paid for and reports it by shop kind. It takes no currency. The scope
// opened here also covers the chest experience, so that is stored together with the reward.
void Comp宝箱::视频成功开启() {
  if (!curdata) return;
  const 商店Data d = *curdata;
  M1::存档合并 whole;
  switch (d.商店类型) {
    case 商店类型::武器商店:
      // Checked again, because the weapon may have been obtained while the ad ran.
      if (武器已拥有或缺失()) return;
      开启宝箱();
      return;
    case 商店类型::每日商店: {
      if (d.奖励类型 == "钻石") 打点(龙打点::商店_每日商店钻石广告次数);
      else if (d.奖励类型 == "广告券") 打点(龙打点::商店_每日商店广告券广告次数);
      // Read before 开启宝箱, which counts the purchase and so raises the amount for the next one.
      // With base 100, step 20 and two purchases made, this is 140; read afterwards it would be
      // 160.
      const int count = Get数量();
      const int jade = 灵玉();
      开启宝箱();
      if (d.货架位置 == 1) 上报(2, 原因::shop_ad_jade, count, jade, jade + count);
      return;
    }
    case 商店类型::宝箱商店: {
      std::shared_ptr<商店宝箱Data> level = 宝箱等级行(d.奖励类型);
      if (!level) return;
      // The experience rises before the chest is opened, and 开启宝箱 looks up its rows with the new
      // value. An opening that reaches the next level already draws from that level.
      User::Instance().exp2 += level->广告购买经验;
      if (d.奖励类型 == 商店宝箱数据::低级宝箱) 打点(龙打点::商店_普通宝箱广告次数);
      else if (d.奖励类型 == 商店宝箱数据::高级宝箱) 打点(龙打点::商店_高级宝箱广告次数);
      开启宝箱();
      return;
    }
    case 商店类型::金币商店: {
      if (d.奖励类型 == "金币") 打点(龙打点::商店_金币广告次数);
      const int count = Get数量();
      const int gold = 金币();
      开启宝箱();
      上报(1, 原因::shop_ad_coin, count, gold, gold + count);
      return;
    }
  }
}

// Pays with the good's currency and grants it. Weapons and shard goods go through a confirmation,
// where the rest happens in a callback; other goods are paid for at once. Stock, ownership and the
// existence of chest rows are checked before any spending.
void Comp宝箱::金币开启宝箱() {
  if (!curdata) return;
  const 商店Data d = *curdata;
  UserHelp& help = UserHelp::Instance();
  const int C = Get价格();
  if (已售完()) {
    eng::Log::Info("商品已售完: " + std::to_string(d.Id));
    return;
  }
  if (d.商店类型 == 商店类型::武器商店 && 武器已拥有或缺失()) return;
  if (d.商店类型 == 商店类型::宝箱商店) {
    const 商店宝箱数据* t = 商店宝箱数据::Instance();
    if (!t || !t->Get奖励数据(d.奖励类型, User::Instance().exp2)) return;
  }
  eng::Ref<Comp宝箱> self(this);
  const bool confirm = d.商店类型 == 商店类型::武器商店 || 含碎片(d.奖励类型);
  if (confirm) {
    // The dialog spends on confirm; what follows runs only then.
    auto paid = [self, d, C] {
      if (!self) return;
      if (self->已售完()) return;
      M1::存档合并 whole;
      // The currency is already spent at this point, so the earlier balance is found by adding the
      // price: 420 left after paying 80 is reported as 500 to 420.
      const int after = UserHelp::Instance().Get货币(d.货币);
      const int total = 碎片总数();
      self->开启宝箱();
      if (d.商店类型 == 商店类型::每日商店) {
        if (d.货币 == 货币枚举::灵玉) {
          上报(2, 原因::shop_buy_fragment, C, after + C, after);
          上报(4, 原因::jade_buy, d.奖励数量, total, total + d.奖励数量);
        } else if (C >= 1) {
          上报(4, 原因::coin_buy, d.奖励数量, total, total + d.奖励数量);
        }
      }
    };
    help.消耗货币并执行(d.货币, C, d, paid);
    return;
  }
  const int B = help.Get货币(d.货币);
  // Nothing to pay with: the spending service would only repeat the shortage.
  if (B < 1) return;
  const int gold = 金币();
  const int count = Get数量();
  bool spent = false;
  {
    M1::存档合并 whole;
    // A refused payment leaves before the task, the experience and the grant, so nothing else
    // changes.
    if (!help.消耗货币(d.货币, C)) return;
    spent = true;
    if (d.商店类型 == 商店类型::宝箱商店) {
      // The experience for a paid chest comes from the level row before the rise, and is added
      // before 开启宝箱 so that the draw uses the new total.
      宝箱任务(d.奖励类型);
      if (std::shared_ptr<商店宝箱Data> level = 宝箱等级行(d.奖励类型)) User::Instance().exp2 += level->购买获得经验;
    }
    开启宝箱();
  }
  if (!spent) return;
  switch (d.商店类型) {
    case 商店类型::宝箱商店:
      // B was read before the payment, so B and B - C are the balances on either side of it.
      上报(2, d.奖励类型 == 商店宝箱数据::高级宝箱 ? 原因::shop_buy_purple_chest : 原因::shop_buy_blue_chest, C, B, B - C);
      break;
    case 商店类型::金币商店:
      上报(1, 原因::Jade_Redeem, count, gold, gold + count);
      break;
    case 商店类型::每日商店:
      if (d.货币 == 货币枚举::灵玉) {
        const int total = 碎片总数();
        上报(2, 原因::shop_buy_fragment, C, B, B - C);
        上报(4, 原因::jade_buy, d.奖励数量, total, total + d.奖励数量);
      } else if (C >= 1) {
        const int total = 碎片总数();
        上报(4, 原因::coin_buy, d.奖励数量, total, total + d.奖励数量);
      }
      break;
    default:
      break;
  }
}

// ---- Granting --------------------------------------------------------------------

void Comp宝箱::开启宝箱() {
  // Grants the current good, with no charge and no limit check; callers must have done both. The
  // scope nests inside the caller's, so everything written here is stored along with the payment.
  if (!curdata) return;
  const 商店Data d = *curdata;
  UserHelp& help = UserHelp::Instance();
  奖励Help* rewards = 奖励Help::Instance();
  M1::存档合并 whole;
  switch (d.商店类型) {
    case 商店类型::武器商店:
      if (const 武器单独Data* w = d.武器商店武器Id(); w && rewards) rewards->指定奖励武器(*w);
      break;
    case 商店类型::宝箱商店: {
      const 商店宝箱数据* t = 商店宝箱数据::Instance();
      std::optional<std::vector<奖励配置::行>> rows =
          t ? t->Get奖励数据(d.奖励类型, User::Instance().exp2) : std::nullopt;
      if (!rows) return;
      // What a chest yields is drawn, so the shards gained are measured as the difference of two
      // totals. A chest that gave none is not reported.
      const int before = 碎片总数();
      if (rewards) 打开奖励弹窗(rewards->getreward(*rows, 1.f, true, true, false));
      const int after = 碎片总数();
      if (after > before)
        上报(4, d.奖励类型 == 商店宝箱数据::低级宝箱 ? 原因::open_blue_chest : 原因::open_purple_chest, after - before,
             before, after);
      break;
    }
    case 商店类型::每日商店:
    case 商店类型::金币商店: {
      奖励配置::行 row = 商店配置::Get每日奖励数据(d, d.指定武器);
      if (rewards && row) 打开奖励弹窗(rewards->getreward({row}, 1.f, true, true, false));
      if (含碎片(d.奖励类型)) Task数据::Instance().添加每日任务进度("购买{0}次武器碎片", 1);
      else if (d.奖励类型 == "金币") Task数据::Instance().添加每日任务进度("购买{0}次金币", 1);
      else if (d.奖励类型 == "钻石") Task数据::Instance().添加每日任务进度("购买{0}次钻石", 1);
      // Counted before the callback below, so a shop that refills its cards there already sees
      // this purchase in the stock, the amount and the buttons.
      help.当日保存限次(商店配置::购买次数Key(d));
      if (d.奖励类型 == 商店配置::广告券) help.当日保存限次(商店配置::每日一次广告券);
      break;
    }
  }
  if (购买成功call) {
    // The callback may rebuild this card (the shop refills its section).
    std::function<void()> call = 购买成功call;
    // The local copy keeps the function alive while it runs, since a SetUp inside it assigns a new
    // one to the member.
    call();
  }
  Task数据::Instance().及时保存数据(true);
  User::Instance().及时保存数据(true);
}

// ---- Other buttons ------------------------------------------------------------------

void Comp宝箱::查看武器详情() {
  // Set when SetUp fills a weapon good; without a weapon the press does nothing.
  if (!cur武器商品) return;
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  // Seat -1: the weapon is looked at, not carried into a slot.
  if (武器升级* w = mgr ? mgr->OpenWindow<武器升级>() : nullptr) w->SetUp(cur武器商品->武器ID, -1);
}

void Comp宝箱::隔天触发() {
  // Copies: SetUp replaces both.
  const std::shared_ptr<商店Data> good = curdata;
  const std::function<void()> call = 购买成功call;
  SetUp(good, call);
  SetUp(good, call);
}

void Comp宝箱::Test() {
  const std::shared_ptr<商店Data> good = curdata;
  SetUp(good, 购买成功call);
}

// Pulses the card between full size and 1.1. One pass takes 0.5 seconds up and 0.5 down, so three
// loops last 3 seconds. The scale is set to 1 first, because an interrupted pulse may have left
// another value, and again on completion.
eng::Sequence Comp宝箱::按钮呼吸3次() {
  eng::Transform& t = gameObject()->transform();
  t.set_localScale({1, 1});
  eng::Sequence s = eng::Tweens::Sequence();
  s.Append(eng::DOScale(t, 1.1f, 0.5f)).Append(eng::DOScale(t, 1.f, 0.5f)).SetLoops(3, eng::LoopType::Yoyo);
  eng::Ref<eng::GameObject> g(gameObject());
  s.OnComplete([g] {
    if (g) g->transform().set_localScale({1, 1});
  });
  // Ties the sequence to the card's object, so it does not go on animating a destroyed transform.
  s.SetLink(gameObject());
  return s;
}
