/*
 * Shows one weapon in a detail window and lets the player upgrade it, equip it, remove it or jump
 * to where it is unlocked. SetUp stores the shown weapon, its seat and its current level row, and
 * the button handlers work from that stored state, so SetUp has to run before they can do
 * anything. An upgrade checks, spends, saves and then calls SetUp again to show the new level.
 * Effects and icons that load slowly run as coroutines, which check after waiting that the window
 * still exists and, for the red glow and the treasure badge, that the weapon shown still calls for
 * them.
 */
#include "progression/upgrades/武器升级.h"

#include <algorithm>
#include <string>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/localization/本地化组件txt.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "core/window_manager/窗口入口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/neighbours/上阵武器界面接口.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/Comp武器技能名称.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/widgets/Comp切换状态.h"
#include "ui/widgets/光效资源.h"
#include "ui/widgets/数字格式.h"
#include "ui/widgets/界面填写.h"
#include "ui/widgets/进度条.h"

ENG_REGISTER_COMPONENT(武器升级)

namespace {

using ZanvLocalization::本地化组件txt;

using namespace 界面填写;

const eng::Sprite* 图标(const std::string& name) {
  const Icon数据* icons = Icon数据::Instance();
  const auto key = cfg::ParseEnum<Icon枚举>(name);
  return icons && key ? icons->GetIcon(*key) : nullptr;
}

bool 已上阵(int 武器ID) {
  const auto& L = User::Instance().L;
  return std::find(L.begin(), L.end(), 武器ID) != L.end();
}

// The weapon's level rows in table order.
std::vector<武器配置::行> 等级行(int 武器ID) {
  std::vector<武器配置::行> out;
  if (const 武器配置* t = 武器配置::Instance())
    for (const auto& r : t->GetData())
      if (r->武器ID == 武器ID) out.push_back(r);
  return out;
}

// The money a level row asks: gold when it asks gold, else jade, else none.
std::pair<货币枚举, int> 所需货币(const 武器Data& d) {
  if (d.所需金钱 > 0) return {货币枚举::金币, d.所需金钱};
  if (d.所需钻石 > 0) return {货币枚举::灵玉, d.所需钻石};
  return {货币枚举::金币, 0};
}

std::string 金额(int n) { return 格式化数字(n, ""); }


// The level of that key; none (quietly) when the table has no such row.
const 关卡Data* 关卡(int 关卡序号) {
  if (const 关卡配置* t = 关卡配置::Instance())
    for (const auto& r : t->GetData())
      if (r->关卡序号 == 关卡序号) return r.get();
  return nullptr;
}

// A window of a later layer, opened by name when its template ships.
BaseWindow* 打开窗口(const std::string& name) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (!wm || !eng::Resources::Exists("templates/Window/" + name + ".json")) return nullptr;
  BaseWindow* w = wm->GetWindow(name);
  if (w) w->OpenWindow();
  return w;
}

}  // namespace

// Parts are found by object name, so the names used here and those in the window's template have
// to match.
eng::GameObject* 武器升级::部件(const std::string& name) const { return gameObject()->FindDeep(name); }

void 武器升级::Awake() {
  // The listeners hold a Ref instead of a bare this, so a click that arrives after the window is
  // destroyed does nothing.
  eng::Ref<武器升级> self(this);
  auto wire = [&](const char* name, void (武器升级::*fn)()) {
    if (auto* b = 组件<M0::GameButton>(部件(name)))
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  // Both upgrade buttons answer alike: the grey one explains what is short.
  wire("升级按钮", &武器升级::提示不足);
  wire("升级灰色", &武器升级::提示不足);
  wire("使用按钮", &武器升级::使用改武器OnClick);
  wire("丢弃按钮", &武器升级::移除改武器OnClick);
  wire("前往解锁按钮", &武器升级::前往解锁);
  wire("关闭", &武器升级::CloseWindow);
}

// Opening a window that is already open returns early and keeps 需要更新, which an upgrade or a
// removal may have set; a real opening clears it.
void 武器升级::OpenWindow() {
  if (isOpen && gameObject()->activeSelf()) return;
  BaseWindow::OpenWindow();
  需要更新 = false;
}

void 武器升级::CloseWindow() {
  BaseWindow::CloseWindow();
  // Closing ends the run of equips that OpPos counts, so the next opening does not inherit a
  // remainder.
  OpPos = 0;
  eng::Seam<上阵武器界面接口>::Get().Clear清理上阵();
}

void 武器升级::SetUp(int 武器ID, int 座位) {
  if (const 武器单独配置* t = 武器单独配置::Instance())
    for (const auto& r : t->GetData())
      if (r->武器ID == 武器ID) {
        SetUp(r, 座位);
        return;
      }
}

// Fills the whole window for a weapon, and runs again after each upgrade. The same objects serve
// weapon after weapon, so optional parts are switched off as well as on. A null row changes
// nothing.
void 武器升级::SetUp(武器单独配置::行 data, int 座位) {
  if (!data) return;
  OpPos = std::min(OpPos, 7);
  文字(部件("武器介绍"), data->极短介绍);
  文字(部件("装备武器名字"), data->显示名称);
  Cur座位 = 座位;
  // This has to be set before 下一级 and 装备加成 are called below, because both read curData and not the
  // argument.
  curData = data;
  const 武器品质枚举 q = data->Get品质().value_or(武器品质枚举::绿色);
  const size_t qi = static_cast<size_t>(q);

  if (auto* img = 组件<eng::Image>(部件("icon"))) {
    if (data->GetIcon.get()) img->set_sprite(data->GetIcon.get());
    eng::Transform& t = img->gameObject()->transform();
    t.set_localScale({data->界面大小, data->界面大小});
    t.set_localRotation(data->界面角度);
    // The offset is applied only when the table gives both x and y.
    if (data->界面偏移.size() >= 2)
      if (auto* r = img->gameObject()->GetComponent<eng::RectTransform>())
        r->set_anchoredPosition({data->界面偏移[0], data->界面偏移[1]});
  }
  // Quality colours: outlines and frames (frames keep their own alpha).
  if (eng::GameObject* outlined = 部件("描边"); outlined && qi < 描边色.size())
    for (const auto& child : outlined->children())
      if (auto* t = child->GetComponent<eng::Text>()) {
        t->outline = true;
        t->outlineColor = 描边色[qi];
      }
  if (eng::GameObject* frames = 部件("变色框"); frames && qi < 变框色.size())
    for (auto* img : frames->GetComponentsInChildren<eng::Image>(true)) {
      eng::Color c = 变框色[qi];
      c.a = img->color().a;
      img->set_color(c);
    }
  eng::Image* bg = 组件<eng::Image>(部件("背景"));
  if (const Icon数据* icons = Icon数据::Instance(); bg && icons)
    if (const eng::Sprite* s = icons->Get装备背景(q)) bg->set_sprite(s);
  显示(部件("扫光"), q == 武器品质枚举::金色 || q == 武器品质枚举::红色);
  // A red weapon replaces the background image with a glow. If the glow's asset is not there yet,
  // loading starts and the gold background stands in meanwhile; other qualities hide the glow and
  // enable the background again.
  if (q == 武器品质枚举::红色) {
    auto* glow = 组件<AssetBundle隐藏动效慢慢加载>(部件("加载红色"));
    if (glow && glow->有资源) {
      显示(部件("加载红色"), true);
      if (bg) bg->set_enabled(false);
    } else {
      慢慢加载红色光效();
    }
  } else {
    显示(部件("加载红色"), false);
    if (bg) bg->set_enabled(true);
  }

  // Perk lines: the level rows that unlock a perk, in table order.
  const auto rows = 等级行(data->武器ID);
  std::vector<const 武器Data*> perks;
  for (const auto& r : rows)
    if (r->解锁词条 > 0) perks.push_back(r.get());
  if (eng::GameObject* list = 部件("listComp")) {
    size_t i = 0;
    for (const auto& child : list->children())
      if (auto* line = child->GetComponent<Comp武器技能名称>()) {
        // Lines past the last perk get a null row and turn invisible, so no perk of the weapon
        // shown before remains. With three perks and five lines, the last two disappear.
        line->SetUp(i < perks.size() ? perks[i] : nullptr, *data);
        ++i;
      }
  }

  // The cap is the level of the last row, so it relies on the table listing a weapon's levels in
  // ascending order.
  const int last = rows.empty() ? 0 : rows.back()->等级;
  Comp品质勾玉* marks = 组件<Comp品质勾玉>(部件("勾玉"));
  const 武器配置* table = 武器配置::Instance();
  UserHelp& help = UserHelp::Instance();
  if (help.Get拥有武器(data->武器ID)) {
    const int L = help.Get武器等级(data->武器ID);
    武器配置::行 d1, d2;
    // d1 becomes the row of the level the player has and d2 the row one above it. At level 3 these
    // are rows 3 and 4; at the top level d2 stays null, which 下一级 takes as the maximum.
    for (const auto& r : rows) {
      if (r->等级 == L && !d1) d1 = r;
      if (r->等级 == L + 1 && !d2) d2 = r;
    }
    // Despite its name this holds the current level's row: that row carries the price of the step
    // to the next level, and 缺少 and 提升等级 read it from here.
    nextData = d1;
    if (d1) {
      if (marks) marks->SetUp(d1->突破等级, q);
      文字(部件("等级"), "{0}级", {std::to_string(d1->显示等级)}, false);
      数字(部件("攻击力"), std::to_string(d1->攻击));
      数字(部件("冷却"), 格式化数字(d1->冷却, "0.00") + "s");
      文字(部件("射程"), data->射程);
      下一级(d1.get(), d2.get(), false);
      文字(部件("等级提升上限"), "等级上线({0}/{1})", {std::to_string(d1->等级), std::to_string(last)}, false);
    }
  } else {
    if (marks) marks->SetUp(突破等级::突0, q);
    文字(部件("等级"), "{0}级", {"1"}, false);
    // A weapon the player does not own is previewed with the values of its level 0 row.
    武器配置::行 d1 = table ? table->get武器Data(data->武器ID, 0).first : nullptr;
    nextData = d1;
    if (d1) {
      数字(部件("攻击力"), std::to_string(d1->攻击));
      数字(部件("冷却"), 格式化数字(d1->冷却, "0.00") + "s");
      文字(部件("射程"), data->射程);
      // Passing the same row twice with 不升级 set selects the branch without upgrade buttons, which
      // shows the unlock condition.
      下一级(d1.get(), d1.get(), true);
    }
    文字(部件("等级提升上限"), "等级上线({0}/{1})", {"0", std::to_string(last)}, false);
    if (auto* bar = 组件<进度条>(部件("碎片进度"))) bar->Set进度(0, 0);
  }

  // The element glyph, once level 50 is cleared.
  eng::GameObject* glyph = 部件("五行图片");
  const int element = static_cast<int>(data->属性);
  const eng::Sprite* glyphIcon =
      element >= 1 && element <= 5 ? 图标(std::string(cfg::EnumName(data->属性)) + "字") : nullptr;
  // The glyph needs an element value from 1 to 5, an existing icon and level 50 completed. Its
  // parent object is switched, so the surroundings of the glyph disappear with it.
  const bool showGlyph = glyphIcon && help.完成该关卡(50);
  if (glyph) {
    if (auto* img = glyph->GetComponent<eng::Image>(); img && glyphIcon) img->set_sprite(glyphIcon);
    if (eng::GameObject* parent = glyph->parent()) parent->SetActive(showGlyph);
  }
  文字(部件("类型"), data->套装 == 套装类型::无 ? std::string() : cfg::EnumText(data->套装));
  装备加成();
  const auto treasure = help.武器Get法宝的具体加成(*data);
  if (treasure.first && treasure.second) {
    法宝慢加载(*treasure.second);
  } else {
    显示(部件("法宝加成"), false);
  }
  eng::Log::Info("最终SetUp+" + std::to_string(OpPos));
}

// Lists the perks of the worn equipment that strengthen the shown weapon's set. It first collects
// the matching perks piece by piece, then writes them into the ready-made child slots. The whole
// group is hidden when no worn piece contributes.
void 武器升级::装备加成() {
  eng::GameObject* group = 部件("加成效果");
  eng::GameObject* lines = 部件("加成效果说明");
  const 装备养成配置* growth = 装备养成配置::Instance();
  const 装备配置* items = 装备配置::Instance();
  if (!curData || !growth) {
    显示(group, false);
    return;
  }
  struct 组 {
    int 装备;
    std::vector<武器词条配置::行> 词条;
  };
  std::vector<组> groups;
  for (const auto& e : User::Instance().equip1) {
    // A negative id marks an equipment slot with nothing in it.
    if (e.t1 < 0) continue;
    // The perks are the piece's upgrade line's, up to its level.
    const 装备配置Data* piece = items ? items->Get装备(e.t1) : nullptr;
    if (!piece) continue;
    组 g{e.t1, {}};
    for (const auto& perk : growth->Get装备养成词条(piece->养成, e.t2)) {
      const int kind = static_cast<int>(perk->Get词条类型());
      // The kind test is a range over enum values, so it depends on the declaration order from
      // 类别飞行速度 to 类别cd; a kind inserted between them would be listed too. 参数2 names the set that
      // the perk applies to.
      if (kind >= static_cast<int>(词条类别::类别飞行速度) && kind <= static_cast<int>(词条类别::类别cd) &&
          perk->参数2 == static_cast<int>(curData->套装))
        g.词条.push_back(perk);
    }
    if (!g.词条.empty()) groups.push_back(std::move(g));
  }
  显示(group, !groups.empty());
  if (groups.empty()) return;
  const 装备配置Data* first = items ? items->Get装备(groups.front().装备) : nullptr;
  // The title names only the first contributing piece, even when several pieces add lines.
  文字(部件("加成标题"), "装备{0}加成", {first ? first->名字 : ""});
  std::vector<eng::GameObject*> slots;
  if (lines)
    for (const auto& c : lines->children()) slots.push_back(c.get());
  size_t used = 0;
  for (const auto& g : groups) {
    for (const auto& perk : g.词条) {
      if (used >= slots.size()) {
        eng::Log::Info("准备的词条说明不足");
        break;
      }
      std::string label = perk->词条类型;
      // The prefix is dropped to get the label: 类别cd becomes cd and is then shown as 冷却, while
      // 类别攻击 becomes 攻击.
      if (const auto at = label.find("类别"); at != std::string::npos) label.erase(at, std::string("类别").size());
      std::string value;
      if (label == "cd") {
        label = "冷却";
        // Percent perks are stored in whole percent, so a 参数1 of 15 is passed on as 0.15. Cooldown
        // gets a minus because it shrinks; 攻击 is a flat number and is not divided.
        value = "-" + 格式化数字(perk->参数1 / 100.0, "0.0%");
      } else if (label == "攻击") {
        value = "+" + std::to_string(perk->参数1);
      } else {
        value = "+" + 格式化数字(perk->参数1 / 100.0, "0.0%");
      }
      eng::GameObject* slot = slots[used++];
      slot->SetActive(true);
      auto* t = slot->GetComponent<本地化组件txt>();
      if (t) {
        t->Set词条ID(label + "{0}");
        t->Clear参数();
        t->Add参数(value, false);
        t->刷新();
      }
    }
  }
  // Slots not needed this time are hidden, since they may still hold lines of the previous weapon.
  for (size_t i = used; i < slots.size(); ++i) slots[i]->SetActive(false);
}

// Shows the step from row d1 to row d2: gains, price, fragment bar and which upgrade button is
// visible. 不升级 marks a weapon that is not owned. In both that case and at the top level, the gain,
// price and button parts are hidden and the method returns early.
void 武器升级::下一级(const 武器Data* d1, const 武器Data* d2, bool 不升级) {
  const bool last = !d2 || d2 == d1 || d2->等级 == d1->等级;
  auto* bar = 组件<进度条>(部件("碎片进度"));
  auto* barText = 组件<eng::Text>(部件("碎片进度数值"));
  auto* switcher = 组件<Comp切换状态>(部件("进度条状态切换"));
  auto state = [&](const std::string& s) {
    进度条状态 = s;
    if (switcher) switcher->SetUp("升级图标", s);
  };
  // Reset first, because the early return below would otherwise leave the price of the weapon
  // shown before.
  价格 = 0;
  if (last || 不升级) {
    for (const char* n : {"攻击力jj", "攻击力Addvalue", "冷却jj", "冷却AddValue"}) 显示(部件(n), false);
    显示(部件("升级总按钮"), !不升级);
    for (const char* n : {"升级灰色", "升级按钮", "升级按钮z", "升级图标", "未升级图标"}) 显示(部件(n), false);
    // No next level, no price: the price line stands apart from the buttons.
    for (const char* n : {"需要金币", "需要钻石", "需要碎片", "需要多少钱", "需要多少碎片"}) 显示(部件(n), false);
    const bool owned = curData && UserHelp::Instance().Get拥有武器(curData->武器ID);
    if (owned) {
      显示(部件("解锁情况"), false);
    } else if (curData) {
      const 多语言文本 t = curData->解锁条件多语言();
      文字(部件("解锁情况Text"), t.first, t.second);
      显示(部件("解锁情况"), true);
    }
    const int held = curData ? UserHelp::Instance().Get拥有碎片(curData->武器ID) : 0;
    if (不升级) {
      // The bar of a weapon not owned starts at 0 against the fragments its level 0 row asks, for
      // example 0/10. An owned weapon at the top level shows a full bar and Max instead.
      if (bar) bar->Set进度(0, d1->所需碎片);
      if (barText) barText->set_text("0/" + std::to_string(d1->所需碎片));
      state("无");
    } else {
      if (bar) bar->Set进度(1, 1);
      if (barText) barText->set_text("Max");
      state("升级");
      (void)held;
    }
    return;
  }
  显示(部件("解锁情况"), false);
  显示(部件("升级总按钮"), true);
  显示(部件("升级按钮z"), true);
  const bool attackUp = d2->攻击 > d1->攻击;
  显示(部件("攻击力jj"), attackUp);
  显示(部件("攻击力Addvalue"), attackUp);
  // The gain is the difference between the two rows: attack going from 120 to 150 shows 30.
  if (attackUp) 数字(部件("攻击力Addvalue"), std::to_string(d2->攻击 - d1->攻击));
  const bool faster = d2->冷却 < d1->冷却;
  显示(部件("冷却jj"), faster);
  显示(部件("冷却AddValue"), faster);
  // The difference is negative here and brings its own minus sign: 1.50 down to 1.20 shows -0.30.
  if (faster) 数字(部件("冷却AddValue"), 格式化数字(d2->冷却 - d1->冷却, "0.00"));

  const auto [currency, amount] = 所需货币(*d1);
  价格 = amount;
  价格货币 = currency;
  显示(部件("需要金币"), amount > 0 && currency == 货币枚举::金币);
  显示(部件("需要钻石"), amount > 0 && currency == 货币枚举::灵玉);
  显示(部件("需要碎片"), d1->所需碎片 > 0);
  UserHelp& help = UserHelp::Instance();
  bool moneyOk = true;
  eng::GameObject* price = 部件("需要多少钱");
  显示(price, amount > 0);
  if (amount > 0) {
    // Holding exactly the amount is enough, and the same holds for the fragments below; 提升等级
    // refuses by the same limits, so the button and the upgrade agree.
    moneyOk = help.Get货币(currency) >= amount;
    数字(price, 金额(amount));
    颜色(price, moneyOk ? 金钱足够 : 金钱不够);
  }
  const int held = help.Get拥有碎片(d1->武器ID);
  const bool fragmentsOk = held >= d1->所需碎片;
  eng::GameObject* need = 部件("需要多少碎片");
  显示(need, d1->所需碎片 > 0);
  数字(need, std::to_string(d1->所需碎片));
  颜色(need, fragmentsOk ? 金钱足够 : 金钱不够);
  // Exactly one of the two buttons is visible: the normal one when money and fragments both
  // suffice, else the grey one.
  const bool c = moneyOk && fragmentsOk;
  显示(部件("升级按钮"), c);
  显示(部件("升级图标"), c);
  显示(部件("升级灰色"), !c);
  显示(部件("未升级图标"), !c);
  if (bar) bar->Set进度(held, d1->所需碎片);
  if (barText) barText->set_text(std::to_string(held) + "/" + std::to_string(d1->所需碎片));
  // The bar's state follows the fragments alone, so it can read 升级 while the grey button shows
  // because money is short.
  state(fragmentsOk ? "升级" : "无");
}

// b picks the use button and its opposite the remove button. Neither appears while the weapon is
// locked, nor for the hero's own weapon, which 移除改武器OnClick also refuses to remove.
void 武器升级::使用或下架(bool b, bool 解锁) {
  const bool hero = curData && 是主角武器(curData->武器ID);
  显示(部件("使用按钮"), b && 解锁 && !hero);
  显示(部件("丢弃按钮"), 解锁 && !b && !hero);
}

void 武器升级::不要其他按钮() {
  显示(部件("使用按钮"), false);
  显示(部件("丢弃按钮"), false);
}

// Returns true when something is short or the upgrade was refused, and false when the upgrade was
// carried out: with enough of everything this goes on to perform it, whatever 提示 says. Fragments
// are tested before money, so a player short of both is told about the fragments first.
bool 武器升级::缺少(bool 提示) {
  if (!curData || !nextData) return true;
  UserHelp& help = UserHelp::Instance();
  const 武器Data& d = *nextData;
  if (help.Get拥有碎片(d.武器ID) < d.所需碎片) {
    // The spend fails and opens the where-to-get window for the fragments.
    if (提示) help.消耗碎片(d.武器ID, d.所需碎片);
    return true;
  }
  const auto [currency, amount] = 所需货币(d);
  if (amount > 0 && help.Get货币(currency) < amount) {
    if (提示) help.消耗货币(currency, amount);
    return true;
  }
  return !提升等级();
}

void 武器升级::提示不足() { 缺少(true); }

bool 武器升级::提示不足不提示() { return 缺少(false); }

// Performs one upgrade, or returns false with nothing spent. After the checks the order is: note
// the battle power, spend and save, refresh the screens, compare the power, report.
bool 武器升级::提升等级() {
  if (!curData || !nextData) return false;
  UserHelp& help = UserHelp::Instance();
  User& u = User::Instance();
  // A copy is taken because SetUp further down points nextData at the new level's row, while the
  // reports at the end still need the costs that were paid.
  const 武器Data d = *nextData;
  // The stored level has to equal the row's level; if the weapon was upgraded elsewhere since
  // SetUp, the price held here belongs to another level and the upgrade is refused.
  const int id = curData->武器ID;
  // Everything is checked before anything is spent.
  if (!help.Get拥有武器(id) || help.Get武器等级(id) != d.等级) return false;
  const 武器配置* table = 武器配置::Instance();
  const auto [cur, next] = table ? table->get武器Data(id, d.等级) : std::pair<武器配置::行, 武器配置::行>{};
  if (!next || next == cur) return false;
  const auto [currency, amount] = 所需货币(d);
  // Read before the spend, since the resource report needs the balance from before it.
  const int balance = help.Get货币(currency);
  if (amount > 0 && balance < amount) return false;
  if (help.Get拥有碎片(id) < d.所需碎片) return false;

  const bool deployed = 已上阵(id);
  auto& power = eng::Seam<战斗力变化接口>::Get();
  // Power is noted before the level changes and compared after the refresh; for a weapon that is
  // not deployed both calls are skipped.
  if (deployed) power.记下战斗力();
  {
    // Money, fragments, the level and the task count reach storage in one
    // write: a kill at any moment keeps all of it or none.
    M1::存档合并 whole;
    // All writes of the upgrade belong inside this block, while whole is alive; one moved below
    // the closing brace would be stored apart from the others.
    if (amount > 0) u.消耗货币(static_cast<int>(currency), amount);
    help.消耗碎片(id, d.所需碎片);
    Task数据::Instance().添加每日任务进度("升级武器{0}次", 1);
    help.武器升级(id);
    u.及时保存数据(true);
  }
  startup::GameApp* app = startup::GameApp::Instance();
  if (amount > 0 && app)
    app->自定义资源变化(currency == 货币枚举::金币 ? 1 : 2, startup::资源变化原因::weapon_upgrade, -amount, balance,
                        help.Get货币(currency));

  播放升级光效();
  if (音效管理器* audio = 音效管理器::Instance()) audio->PlayAudio("升级");
  // This also moves nextData to the new level, so that another click pays the next price and
  // passes the level check above.
  SetUp(curData, Cur座位);
  eng::Seam<上阵武器界面接口>::Get().更新界面();
  需要更新 = true;
  if (deployed) power.比较战斗力();
  if (app) {
    app->自定义升级打点(1, id, d.所需碎片, deployed ? 1 : -1);
    // The total is read after the spend, and the spent amount is added back to get the earlier
    // one: 80 left after spending 20 is reported as 100 to 80.
    const int total = help.一共多少武器碎片();
    app->自定义资源变化(4, startup::资源变化原因::weapon_upgrade, -d.所需碎片, total + d.所需碎片, total);
  }
  return true;
}

void 武器升级::慢慢加载红色光效() {
  显示(部件("加载红色"), false);
  if (auto* bg = 组件<eng::Image>(部件("背景"))) {
    bg->set_enabled(true);
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备背景(武器品质枚举::金色)) bg->set_sprite(s);
  }
  // One load at a time: showing several red weapons in a row while the glow loads does not start a
  // second one.
  if (红色加载中) return;
  红色加载中 = true;
  红色光效过程(eng::Ref<武器升级>(this)).Forget();
}

eng::Task<> 武器升级::红色光效过程(eng::Ref<武器升级> self) {
  auto* glow = 组件<AssetBundle隐藏动效慢慢加载>(self->部件("加载红色"));
  if (!glow) {
    self->红色加载中 = false;
    co_return;
  }
  eng::Task<bool> load = 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(glow));
  const bool loaded = co_await load;
  // The window may have been destroyed during the wait, so self is tested before any member is
  // touched. If it lives, the flag is cleared even after a failed load, which lets a later SetUp
  // try again.
  if (!self) co_return;
  self->红色加载中 = false;
  if (!loaded) {
    eng::Log::Info("红色光效没有加载到");
    co_return;
  }
  // The window may show another weapon by now: the glow is only for red.
  if (!self->curData || self->curData->Get品质() != 武器品质枚举::红色) co_return;
  if (auto* bg = 组件<eng::Image>(self->部件("背景"))) bg->set_enabled(false);
  显示(self->部件("加载红色"), true);
  显示(self->部件("扫光"), true);
}

// Hides the badge until the icon is there. The coroutine outlives this call, so the table's shared
// row with the same Id is handed to it instead of the reference.
void 武器升级::法宝慢加载(const 装备配置Data& data) {
  显示(部件("法宝加成"), false);
  std::shared_ptr<装备配置Data> row;
  if (const 装备配置* table = 装备配置::Instance())
    for (const auto& r : table->GetData())
      if (r->Id == data.Id) row = r;
  if (!row) return;
  法宝图标过程(eng::Ref<武器升级>(this), std::move(row)).Forget();
}

eng::Task<> 武器升级::法宝图标过程(eng::Ref<武器升级> self, std::shared_ptr<装备配置Data> data) {
  eng::Task<> load = data->等待加载装备();
  co_await load;
  if (!self || !self->curData) co_return;
  // Only the treasure of the weapon shown now.
  const auto now = UserHelp::Instance().武器Get法宝的具体加成(*self->curData);
  // Weapon or equipment may have changed while the icon loaded, so the treasure is asked for again
  // and a stale result is dropped.
  if (!now.second || now.second->Id != data->Id) co_return;
  eng::GameObject* badge = self->部件("法宝加成");
  if (!badge) co_return;
  if (eng::GameObject* icon = badge->FindChild("icon"))
    if (auto* img = icon->GetComponent<eng::Image>(); img && data->icon) img->set_sprite(data->icon);
  badge->SetActive(true);
}

void 武器升级::播放升级光效() {
  if (!部件("升级光效")) return;
  升级光效过程(eng::Ref<武器升级>(this)).Forget();
}

eng::Task<> 武器升级::升级光效过程(eng::Ref<武器升级> self) {
  eng::GameObject* fx = self->部件("升级光效");
  auto* loader = 组件<AssetBundle隐藏动效慢慢加载>(fx);
  if (!loader) co_return;
  // Played once; the effect hides when it has run.
  eng::Task<> play = 播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(loader), "animation");
  co_await play;
}

// Turns a range number into a word. Up to 100 the limits are fixed: 3 gives 近, 9 gives 中, 100
// gives 远. Larger numbers are measured against the screen height: 800 on a screen 1920 high gives
// 中, 1920 gives 远.
std::string 武器升级::Get射程(int f) {
  if (f <= 3) return "近";
  if (f <= 9) return "中";
  if (f <= 100) return "远";
  return static_cast<float>(f) < eng::Screen::height() ? "中" : "远";
}

void 武器升级::使用改武器OnClick() {
  eng::Log::Info("使用改武器OnClick+" + std::to_string(OpPos));
  if (!curData) return;
  auto& screen = eng::Seam<上阵武器界面接口>::Get();
  if (!screen.有卡片(curData->武器ID)) return;
  // A negative result changes nothing and any other nonzero one closes the window. Zero uses up
  // one of the OpPos equips, and the window stays open while some remain: from 2 it goes to 1 and
  // stays, from 1 to 0 and closes.
  const int r = screen.装备武器(curData->武器ID);
  if (r < 0) return;
  if (r != 0) {
    OpPos = 0;
    CloseWindow();
    return;
  }
  --OpPos;
  screen.更新界面();
  if (OpPos <= 0) CloseWindow();
}

void 武器升级::移除改武器OnClick() {
  if (curData && 是主角武器(curData->武器ID)) return;
  // Only seats 0 to 7 can be emptied; a weapon opened without such a seat has nothing to remove.
  if (Cur座位 < 0 || Cur座位 > 7) return;
  auto& power = eng::Seam<战斗力变化接口>::Get();
  // The power has to be noted before the weapon leaves its seat, or the comparison at the end
  // would find no change.
  power.记下战斗力();
  User::Instance().卸载武器(Cur座位, 0);
  需要更新 = true;
  eng::Seam<上阵武器界面接口>::Get().更新界面();
  CloseWindow();
  power.比较战斗力();
}

// Sends the player to the place that grants the weapon, chosen by its 激活 kind. Each case decides
// for itself whether this window closes, and a kind not listed does nothing.
void 武器升级::前往解锁() {
  if (!curData) return;
  auto& bar = eng::Seam<Top栏接口>::Get();
  const 关卡配置* levels = 关卡配置::Instance();
  M1::Window管理器* wm = M1::Window管理器::Instance();
  // The window manager's jump: the screen opens, the others close and the
  // bar follows it; a section name scrolls it there.
  auto 跳转 = [&](const std::string& name, const std::string& 区域) {
    // If the target window cannot be opened, nothing else is closed and the player stays here.
    if (BaseWindow* w = 打开窗口(name)) wm->关闭非界面(w, "武器升级", 区域);
  };
  auto 跳转商店 = [&](const std::string& 区域) { 跳转("商店界面", 区域); };
  switch (curData->激活) {
    case 激活类型::关卡获得: {
      bar.底部栏切换(2);
      // The bar has already switched; the chapter jump and the closing happen only when 获得条件 is
      // the number of an existing level.
      if (const 关卡Data* level = 关卡(curData->获得条件)) {
        eng::Seam<主界面接口>::Get().跳转章节(*level);
        CloseWindow();
      }
      break;
    }
    case 激活类型::碎片获得:
      跳转商店("每日商店");
      break;
    case 激活类型::商店获得:
      跳转商店("");
      break;
    case 激活类型::挑战获得: {
      const 关卡Data* dungeon = levels ? levels->FindId(10000) : nullptr;
      if (!dungeon) break;
      // While the dungeon is locked its unlock condition is shown as a hint and this window stays
      // open.
      if (!dungeon->bIs解锁()) {
        const 多语言文本 t = dungeon->多语言解锁条件();
        std::vector<ZanvLocalization::参数值> ps(t.second.begin(), t.second.end());
        通用提示::Play2(t.first, ps, 提示类型::爱心);
      } else {
        CloseWindow();
        bar.底部栏切换(4);
      }
      break;
    }
    case 激活类型::指定武器:
      跳转("七日签到界面", "");
      break;
    case 激活类型::收藏获得:
      CloseWindow();
      bar.底部栏切换(2);
      // A registered entry takes precedence; opening the window by name is the fallback.
      if (M1::窗口入口::有入口("微信侧边栏")) M1::窗口入口::打开("微信侧边栏");
      else 打开窗口("微信侧边栏");
      break;
    case 激活类型::全通奖励:
      if (UserHelp::Instance().完成该关卡(50)) {
        CloseWindow();
        if (M1::窗口入口::有入口("关卡选择界面")) M1::窗口入口::打开("关卡选择界面");
        else 打开窗口("关卡选择界面");
      } else {
        // Before level 50 is completed the hint names that level, with an empty name if the table
        // has no such row.
        const 关卡Data* level50 = 关卡(50);
        通用提示::Play2("通关{0}解锁", {ZanvLocalization::参数值(level50 ? level50->关卡名字 : std::string())},
                        提示类型::锁);
      }
      break;
    default:
      break;
  }
}
