/*
 * Fills the window for one piece of equipment and carries out its upgrade. SetUp装备 stores the
 * piece's row, the row of its present level and the row one level up; the buttons then work from
 * these stored rows, so it has to run first. 下一级装备 compares price and holdings and shows either
 * the active or the grey upgrade button, and both lead to 提示不足. That method answers a shortage or
 * goes on to 装备提升等级, which checks again, pays and raises in one merged save, then calls SetUp装备
 * with the reached level.
 */
#include "progression/upgrades/装备升级.h"

#include <algorithm>
#include <string>

#include "config/equipment_tables/装备套装配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/buttons/GameButton.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/Comp武器技能名称.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/widgets/Comp切换状态.h"
#include "ui/widgets/数字格式.h"
#include "ui/widgets/界面填写.h"
#include "ui/widgets/进度条.h"
#include "ui/widgets/光效资源.h"

ENG_REGISTER_COMPONENT(装备升级)

namespace {

using ZanvLocalization::本地化组件txt;

using namespace 界面填写;

// The money a level row asks: gold when it asks gold, else jade, else none.
std::pair<货币枚举, int> 所需货币(const 装备养成Data& d) {
  // Gold wins when a row asks both: 500 gold and 20 jade give {金币, 500}, and the jade is not
  // charged. With neither, the currency is a filler and the amount 0 tells callers to skip the
  // money.
  if (d.所需金币 > 0) return {货币枚举::金币, d.所需金币};
  if (d.所需钻石 > 0) return {货币枚举::灵玉, d.所需钻石};
  return {货币枚举::金币, 0};
}

// These kinds are written as plain numbers; other kinds hold a fraction that is written as a
// percentage, so 0.125 reads 12.5%. A new flat kind has to be added here.
bool 平数(装备加成类型 t) {
  return t == 装备加成类型::基础攻击 || t == 装备加成类型::全属性抗性 || t == 装备加成类型::全属性攻击;
}

// May be null, and callers have to test for that.
装备界面* 角色界面() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm ? wm->getWindow<装备界面>("装备界面") : nullptr;
}

}  // namespace

// The runtime rows and flags are not copied. A copy starts without a piece, and its upgrade calls
// return early until SetUp装备 has run on it.
装备升级::装备升级(const 装备升级& o)
    : BaseWindow(o),
      激活的套装效果(eng::CopyRefs(o.激活的套装效果, o)),
      未激活的套装效果(eng::CopyRefs(o.未激活的套装效果, o)),
      金钱足够(o.金钱足够),
      金钱不够(o.金钱不够) {}

eng::GameObject* 装备升级::部件(const std::string& name) const { return gameObject()->FindDeep(name); }

std::string 装备升级::加成文字(装备加成类型 t, float v) { return 格式化数字(v, 平数(t) ? "" : "0.0%"); }

void 装备升级::Awake() {
  // The listeners hold a reference that is tested before the call, so a press arriving after the
  // window is gone does nothing.
  eng::Ref<装备升级> self(this);
  auto wire = [&](const char* name, void (装备升级::*fn)()) {
    if (auto* b = 组件<M0::GameButton>(部件(name)))
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire("升级按钮", &装备升级::提示不足);
  // The grey button stays wired so that a press on it still gets the shortage's answer.
  wire("升级灰色", &装备升级::提示不足);
  wire("使用按钮", &装备升级::使用改武器OnClick);
  wire("丢弃按钮", &装备升级::移除改武器OnClick);
  wire("关闭", &装备升级::CloseWindow);
}

void 装备升级::CloseWindow() {
  引导配置* guide = 引导配置::Instance();
  // Read once before closing, so the second finger is switched on exactly when the first was
  // switched off.
  const bool on = guide && guide->检测是否开启新功能引导();
  if (on) guide->设置弱引导手指(弱引导手指::角色穿上装备弱引导手指, false);
  BaseWindow::CloseWindow();
  gameObject()->SetActive(false);
  if (on) guide->设置弱引导手指(弱引导手指::角色装备弱引导手指, true);
}

// With either row missing the window keeps its earlier contents. The rows are taken by value
// because 装备提升等级 passes 提升后 itself, which is cleared further down while 养成 is still in use.
void 装备升级::SetUp装备(装备配置::行 data, 装备养成配置::行 养成, bool 中) {
  if (!data || !养成) return;
  装备中 = 中;
  curData装备 = data;
  // Despite its name, this is the row of the level the piece has now. Its costs are the price of
  // leaving that level; the row one level up goes into 提升后.
  nextData装备 = 养成;
  文字(部件("装备武器名字"), data->名字);
  if (auto* img = 组件<eng::Image>(部件("icon")); img && data->icon) img->set_sprite(data->icon);
  if (auto* bg = 组件<eng::Image>(部件("背景")))
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备背景(养成->Get品质())) bg->set_sprite(s);

  const 装备养成配置* growth = 装备养成配置::Instance();
  const auto rows = growth ? growth->Get装备培养数据(data->养成) : std::vector<装备养成配置::行>{};
  std::vector<const 装备养成Data*> perks;
  for (const auto& r : rows)
    if (r->解锁词条 > 0) perks.push_back(r.get());
  if (eng::GameObject* list = 部件("listComp")) {
    size_t i = 0;
    // Lines take the perks in table order, and a child without the component does not use up a
    // perk. With three perks and five lines, the last two get null and level 0.
    for (const auto& child : list->children())
      if (auto* line = child->GetComponent<Comp武器技能名称>()) {
        line->SetUp装备(i < perks.size() ? perks[i] : nullptr, data.get(), i < perks.size() ? 养成->level : 0);
        ++i;
      }
  }
  // Cleared first, so at the top level it stays null, which is how 下一级装备 and 装备提升等级 recognise the
  // cap. The match is by level number: a piece at 5 looks for 6.
  提升后 = nullptr;
  for (const auto& r : rows)
    if (r->level == 养成->level + 1) 提升后 = r;
  if (auto* marks = 组件<Comp品质勾玉>(部件("勾玉"))) marks->SetUp(养成->等级, 养成->星级, growth ? growth->Max等级(data->养成) : 0);
  文字(部件("等级"), "{0}级", {std::to_string(养成->level)}, false);
  下一级装备(*养成, 提升后.get());
  // The cap is the level of the last row, so this text relies on the table ending with the highest
  // level.
  文字(部件("等级提升上限"), "等级上线({0}/{1})",
       {std::to_string(养成->level), std::to_string(rows.empty() ? 0 : rows.back()->level)}, false);
  装备加成类型Init(*养成);
  文字(部件("属性"), cfg::EnumText(data->属性));
  文字(部件("类型"), data->套装);
  套装效果(data->Id);
}

void 装备升级::装备加成类型Init(const 装备养成Data& row) {
  文字(部件("装备加成类型"), cfg::EnumText(row.加成类型));
  if (auto* img = 组件<eng::Image>(部件("装备加成图标")))
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备加成图标(row.加成类型)) img->set_sprite(s);
  显示(部件("攻击力jj"), true);
  数字(部件("攻击力"), 加成文字(row.加成类型, row.加成数值));
}

// d1 is the present level and supplies the price and the copies needed; d2 supplies the gain, and
// null means there is nothing left to upgrade to.
void 装备升级::下一级装备(const 装备养成Data& d1, const 装备养成Data* d2) {
  auto* bar = 组件<进度条>(部件("碎片进度"));
  auto* barText = 组件<eng::Text>(部件("碎片进度数值"));
  auto* switcher = 组件<Comp切换状态>(部件("进度条状态切换"));
  if (!d2) {
    显示(部件("总jj"), false);
    显示(部件("攻击力Addvalue"), false);
    显示(部件("升级灰色"), true);
    显示(部件("升级按钮"), false);
    显示(部件("购买按钮Obj"), false);
    显示(部件("升级图标"), false);
    显示(部件("不升图标"), false);
    if (bar) bar->Set进度(0, 0);
    if (barText) barText->set_text("");
    进度条状态.clear();
    return;
  }
  显示(部件("购买按钮Obj"), true);
  // A level that does not raise the bonus shows no gain. For a percentage kind, going from 0.10 to
  // 0.125 is written as +2.5%.
  const bool gain = d2->加成数值 > d1.加成数值;
  显示(部件("总jj"), gain);
  显示(部件("攻击力Addvalue"), gain);
  if (gain) 数字(部件("攻击力Addvalue"), "+" + 加成文字(d1.加成类型, d2->加成数值 - d1.加成数值));
  const auto [currency, amount] = 所需货币(d1);
  显示(部件("需要金币"), d1.所需金币 > 0);
  // Follows the same gold-first order as 所需货币, so the icon matches the currency that is charged.
  显示(部件("需要钻石"), d1.所需金币 <= 0 && d1.所需钻石 > 0);
  显示(部件("需要碎片"), d1.所需碎片 > 0);
  显示(部件("需要多少碎片"), d1.所需碎片 > 0);
  UserHelp& help = UserHelp::Instance();
  // Stays true when the level asks no money, which leaves the copies to decide alone.
  bool moneyOk = true;
  eng::GameObject* price = 部件("需要多少钱");
  显示(price, amount > 0);
  if (amount > 0) {
    moneyOk = help.Get货币(currency) >= amount;
    数字(price, 格式化数字(amount, "0.00"));
    颜色(price, moneyOk ? 金钱足够 : 金钱不够);
  }
  // Copies are counted for this level, with the same arguments that the checks and the spend use
  // later; a different count here would offer an upgrade that then fails.
  const int held = curData装备 ? help.Get拥有装备数量(curData装备->Id, d1.level, 装备中) : 0;
  const bool copiesOk = held >= d1.所需碎片;
  eng::GameObject* need = 部件("需要多少碎片");
  数字(need, std::to_string(d1.所需碎片));
  颜色(need, copiesOk ? 金钱足够 : 金钱不够);
  const bool e = moneyOk && copiesOk;
  显示(部件("升级按钮"), e);
  显示(部件("升级图标"), e);
  显示(部件("升级灰色"), !e);
  显示(部件("不升图标"), !e);
  if (bar) bar->Set进度(held, d1.所需碎片);
  if (barText) barText->set_text(std::to_string(held) + "/" + std::to_string(d1.所需碎片));
  // Follows the copies alone, while the buttons need the money too. With 5 of 5 copies but too
  // little money the bar shows "升级" beside the grey button; with 3 of 5 it shows "无".
  进度条状态 = copiesOk ? "升级" : "无";
  if (switcher) switcher->SetUp("升级图标", 进度条状态);
}

void 装备升级::套装效果(int id) {
  const 装备套装配置* sets = 装备套装配置::Instance();
  const 武器词条配置* perks = 武器词条配置::Instance();
  const auto mine = sets ? sets->Get某装备套装效果(id) : std::vector<int>{};
  const auto reached = sets ? sets->Get已触发套装效果() : std::vector<int>{};
  // The text's parent is switched, so whatever else sits under it appears and disappears with the
  // text.
  auto parent = [](本地化组件txt* t) { return t ? t->gameObject()->parent() : nullptr; };
  size_t k = 0;
  for (int perk : mine) {
    // The two lists are parallel, one slot in each per perk, so the shorter one sets the limit.
    if (k >= 激活的套装效果.size() || k >= 未激活的套装效果.size()) break;
    本地化组件txt* on = 激活的套装效果[k].Get(this);
    本地化组件txt* off = 未激活的套装效果[k].Get(this);
    const bool active = std::find(reached.begin(), reached.end(), perk) != reached.end();
    显示(parent(on), active);
    显示(parent(off), !active);
    const 武器词条Data* row = perks ? perks->GetOne词条(perk) : nullptr;
    if (!row) {
      eng::Log::Error("无此词条==" + std::to_string(id));
      continue;
    }
    const 多语言文本 t = row->Get详情多语言();
    for (本地化组件txt* line : {on, off})
      if (line) 文字(line->gameObject(), t.first, t.second);
    // Advances only when a perk had a row. If the second of three has none, the third takes slot
    // 1, and the loops below hide everything from slot 2 on, including a slot switched on for a
    // perk without a row.
    ++k;
  }
  for (size_t i = k; i < 激活的套装效果.size(); ++i) 显示(parent(激活的套装效果[i].Get(this)), false);
  for (size_t i = k; i < 未激活的套装效果.size(); ++i) 显示(parent(未激活的套装效果[i].Get(this)), false);
}

void 装备升级::使用或下架(bool b, bool 解锁) {
  // Kept because 使用改武器OnClick looks up the card by this state. A piece that is not unlocked gets
  // neither button.
  cur已装备 = b;
  显示(部件("使用按钮"), 解锁 && !b);
  显示(部件("丢弃按钮"), 解锁 && b);
}

void 装备升级::使用改武器OnClick() {
  装备界面* screen = 角色界面();
  Comp装备* card = screen ? screen->GetComp(curData装备.get(), nextData装备.get(), cur已装备) : nullptr;
  if (!card) return;
  // The card does the equipping or unequipping, which is why both buttons can share this method.
  // cur已装备 is not updated here; the window closes instead.
  card->装备Or卸载();
  CloseWindow();
}

void 装备升级::移除改武器OnClick() { 使用改武器OnClick(); }

// Copies are looked at before money, so when both are short the press is answered for the copies
// alone.
void 装备升级::提示不足() {
  if (!curData装备 || !nextData装备) return;
  const 装备养成Data& d = *nextData装备;
  UserHelp& help = UserHelp::Instance();
  if (help.Get拥有装备数量(curData装备->Id, d.level, 装备中) < d.所需碎片) {
    // The spend fails and opens the where-to-get window for the copies.
    help.消耗装备(curData装备->Id, d.level, d.所需碎片, 装备中);
    return;
  }
  const auto [currency, amount] = 所需货币(d);
  if (amount > 0 && help.Get货币(currency) < amount) {
    // Called although the balance is known to be short: the failing spend gives the player the
    // answer.
    help.消耗货币(currency, amount);
    return;
  }
  装备提升等级();
}

bool 装备升级::装备提升等级() {
  if (!curData装备 || !nextData装备 || !提升后) return false;
  UserHelp& help = UserHelp::Instance();
  User& u = User::Instance();
  // A copy, so the costs used for paying and reporting stay the same whatever the calls below do
  // to the stored row.
  const 装备养成Data d = *nextData装备;
  const int id = curData装备->Id;
  // Everything is checked before anything is spent: the piece is still
  // owned at this level, the money and the copies are there.
  const bool owned = std::any_of(u.equip2.begin(), u.equip2.end(), [&](const auto& e) {
    return e.t1 == id && e.t2 == d.level;
  });
  if (!owned) return false;
  const auto [currency, amount] = 所需货币(d);
  const int balance = help.Get货币(currency);
  if (amount > 0 && balance < amount) return false;
  if (help.Get拥有装备数量(id, d.level, 装备中) < d.所需碎片) return false;

  auto& power = eng::Seam<战斗力变化接口>::Get();
  // The power has to be noted before the level changes; 比较战斗力 below compares against it.
  if (装备中) power.记下战斗力();
  {
    // Money, copies, the level and the task count reach storage in one
    // write: a kill at any moment keeps all of it or none.
    M1::存档合并 whole;
    if (amount > 0) u.消耗货币(static_cast<int>(currency), amount);
    help.消耗装备(id, d.level, d.所需碎片, 装备中);
    help.装备等级提升1(id, d.level, 装备中, 1);
    u.及时保存数据(true);
  }
  startup::GameApp* app = startup::GameApp::Instance();
  // Only gold is reported here. A price of 300 from 1000 is reported as -300, 1000 before and 700
  // after.
  if (app && amount > 0 && currency == 货币枚举::金币)
    app->自定义资源变化(1, startup::资源变化原因::equipment_upgrade, help.Get货币(currency) - balance, balance,
                        help.Get货币(currency));
  if (eng::GameObject* fx = 部件("升级光效"))
    if (auto* loader = fx->GetComponent<AssetBundle隐藏动效慢慢加载>())
      播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(loader), "animation").Forget();
  if (音效管理器* a = 音效管理器::Instance()) a->PlayAudio("升级");
  if (装备界面* screen = 角色界面()) screen->Setup(false, false);
  if (装备中) power.比较战斗力();
  if (app) {
    app->自定义升级打点(2, id, d.所需碎片, 装备中 ? 1 : -1);
    // Counted after the spend, so the earlier total is worked out backwards: 5 spent with 20 left
    // gives -5, 25 and 20.
    const int total = help.一共多少装备碎片();
    app->自定义资源变化(5, startup::资源变化原因::equipment_upgrade, -d.所需碎片, total + d.所需碎片, total);
  }
  if (提升后) {
    // Makes the reached level the present one and looks up the one after it: after going from 5 to
    // 6, 提升后 becomes row 7, so the next press continues from there.
    SetUp装备(curData装备, 提升后, 装备中);
  } else {
    CloseWindow();
  }
  return true;
}
