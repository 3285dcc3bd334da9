// The chapter view of the main screen: the chapter's cards, chests, dots,
// heads, arrows and the start or unlock button, drawn from cur章节 and
// cur难度.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器配置.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/render/ColorUtil.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"
#include "lobby/chapter_view/Comp关卡选择.h"
#include "lobby/chapter_view/Comp阶段奖励.h"
#include "lobby/main_screen/云扫动接口.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "player/User.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "ui/widgets/NumberRunTran.h"

namespace {

// Returns the first Finish entry whose t1 equals the key, or nullopt when the level has no entry.
// Keys are chapter * 10 + difficulty: chapter 3 at difficulty 2 is 32.
std::optional<组合类<int, int>> 进度项(int key) {
  for (const auto& e : User::Instance().Finish)
    if (e.t1 == key) return e;
  return std::nullopt;
}

bool 已领取(int key) {
  const auto& list = User::Instance().Reward序号;
  return std::find(list.begin(), list.end(), key) != list.end();
}

// Some reached stage of the rows is unclaimed (rows of another difficulty
// than d skipped; a row whose difficulty names no member is not).
bool 有未领取(const std::vector<关卡配置::行>& rows, int d) {
  for (const auto& r : rows) {
    if (!r) continue;
    if (auto v = r->难度值(); v && static_cast<int>(*v) != d) continue;
    const int have = User::Instance().Get关卡进度(r->关卡序号);
    // A stage's claim key is 关卡序号 * 10 + i, so stage 1 of level 32 is looked up as 321. The second
    // bound covers rows with fewer than three thresholds.
    for (int i = 0; i < 3 && i < static_cast<int>(r->奖励阶段.size()); ++i)
      if (!已领取(r->关卡序号 * 10 + i) && have >= r->奖励阶段[static_cast<size_t>(i)]) return true;
  }
  return false;
}

// Accepts null, so callers can hand over a part lookup that found nothing.
void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// The placeholder head of a chapter: a tint of its own, grey when locked.
eng::Color 章节颜色(int chapter) {
  static const eng::Color colours[] = {
      eng::Color::FromBytes(90, 170, 240), eng::Color::FromBytes(120, 200, 110), eng::Color::FromBytes(240, 150, 70),
      eng::Color::FromBytes(200, 110, 220), eng::Color::FromBytes(240, 90, 90), eng::Color::FromBytes(230, 210, 80)};
  // The double modulo keeps the index within 0 to 5 for negative numbers too: chapter 7 gives 1,
  // and chapter -1 gives -1, then 5.
  return colours[static_cast<size_t>(((chapter % 6) + 6) % 6)];
}

}  // namespace

// Redraws the whole view from cur章节 and cur难度, so a method that changes either calls this
// afterwards to make it visible. The start or unlock button is left to 更新阶段奖励OnClick and the heads
// to the rolling counter or, without one, to 延迟更新主界面形象.
void 主界面::当前章节() {
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return;
  const auto rows = table->Get章节3关(cur章节);
  const auto cards = 难度卡片();
  for (int i = 0; i < 3; ++i) {
    // A chapter with fewer than three rows passes null for the rest, so those cards are still set
    // up instead of keeping the previous chapter's level.
    关卡Data* row = i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)].get() : nullptr;
    if (i < static_cast<int>(cards.size())) cards[static_cast<size_t>(i)]->SetUp(row, 进度项(cur章节 * 10 + i));
  }
  关卡Data* chosen = cur难度 < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(cur难度)].get() : nullptr;
  for (Comp阶段奖励* chest : 阶段奖励()) chest->SetUp(chosen, true);
  上下关按钮判断();
  if (auto* name = 文字("主体/章节名"); name && !rows.empty()) {
    name->Set词条ID(rows[0]->关卡名字);
    name->刷新();
  }
  更新阶段奖励OnClick(cur难度);
  关闭小弹窗界面();
  M0::MyEvent::Instance().DoEvent(M0::EventKey_红点更新);

  显示(部件("主体/上一关/红点"), 有未领取(table->Get之前解锁章节(cur章节 * 10), cur难度));
  显示(部件("主体/下一关/红点"), 有未领取(table->Get之后解锁章节(cur章节 * 10), cur难度));

  // Dots between the chests: lit up to the progress between two thresholds.
  点亮0 = 点亮1 = 0;
  if (chosen) {
    const auto& s = chosen->奖励阶段;
    const int g = User::Instance().Get关卡进度(chosen->关卡序号);
    auto lit = [g](int from, int to, int count) {
      // A zero span is reached as soon as its start is.
      if (to == from) return g >= to ? count : 0;
      // With thresholds 20 and 60, five dots and progress 45, the share is 0.625, and 3.125
      // truncates to 3 lit dots. Progress below the first threshold gives a negative share, which
      // the clamp turns into 0; progress past the second is held at count.
      const double share = static_cast<double>(g - from) / static_cast<double>(to - from);
      return std::clamp(static_cast<int>(std::trunc(share * count)), 0, count);
    };
    // The number of dots comes from the row's children, so the layout can change it without a
    // change here; an absent row counts 0.
    auto count = [this](const std::string& row) {
      eng::GameObject* g = 部件("主体/阶段奖励/" + row);
      return g ? g->childCount() : 0;
    };
    if (s.size() >= 2) {
      点亮0 = lit(s[0], s[1], count("点0"));
      画点("点0", 点亮0);
    }
    if (s.size() >= 3) {
      点亮1 = lit(s[1], s[2], count("点1"));
      画点("点1", 点亮1);
    }
  }

  eng::GameObject* heads = 部件("主体/龙头滚动");
  // With a counter the heads are drawn by its roll to cur章节; without one the three slots are
  // filled directly.
  if (NumberRunTran* counter = heads ? heads->GetComponent<NumberRunTran>() : nullptr) {
    counter->RunOrSetUp(cur章节);
  } else {
    延迟更新主界面形象();
  }
  获取关卡类型();
}

// Colours the first 点亮 children gold and the others grey. A child without an Image is passed over
// but still uses up its index.
void 主界面::画点(const std::string& 行, int 点亮) {
  eng::GameObject* row = 部件("主体/阶段奖励/" + 行);
  if (!row) return;
  for (int i = 0; i < row->childCount(); ++i)
    if (auto* img = row->GetChild(i)->GetComponent<eng::Image>())
      img->set_color(i < 点亮 ? eng::Color::FromBytes(255, 210, 60) : eng::Color::FromBytes(90, 90, 100));
}

int 主界面::已点亮点(int 行) const { return 行 == 0 ? 点亮0 : 点亮1; }

// Makes 难度 the current difficulty, then sets the chests and chooses between the start and the
// unlock button. An index outside the chapter's rows gives the chests a null row.
void 主界面::更新阶段奖励OnClick(int 难度) {
  cur难度 = 难度;
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return;
  const auto rows = table->Get章节3关(cur章节);
  关卡Data* row = 难度 >= 0 && 难度 < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(难度)].get() : nullptr;
  for (Comp阶段奖励* chest : 阶段奖励()) chest->SetUp(row, true);
  关卡Data* level = table->Get关卡(cur章节, cur难度);
  const 多语言文本 lock = level ? level->多语言解锁条件() : 多语言文本{};
  eng::GameObject* start = 部件("主体/关卡开始按钮/开始按钮");
  // The old pulse is killed before the scale is reset: a tween still running would overwrite the
  // reset, and repeated calls would stack several endless loops on one button.
  if (开始按钮脉动.IsActive()) 开始按钮脉动.Kill(false);
  if (start) start->transform().set_localScale({1, 1});
  // An empty condition text means nothing blocks the level, so the start button shows; otherwise
  // the unlock button takes its place and carries the condition.
  if (lock.first.empty()) {
    显示(start, true);
    显示(部件("主体/关卡开始按钮/解锁按钮"), false);
    if (start && M1::Window管理器::动效())
      开始按钮脉动 = eng::DOScale(start->transform(), 1.05f, 0.8f)
                         .SetEase(eng::Ease::InOutSine)
                         .SetLoops(-1, eng::LoopType::Yoyo)
                         .SetUpdate(true);
  } else {
    显示(start, false);
    显示(部件("主体/关卡开始按钮/解锁按钮"), true);
    if (auto* t = 文字("主体/关卡开始按钮/解锁按钮/文字")) {
      t->Set词条ID(lock.first);
      // Cleared first, because this label is reused on each call and the earlier condition's
      // parameters would otherwise stay in front of the new ones.
      t->Clear参数();
      for (const auto& a : lock.second) t->Add参数(a, false);
      t->刷新();
    }
  }
}

// Picks the battlefield marker by the level's scene name. A missing row or another scene name
// leaves both markers as they stand.
void 主界面::获取关卡类型() {
  const 关卡配置* table = 关卡配置::Instance();
  关卡Data* row = table ? table->Get关卡(cur章节, cur难度) : nullptr;
  if (!row) return;
  if (row->场景名 == "战斗") {
    显示(部件("主体/战场类型/经典战场"), true);
    显示(部件("主体/战场类型/环形战场"), false);
  } else if (row->场景名 == "战斗环形") {
    显示(部件("主体/战场类型/经典战场"), false);
    显示(部件("主体/战场类型/环形战场"), true);
  }
}

void 主界面::上下关按钮判断() {
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return;
  const auto [prev, next] = table->Get上下章节(cur章节);
  // Up to three chapters past the progress chapter may be browsed.
  显示(部件("主体/上一关"), prev >= 0);
  // The comparison is on the chapter * 10 scale: with Level进度1 at 4 the limit is 70, so a next
  // value of 70 shows the arrow and 80 hides it. A negative value hides it as well.
  显示(部件("主体/下一关"), next >= 0 && next <= User::Instance().Level进度1 * 10 + 30);
}

namespace {
云扫动接口* 云() {
  eng::GameObject* g = 打开或占位::窗口对象("云移动");
  if (!g) return nullptr;
  for (const auto& c : g->components())
    if (auto* cloud = dynamic_cast<云扫动接口*>(c.get())) return cloud;
  return nullptr;
}

// True while the heads are still rolling; the arrow handlers then drop the press, so cur章节 cannot
// move on in the middle of a roll. Without a counter it is false.
bool 滚动中(const 主界面& m) {
  eng::GameObject* g = eng::ui_detail::ResolveNamePath(m.gameObject(), "主体/龙头滚动");
  NumberRunTran* counter = g ? g->GetComponent<NumberRunTran>() : nullptr;
  return counter && !counter->动画完成;
}
}  // namespace

void 主界面::上一关OnClick() {
  if (滚动中(*this)) return;
  if (云扫动接口* cloud = 云()) cloud->快速向右移动();
  // Held at 1: a press on chapter 1 only redraws the same chapter.
  cur章节 = std::max(1, cur章节 - 1);
  当前章节();
}

void 主界面::下一关OnClick() {
  if (滚动中(*this)) return;
  if (云扫动接口* cloud = 云()) cloud->快速向左移动();
  // No upper bound is applied here; how far the player may browse is decided by 上下关按钮判断, which
  // hides the arrow.
  cur章节 += 1;
  当前章节();
}

// Draws one head slot for the chapter number in level. Slot 1 is the middle one and also drives
// the chapter title, the feature and the recommended weapons; 0 and 2 are its neighbours.
void 主界面::滚动Call(int index, int level) {
  eng::GameObject* slot = 部件("主体/龙头滚动/条/槽" + std::to_string(index));
  if (!slot) return;
  关卡Data* row = nullptr;
  if (const 关卡配置* table = 关卡配置::Instance())
    for (const auto& r : table->GetData())
      // The rolling counter may hand over a far-off placeholder number:
      // computed wide, it simply matches no row.
      if (r->关卡序号 == cur难度 + static_cast<long long>(level) * 10) {
        row = r.get();
        break;
      }
  const bool open = row && row->bIs解锁();
  // A neighbour slot disappears when its chapter has no row at the current difficulty, while the
  // middle slot stays visible.
  slot->SetActive(row != nullptr || index == 1);
  if (index == 1) {
    // The chapter's element and feature are its first dragon's.
    if (open) {
      const 龙Data* dragon = nullptr;
      if (const 龙配置* dragons = 龙配置::Instance(); dragons && !row->龙Ids.empty())
        for (const auto& d : dragons->GetData())
          if (d->Id == row->龙Ids.front()) {
            dragon = d.get();
            break;
          }
      // When no dragon matches, 普 and an empty feature are passed on: the feature part is then
      // hidden, but the recommended weapons are still drawn.
      特点和推荐(dragon ? dragon->属性 : 属性::普, dragon ? dragon->龙特点 : "", *row);
    } else if (eng::GameObject* g = 部件("主体/特点J节点")) {
      g->SetActive(false);
    }
  }
  if (eng::GameObject* head = eng::ui_detail::ResolveNamePath(slot, "头像"))
    if (auto* img = head->GetComponent<eng::Image>())
      img->set_color(open ? 章节颜色(level) : eng::Color::FromBytes(110, 110, 120));
  // The lock marks a chapter that exists but is not open; a number without a row gets no lock.
  if (eng::GameObject* lock = eng::ui_detail::ResolveNamePath(slot, "锁")) lock->SetActive(row && !open);
  if (eng::GameObject* label = eng::ui_detail::ResolveNamePath(slot, "名字"))
    if (auto* t = label->GetComponent<ZanvLocalization::本地化组件txt>()) {
      t->Set词条ID("第{0}章");
      t->Clear参数();
      t->Add参数(level);
      t->刷新();
    }
  if (index == 1 && row)
    if (auto* name = 文字("主体/章节名")) {
      name->Set词条ID(row->关卡名字);
      name->刷新();
    }
}

// Fills the feature part and up to two recommended weapons. The feature part shows only from
// chapter 5 on, for an element other than 普 whose text plus "字" names an Icon枚举 member.
void 主界面::特点和推荐(属性 当前属性, const std::string& 当前特点, const 关卡Data& data) {
  eng::GameObject* feature = 部件("主体/特点J节点/特点节点");
  bool shown = false;
  if (当前属性 != 属性::普 && cur章节 >= 5) {
    if (auto icon = cfg::ParseEnum<Icon枚举>(cfg::EnumText(当前属性) + "字")) {
      shown = true;
      if (eng::GameObject* g = 部件("主体/特点J节点/特点节点/特点属性"))
        if (auto* img = g->GetComponent<eng::Image>())
          if (const Icon数据* icons = Icon数据::Instance()) img->set_sprite(icons->GetIcon(*icon));
      if (*icon != Icon枚举::普字)
        if (auto text = cfg::ParseEnum<Icon枚举>(当前特点))
          if (auto* t = 文字("主体/特点J节点/特点节点/特点特点")) {
            t->Set词条ID(cfg::EnumText(*text));
            t->刷新();
          }
    }
  }
  显示(feature, shown);
  const auto& r = data.推荐武器;
  显示(部件("主体/特点J节点/推荐节点"), !r.empty());
  // Both are reset before filling, so 查看武器详情 cannot open a weapon recommended by the previously
  // shown chapter.
  cur武器商品 = cur武器商品2 = nullptr;
  // Fills the cell if it exists and returns the weapon's table row either way; null means the
  // table has no such weapon.
  auto fill = [this](const std::string& path, int weapon) -> const 武器单独Data* {
    eng::GameObject* g = 部件(path);
    auto* cell = g ? g->GetComponent<Comp奖励Icon>() : nullptr;
    if (cell)
      if (奖励Help* help = 奖励Help::Instance()) help->修改奖励Comp(cell, 奖励类型::指定武器, nullptr, 1, weapon, 1);
    const 武器单独配置* table = 武器单独配置::Instance();
    return table ? table->Find(weapon) : nullptr;
  };
  if (!r.empty()) cur武器商品 = fill("主体/特点J节点/推荐节点/推荐武器1", r[0]);
  显示(部件("主体/特点J节点/推荐节点/推荐武器2"), r.size() > 1);
  if (r.size() > 1) cur武器商品2 = fill("主体/特点J节点/推荐节点/推荐武器2", r[1]);
  // Switched on again here because 滚动Call hides this node when the middle chapter is locked.
  显示(部件("主体/特点J节点"), true);
}

void 主界面::查看武器详情(int i) {
  // 1 selects the first recommendation and any other number the second; an empty one ends the call
  // below.
  const 武器单独Data* weapon = i == 1 ? cur武器商品 : cur武器商品2;
  if (weapon == nullptr) return;
  打开武器升级(weapon->武器ID);
}

void 主界面::延迟更新主界面形象() {
  滚动Call(0, cur章节 - 1);
  滚动Call(1, cur章节);
  滚动Call(2, cur章节 + 1);
  // Without a counter 当前章节 calls this method itself, so going on to call it back would recurse
  // without end. With a counter 当前章节 takes its other branch.
  if (eng::GameObject* g = 部件("主体/龙头滚动"); !g || !g->GetComponent<NumberRunTran>()) return;
  当前章节();
}

// Chooses the chapter to show for a difficulty from the player's progress. It only sets cur章节; the
// redraw is up to the caller.
void 主界面::切换难度切换章节(int 难度) {
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return;
  std::vector<组合类<int, int>> f;
  for (const auto& e : User::Instance().Finish)
    if (e.t1 < 10000 && e.t1 % 10 == 难度) f.push_back(e);
  if (f.empty()) {
    // With no progress at this difficulty the view goes to chapter 1 if that level is open
    // (difficulty 2 looks up 12); otherwise cur章节 keeps its value.
    if (关卡Data* first = table->Find序号(难度 + 10); first && first->bIs解锁()) cur章节 = 1;
    return;
  }
  // The lowest progress wins, and the first entry wins a tie: with 12 at 100 and 22 at 60, the
  // view goes to chapter 2.
  auto least = std::min_element(f.begin(), f.end(), [](const auto& a, const auto& b) { return a.t2 < b.t2; });
  if (least->t2 != 100) {
    cur章节 = least->t1 / 10;
    return;
  }
  // Reached when the lowest value is 100. The highest key then leads on: 32 gives chapter 3 and
  // looks up 42, which is taken if its difficulty is "普通" or it is unlocked; otherwise the view
  // stays on chapter 3.
  int top = 0;
  for (const auto& e : f) top = std::max(top, e.t1);
  const int c = top / 10;
  关卡Data* next = table->Find序号(难度 + c * 10 + 10);
  cur章节 = next && (next->难度 == "普通" || next->bIs解锁()) ? next->章节 : c;
}

void 主界面::关闭小弹窗界面() {
  // The bar is made and closed here the first time: it fills its cells only
  // once its first close has happened, so a first preview would open empty.
  M1::Window管理器* wm = M1::Window管理器::Instance();
  auto* bar = dynamic_cast<奖励预览栏*>(wm ? wm->GetWindow("奖励预览栏") : nullptr);
  // Closes a bar that is showing or has not yet had its first appearance; one that was already
  // shown and closed is left alone.
  if (bar && (bar->出现 || !bar->首次出现)) bar->CloseWindow();
}
