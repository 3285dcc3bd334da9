/*
 * Turns reward rows into resources for the player and into pooled icon cells that show them. Row
 * lists are granted through getreward: 发放一行 rolls the chance, applies bonus and multiplier,
 * credits the player and builds a cell if asked, while one merged save and one event close the
 * batch. The previews share the count and cell functions but credit nothing. Cells that are
 * returned belong to the caller, who gives them to a popup or hands them back to the pool.
 */
#include "progression/reward_grant/奖励Help.h"

#include <algorithm>
#include <string>

#include "config/equipment_tables/装备配置.h"
#include "config/level_tables/关卡结算奖励.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/主角资源配置.h"
#include "config/misc_tables/果实配置.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(奖励Help)

namespace {

const 武器单独Data* 武器行(int id) {
  const 武器单独配置* t = 武器单独配置::Instance();
  return t ? t->Find(id) : nullptr;
}

const 主角资源Data* 主角行(int id) {
  const 主角资源配置* t = 主角资源配置::Instance();
  if (!t) return nullptr;
  for (const auto& r : t->GetData())
    if (r->Id == id) return r.get();
  return nullptr;
}

// Truncates toward zero: 0.125 of 10 is 1 and 0.125 of 7 is 0. Counts that go through here twice
// are cut twice.
int 乘(float f, int count) { return static_cast<int>(f * static_cast<float>(count)); }

}  // namespace

void 奖励Help::AwakeInit() {
  BaseSingleMono::AwakeInit();
  if (背景框.empty()) {
    // The weapon frames of the icon table, until a scene sets its own.
    for (武器品质枚举 q : {武器品质枚举::绿色, 武器品质枚举::蓝色, 武器品质枚举::紫色, 武器品质枚举::金色, 武器品质枚举::红色}) {
      const std::string key = "Icons/" + cfg::EnumText(q) + (q == 武器品质枚举::红色 ? "背景" : "背景武器");
      背景框.push_back({q, cfg::SpriteRef(key)});
    }
  }
}

// A quality without a frame is logged and gives null; 修改奖励Comp then stops before it writes to the
// cell's data.
const eng::Sprite* 奖励Help::背景框Of(武器品质枚举 q) const {
  for (const auto& p : 背景框)
    if (p.t1 == q) return p.t2.get();
  eng::Log::Error("----------" + cfg::EnumText(q));
  return nullptr;
}

Comp奖励Icon* 奖励Help::新格子() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool) return nullptr;
  Comp奖励Icon* cell = nullptr;
  // Both branches use the same pool key, so cells made from the template and loaded ones share one
  // pool.
  if (Comp奖励Icon* tpl = base模版.Get()) {
    cell = pool->F创建<Comp奖励Icon>(Comp奖励Icon::kKey, tpl, nullptr, false);
  } else {
    cell = pool->F创建或加载<Comp奖励Icon>(Comp奖励Icon::kKey, Comp奖励Icon::kKey, nullptr, false);
  }
  // A cell from the pool may still carry the scale of its last use.
  if (cell) cell->transform().set_localScale({1, 1});
  return cell;
}

// Values outside 1 to 99 always pass, so 0 and 100 both mean certain, and values above 100 are
// free to carry a fragment count, see 获取奖励Comp. The upper bound of Range is exclusive: 30 passes
// for the draws 0 to 29.
bool 奖励Help::掷概率(const 奖励Data& row) {
  if (row.概率 < 1 || row.概率 > 99) return true;
  return eng::Context::Current().random().Range(0, 100) < row.概率;
}

// ---- Counts -------------------------------------------------------------------

int 奖励Help::最终加成数量(const 奖励Data& row, bool 允许词条加成) const {
  if (!允许词条加成) return row.Count;
  UserHelp& help = UserHelp::Instance();
  float b = 0;
  switch (row.奖励类型) {
    case 奖励类型::货币:
      if (row.item == 0) b = help.Get金币产出加成();
      else if (row.item == 1) b = help.Get灵玉产出加成();
      break;
    case 奖励类型::选定武器碎片:
    case 奖励类型::随机武器碎片:
      // The fragment bonus is kept per item. With 0.25 for this item, a Count of 10 becomes 12.5
      // and is cut to 12; an item without an entry keeps its base count.
      for (const auto& [id, v] : help.Get碎片产出加成())
        if (id == row.item) return 乘(1 + v, row.Count);
      return row.Count;
    case 奖励类型::经验:
      b = help.Get经验产出加成();
      break;
    case 奖励类型::装备碎片:
    case 奖励类型::随机装备碎片: {
      auto m = help.Get装备碎片产出加成();
      // The bonus applied to equipment is the map's entry 0; other keys are not consulted here.
      auto it = m.find(0);
      if (it != m.end() && it->second > 0) return 乘(1 + it->second, row.Count);
      return row.Count;
    }
    default:
      return row.Count;
  }
  // A bonus of zero or less is ignored, so a count is never lowered here.
  return b > 0 ? 乘(1 + b, row.Count) : row.Count;
}

std::vector<std::pair<int, int>> 奖励Help::模拟一次随机武器(武器品质枚举 品质, int getCount) const {
  std::vector<int> candidates;
  if (const 武器单独配置* t = 武器单独配置::Instance()) {
    for (const auto& r : t->Get有效数据(品质)) candidates.push_back(r->武器ID);
    // The valid rows are preferred. When the quality has none, the whole table is searched for
    // weapons of that quality that are not 不激活.
    if (candidates.empty())
      for (const auto& r : t->GetData()) {
        auto q = r->Get品质();
        if (q && *q == 品质 && r->激活 != 激活类型::不激活) candidates.push_back(r->武器ID);
      }
  }
  std::vector<std::pair<int, int>> out;
  if (candidates.empty() || getCount <= 0) return out;
  auto& rng = eng::Context::Current().random();
  // Draws with repetition and merges equal IDs, in the order they first came up: 5 draws may end
  // as (12,3), (15,2). The counts add up to getCount.
  for (int i = 0; i < getCount; ++i) {
    const int id = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    auto it = std::find_if(out.begin(), out.end(), [id](const auto& p) { return p.first == id; });
    if (it == out.end()) out.emplace_back(id, 1);
    else ++it->second;
  }
  return out;
}

std::vector<std::pair<int, int>> 奖励Help::模拟一次随机装备(int getCount) const {
  std::vector<int> candidates;
  if (const 装备配置* t = 装备配置::Instance())
    for (const auto& r : t->GetData()) candidates.push_back(r->Id);
  std::vector<std::pair<int, int>> out;
  if (candidates.empty()) return out;
  auto& rng = eng::Context::Current().random();
  for (int i = 0; i < getCount; ++i) {
    const int id = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    auto it = std::find_if(out.begin(), out.end(), [id](const auto& p) { return p.first == id; });
    if (it == out.end()) {
      out.emplace_back(id, 1);
      // Once the most distinct pieces are drawn, later draws only add to them.
      if (static_cast<int>(out.size()) >= 一次装备奖励最大) {
        candidates.clear();
        for (const auto& p : out) candidates.push_back(p.first);
      }
    } else {
      ++it->second;
    }
  }
  return out;
}

// ---- Grants -------------------------------------------------------------------

void 奖励Help::发放一行(const 奖励Data& row, float 比例, bool 金色, bool needComp, bool 允许加成, 格子& out) {
  if (!掷概率(row)) return;
  // The bonus is truncated before the multiplier is applied. Count 5 with a bonus of 0.5 gives 7,
  // and 比例 2 makes it 14, not 15. 离线奖励预设Comp keeps the same order so that its numbers agree.
  int count = 乘(比例, 最终加成数量(row, 允许加成));
  User& user = User::Instance();
  UserHelp& help = UserHelp::Instance();
  // Builds the cell with multiplier 1, since the counts passed in are already final.
  auto cell = [&](奖励类型 kind, int 参数, int 参数2) {
    if (!needComp) return;
    if (Comp奖励Icon* c = 获得奖励并获得Comp(kind, &row, 参数, 参数2, 1)) out.push_back(c);
  };
  switch (row.奖励类型) {
    case 奖励类型::货币:
      user.添加保存D(row.item, count);
      if (count >= 1) cell(奖励类型::货币, count, row.item);
      break;
    case 奖励类型::选定武器碎片:
      if (count >= 1) {
        user.获得碎片(row.item, count, -1);
        // The cell shows what was granted, so that doubling it grants that again.
        cell(奖励类型::选定武器碎片, count, row.item);
      }
      break;
    case 奖励类型::随机武器碎片: {
      // Active fruit buffs raise the number of fragments for purple and gold draws only.
      if (row.item == static_cast<int>(武器品质枚举::紫色) || row.item == static_cast<int>(武器品质枚举::金色)) {
        const 果实配置* fruits = 果实配置::Instance();
        for (const auto& buff : user.获取在效buff列表()) {
          const std::string& v = buff.t2;
          // The text starts with the fruit's ID, up to the first underscore: "12_300" gives 12,
          // and without an underscore the whole text is parsed. A text that is no number, or one
          // too large, makes stoi throw and that buff is skipped.
          const size_t cut = v.find('_');
          int fruit = 0;
          try {
            fruit = std::stoi(v.substr(0, cut));
          } catch (...) {
            continue;
          }
          const 果实配置Data* f = fruits ? fruits->根据果实Id获取数据(fruit) : nullptr;
          if (!f) continue;
          // Type 6 is a percentage and type 8 a flat amount, applied in list order. From 10, a 50
          // percent buff and then +5 gives 20; the other way round gives 22.
          if (f->BuffType == 6) count = 乘(1 + static_cast<float>(f->Buffnum) / 100.f, count);
          else if (f->BuffType == 8) count += f->Buffnum;
        }
      }
      for (auto [id, n] : 模拟一次随机武器(static_cast<武器品质枚举>(row.item), count)) {
        const 武器单独Data* w = 武器行(id);
        // Weapons of the 碎片获得 kind pass their 获得条件 along with the fragments; the others pass -1,
        // as the row with a chosen weapon does.
        const int m = w && w->激活 == 激活类型::碎片获得 ? w->获得条件 : -1;
        user.获得碎片(id, n, m);
        // The cell names the weapon that was drawn rather than the random kind, so a repeated
        // grant gives fragments of this weapon and does not draw anew.
        if (n >= 1) cell(奖励类型::选定武器碎片, n, id);
      }
      break;
    }
    case 奖励类型::经验:
      help.加经验(count);
      cell(奖励类型::经验, count, row.item);
      break;
    case 奖励类型::装备碎片:
      for (auto [id, n] : 模拟一次随机装备(count)) {
        help.获得装备(id, n, 1);
        cell(奖励类型::装备碎片, n, id);
      }
      break;
    case 奖励类型::指定武器: {
      const bool owned = help.Get拥有武器(row.item);
      const 武器单独Data* w = 武器行(row.item);
      const auto q = w ? w->Get品质() : std::nullopt;
      // A weapon without a quality counts as below gold. Gold and higher are handed out as a whole
      // weapon only when 金色 is set.
      const bool belowGold = !q || static_cast<int>(*q) < static_cast<int>(武器品质枚举::金色);
      if (count >= 1 && !owned && w && (金色 || belowGold)) {
        help.获得武器(row.item);
        cell(奖励类型::指定武器, row.Count, row.item);
      } else if (count >= 1) {
        // The weapon is owned, has no table row or is not allowed by 金色, so fragments replace it,
        // two for each weapon: a count of 1 becomes a row of 2. The nested getreward ends there,
        // because a fragment row converts no further.
        auto frag = std::make_shared<奖励Data>();
        frag->奖励类型 = 奖励类型::选定武器碎片;
        frag->item = row.item;
        frag->Count = 2 * count;
        for (Comp奖励Icon* c : getreward({frag}, 比例, true, needComp, 允许加成)) out.push_back(c);
      }
      break;
    }
    case 奖励类型::主角碎片:
      if (count >= 1) {
        help.Set主角碎片(row.item, count);
        cell(奖励类型::主角碎片, count, row.item);
      }
      break;
    case 奖励类型::葫芦经验:
      if (count >= 1) {
        user.Add葫芦灵气(count);
        cell(奖励类型::葫芦经验, count, row.item);
      }
      break;
    // Kinds without a case, such as 活跃值 and 随机装备碎片, credit nothing here, although 修改奖励Comp can
    // draw them.
    default:
      break;
  }
}

奖励Help::格子 奖励Help::getreward(const std::vector<行>& rows, float 比例, bool 金色, bool needComp, bool 允许加成) {
  格子 out;
  {
    // One write at the end: the saves of the rows, and the gains that do not
    // save themselves, reach storage together.
    M1::存档合并 whole;
    for (const auto& r : rows)
      if (r) 发放一行(*r, 比例, 金色, needComp, 允许加成, out);
    User::Instance().及时保存数据(false);
  }
  // Sent after the scope has closed, so the merged save comes before the listeners react. It is
  // sent for an empty list too.
  M0::MyEvent::Instance().DoEvent(M0::EventKey_领取奖励);
  return out;
}

奖励Help::格子 奖励Help::手动确定奖励(const std::vector<行>& rows, bool needcomp, bool 允许加成, bool 金色传说,
                                     float 奖励p) {
  // The argument order differs from getreward: 奖励p is its multiplier and 金色传说 its gold switch. The
  // flags are all bool, so a mix-up would compile.
  return getreward(rows, 奖励p, 金色传说, needcomp, 允许加成);
}

奖励Help::格子 奖励Help::守卫发放(int 限制, const std::vector<行>& rows, float 比例, bool 金色, bool needComp,
                                 bool 允许加成) {
  // This scope encloses the one inside getreward, which is what lets the claim record below join
  // the same write.
  M1::存档合并 whole;
  格子 out = getreward(rows, 比例, 金色, needComp, 允许加成);
  if (限制 >= 0) {
    // Written with the grant, never after it: a kill between the two would
    // let the reward be claimed again.
    User::Instance().Reward序号.push_back(限制);
    User::Instance().及时保存数据(false);
  }
  return out;
}

奖励Help::格子 奖励Help::获得关卡阶段奖励(int Id, int 限制, float 比例, bool 金色, bool needComp, int 章节) {
  // A 限制 of 0 or more can be claimed once, and a second try returns no cells. A negative one skips
  // both this check and the record in 守卫发放.
  if (限制 >= 0 && UserHelp::Instance().Get获得奖励次数(限制) > 0) return {};
  std::vector<行> rows;
  if (const 关卡结算奖励* t = 关卡结算奖励::Instance()) rows = t->Get奖励内容(Id, 章节, false);
  // Level rewards always take the player's bonuses; 获得奖励2, which reads 奖励配置 instead, leaves that
  // to its caller.
  return 守卫发放(限制, rows, 比例, 金色, needComp, true);
}

奖励Help::格子 奖励Help::获得奖励(int Id, int 限制, float 比例, bool 金色传说, bool needComp, int 章节) {
  eng::Log::Info("获得奖励");
  return 获得关卡阶段奖励(Id, 限制, 比例, 金色传说, needComp, 章节);
}

奖励Help::格子 奖励Help::获得奖励2(int Id, int 限制, float 比例, bool 金色传说, bool needComp, bool 允许加成) {
  if (限制 >= 0 && UserHelp::Instance().Get获得奖励次数(限制) > 0) return {};
  std::vector<行> rows;
  if (const 奖励配置* t = 奖励配置::Instance()) rows = t->Get奖励数据(Id);
  return 守卫发放(限制, rows, 比例, 金色传说, needComp, 允许加成);
}

void 奖励Help::打开弹窗(const 格子& cells) {
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  奖励弹窗* w = mgr ? mgr->OpenWindow<奖励弹窗>() : nullptr;
  if (w) {
    w->SetUp(cells);
    return;
  }
  // No popup to own them: the cells go back to the pool.
  for (Comp奖励Icon* c : cells)
    if (c) c->回收();
}

void 奖励Help::获得奖励弹出弹窗(int Id, float big, 奖励来源 来源, int 章节) {
  格子 cells;
  // The source selects both the table and the bonus rule: level settlement is paid with bonuses,
  // 奖励配置 rows without. Another source grants nothing.
  if (来源 == 奖励来源::关卡结算) cells = 获得奖励(Id, -1, big, true, true, 章节);
  else if (来源 == 奖励来源::奖励配置) cells = 获得奖励2(Id, -1, big, true, true, false);
  else return;
  if (!cells.empty()) 打开弹窗(cells);
}

bool 奖励Help::离线奖励获得奖励弹出弹窗(int Id, float big, int 章节) {
  格子 cells = 获得奖励(Id, -1, big, true, true, 章节);
  // The idle claim reads this result as whether anything was paid and restarts its period only on
  // true, so it needs cells to be built even though the grant itself does not.
  if (cells.empty()) return false;
  打开弹窗(cells);
  return true;
}

void 奖励Help::指定奖励武器(const 武器单独Data& row) {
  UserHelp::Instance().获得武器(row);
  格子 cells;
  // Display only, as the weapon was granted above. The row pointer may be null because 修改奖励Comp
  // does not use it.
  if (Comp奖励Icon* c = 获得奖励并获得Comp(奖励类型::指定武器, nullptr, 1, row.武器ID, 1)) cells.push_back(c);
  打开弹窗(cells);
}

// Grants again what a cell shows, so item and count are final values and not a table row.
void 奖励Help::再次发放(奖励类型 type, int item, int count) {
  if (count <= 0) return;
  {
    M1::存档合并 whole;
    // Here item is a definite piece of equipment. 发放一行 would treat the row as a random draw and
    // hand out other pieces, so the piece is granted directly.
    if (type == 奖励类型::装备碎片) {
      UserHelp::Instance().获得装备(item, count, 1);
    } else {
      奖励Data row;
      row.奖励类型 = type;
      row.item = item;
      row.Count = count;
      格子 none;
      // Multiplier 1 and no bonus, because the shown count already contains both. No cells are
      // asked for, so the list stays empty.
      发放一行(row, 1, true, false, false, none);
    }
    User::Instance().及时保存数据(false);
  }
  M0::MyEvent::Instance().DoEvent(M0::EventKey_领取奖励);
}

// ---- Cells --------------------------------------------------------------------

Comp奖励Icon* 奖励Help::获得奖励并获得Comp(奖励类型 type, const 奖励Data* data, int 参数, int 参数2, float 倍数) {
  // Checked before a cell is taken from the pool, so an amount that truncates to 0, such as 0.125
  // of 7, uses none up.
  if (乘(倍数, 参数) == 0) return nullptr;
  Comp奖励Icon* cell = 新格子();
  if (!cell) return nullptr;
  修改奖励Comp(cell, type, data, 参数, 参数2, 倍数);
  return cell;
}

// Fills a cell: 参数 is the amount, and the meaning of 参数2 follows the kind, for example a currency
// number, a weapon ID, a quality or an equipment ID. An amount of 0, an unsupported kind or a
// missing weapon, hero or frame returns early and leaves 类型, 奖励数量 and item as they were.
void 奖励Help::修改奖励Comp(Comp奖励Icon* com, 奖励类型 type, const 奖励Data* data, int 参数, int 参数2, float 倍数) {
  (void)data;
  if (!com) return;
  const int a = 乘(倍数, 参数);
  if (a == 0) return;
  com->transform().set_localScale({1, 1});
  const Icon数据* icons = Icon数据::Instance();
  auto icon = [icons](Icon枚举 e) { return icons ? icons->GetIcon(e) : nullptr; };
  auto 品质框 = [icons](武器品质枚举 q) { return icons ? icons->Get品质背景(q) : nullptr; };
  奖励类型 shown = type;
  switch (type) {
    case 奖励类型::货币:
      com->SetUp(a, 参数2, std::nullopt, type);
      break;
    case 奖励类型::选定武器碎片:
    case 奖励类型::指定武器: {
      const 武器单独Data* w = 武器行(参数2);
      if (!w) return;
      const 武器品质枚举 q = w->Get品质().value_or(武器品质枚举::绿色);
      const eng::Sprite* frame = 背景框Of(q);
      if (!frame) return;
      com->SetUp(w->GetIcon.get(), a, frame, type);
      com->Set奖励类型(type, q);
      break;
    }
    case 奖励类型::随机武器碎片: {
      // 参数2 is both the index into this array and the quality for the frame, so the array must
      // stay in the order of the enum's values. The range check protects the index.
      static constexpr Icon枚举 kFragments[] = {Icon枚举::绿色武器碎片, Icon枚举::蓝色武器碎片, Icon枚举::紫色武器碎片,
                                                Icon枚举::金色武器碎片, Icon枚举::红色武器碎片};
      const eng::Sprite* pic = icon(参数2 >= 0 && 参数2 <= 4 ? kFragments[参数2] : Icon枚举::碎片);
      const 武器品质枚举 q = static_cast<武器品质枚举>(参数2);
      const eng::Sprite* frame = 背景框Of(q);
      if (!frame) return;
      com->SetUp(pic, a, frame, type);
      com->Set奖励类型(type, q);
      break;
    }
    case 奖励类型::经验:
      com->SetUp(a, static_cast<int>(Icon枚举::经验), std::nullopt, type);
      break;
    case 奖励类型::装备碎片: {
      const 装备配置* t = 装备配置::Instance();
      装备配置Data* e = t ? const_cast<装备配置Data*>(t->Get装备(参数2)) : nullptr;
      // An ID without a table row is shown as random equipment, and shown changes with it, so that
      // the cell's stored kind matches its picture.
      if (!e) {
        com->SetUp(icon(Icon枚举::默认装备), a, 品质框(武器品质枚举::绿色), 奖励类型::随机装备碎片);
        shown = 奖励类型::随机装备碎片;
        break;
      }
      com->SetUp(e->icon, a, 品质框(e->品质), type);
      // The icon may not be loaded yet. The cell is set up without it first and then told to load
      // it.
      if (!e->icon) com->装备Icon慢慢加载(e);
      break;
    }
    case 奖励类型::活跃值:
      com->SetUp(a, static_cast<int>(Icon枚举::活跃值), std::nullopt, type);
      break;
    case 奖励类型::随机装备碎片:
      com->SetUp(icon(Icon枚举::默认装备), a, 品质框(武器品质枚举::绿色), type);
      break;
    case 奖励类型::主角碎片: {
      const 主角资源Data* h = 主角行(参数2);
      if (!h) return;
      // The hero's frame takes its quality from the weapon numbered 900 higher: hero 3 uses weapon
      // 903. Without that weapon or its quality the frame is green.
      const 武器单独Data* w = 武器行(参数2 + 900);
      const 武器品质枚举 q = w ? w->Get品质().value_or(武器品质枚举::绿色) : 武器品质枚举::绿色;
      const eng::Sprite* frame = 背景框Of(q);
      if (!frame) return;
      com->SetUp(h->奖励Icon.get(), a, frame, type);
      break;
    }
    case 奖励类型::葫芦经验:
      com->SetUp(a, static_cast<int>(Icon枚举::葫芦经验), std::nullopt, type);
      break;
    default:
      return;
  }
  // These three describe the cell to later code; a repeated grant takes the same kind, item and
  // count.
  com->类型 = shown;
  com->奖励数量 = a;
  com->item = 参数2;
}

// Builds cells from table rows without crediting them. Chance and equipment are really drawn, so
// two calls with the same rows can show different cells.
奖励Help::格子 奖励Help::获取奖励Comp(const std::vector<行>& rows, float 比例, bool 金色, bool needComp, bool 允许加成) {
  (void)金色;
  格子 out;
  auto add = [&](奖励类型 kind, const 奖励Data& r, int 参数, int 参数2) {
    if (Comp奖励Icon* c = 获得奖励并获得Comp(kind, &r, 参数, 参数2, 1)) out.push_back(c);
  };
  for (const auto& rp : rows) {
    if (!rp) continue;
    const 奖励Data& r = *rp;
    if (!掷概率(r)) continue;
    const int count = 乘(比例, 最终加成数量(r, 允许加成));
    switch (r.奖励类型) {
      case 奖励类型::货币:
        if (count >= 1 && needComp) add(r.奖励类型, r, count, r.item);
        break;
      case 奖励类型::选定武器碎片:
        if (r.Count >= 1 && needComp) add(r.奖励类型, r, r.Count, r.item);
        break;
      // These two kinds are shown even when needComp is false.
      case 奖励类型::随机武器碎片:
      case 奖励类型::经验:
        add(r.奖励类型, r, count, r.item);
        break;
      case 奖励类型::装备碎片:
        for (auto [id, n] : 模拟一次随机装备(count))
          if (needComp) add(奖励类型::装备碎片, r, n, id);
        break;
      // A 概率 above 100 holds the number of fragments plus 100: 120 shows the weapon and 20
      // fragments. Such values always pass 掷概率, so the weapon itself is certain.
      case 奖励类型::指定武器:
        if (needComp) add(r.奖励类型, r, r.Count, r.item);
        // The fragments given when the weapon is owned are only shown here.
        if (r.概率 >= 101) add(奖励类型::选定武器碎片, r, r.概率 - 100, r.item);
        break;
      case 奖励类型::活跃值:
        if (needComp) add(r.奖励类型, r, r.Count, r.item);
        break;
      default:
        break;
    }
  }
  return out;
}

Comp奖励Icon* 奖励Help::离线奖励预设Comp(奖励类型 type, const 奖励Data& row, float 倍数) {
  奖励Data r = row;
  // Mirrors the grant for an owned weapon: a row of 1 is previewed as 2 fragments. The kind is
  // changed in the copy and in type, as the first selects the bonus and the second the picture.
  if (r.奖励类型 == 奖励类型::指定武器 && UserHelp::Instance().Get拥有武器(r.item)) {
    r.奖励类型 = 奖励类型::选定武器碎片;
    r.Count *= 2;
    type = 奖励类型::选定武器碎片;
  }
  return 获得奖励并获得Comp(type, &r, 乘(倍数, 最终加成数量(r, true)), r.item, 1);
}

Comp奖励Icon* 奖励Help::模拟获得Comp(const 奖励Data& row, float 倍数) {
  // Shows the row's plain count times 倍数, with neither a chance roll nor the player's bonuses.
  return 获得奖励并获得Comp(row.奖励类型, &row, 乘(倍数, row.Count), row.item, 1);
}

奖励Help::格子 奖励Help::模拟获得Comp(const std::vector<行>& rows, float 倍数) {
  格子 out;
  for (const auto& r : rows)
    if (r)
      if (Comp奖励Icon* c = 模拟获得Comp(*r, 倍数)) out.push_back(c);
  return out;
}

奖励Help::格子 奖励Help::只获得奖励预览(int 奖励Id) {
  格子 out;
  const 奖励配置* t = 奖励配置::Instance();
  if (!t) return out;
  // Lists the possible rewards: rows with a low chance appear too, since nothing is rolled, and
  // the counts are the table's own.
  for (const auto& r : t->Get奖励数据(奖励Id))
    if (Comp奖励Icon* c = 获得奖励并获得Comp(r->奖励类型, r.get(), r->Count, r->item, 1)) out.push_back(c);
  return out;
}

// For a reward without a table row. i is the currency number and is ignored for experience; other
// kinds give null, so the caller has to expect that.
Comp奖励Icon* 奖励Help::单独奖励(奖励类型 type, int i, int count) {
  if (type == 奖励类型::货币) return 获得奖励并获得Comp(type, nullptr, count, i, 1);
  if (type == 奖励类型::经验) return 获得奖励并获得Comp(type, nullptr, count, 0, 1);
  return nullptr;
}
