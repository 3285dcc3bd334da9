/*
 * Reads and changes currencies, experience and fragments on the player's record. Currency changes
 * end in a save; experience, hero fragments and the spending of weapon fragments wait for a later
 * one. All fragments share the list D2 and are told apart by key: equipment below 1000, weapons
 * from 1000 up, heroes offset by 100000.
 */
#include "player/UserHelp.h"

#include "config/neighbours/战场管理接口.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/Seam.h"
#include "engine/json/FieldTable.h"
#include "player/Task数据.h"
#include "player/neighbours/跳转界面接口.h"
#include "player/player层.h"

namespace {
constexpr int 主角碎片偏移 = 100000;

std::string 货币名(货币枚举 金币) { return cfg::EnumText(金币); }
}  // namespace

UserHelp::UserHelp() { player层::安装(); }

const 武器单独Data* UserHelp::武器行查找(int 武器ID) {
  const 武器单独配置* table = 武器单独配置::Instance();
  return table ? table->Find(武器ID) : nullptr;
}

int UserHelp::Get货币(货币枚举 金币) const { return 记录().Get货币(金币); }

bool UserHelp::消耗货币(货币枚举 金币, int c, std::optional<广告目的> 视频券当日目的) {
  User& u = 记录();
  bool ok = u.消耗货币(static_cast<int>(金币), c);
  // Both counters are raised before the save at the end, so that save stores them too. They move
  // only on a successful spend.
  if (ok && 金币 == 货币枚举::广告 && 视频券当日目的) 当日保存限次(cfg::EnumText(*视频券当日目的));
  if (ok && 金币 == 货币枚举::体力) Task数据::Instance().添加每日任务进度("消耗{0}点体力", c);
  if (!ok) {
    const bool 战斗中 = 战场管理接口::临时Instance() != nullptr;
    if (战斗中) {
      if (金币 != 货币枚举::体力) {
        std::string text =
            ZanvLocalization::格式化文本(文本翻译接口::翻译("{0}不足"), {文本翻译接口::翻译(货币名(金币))}) + "," +
            文本翻译接口::翻译("<Color=#86DC52>通关关卡</Color>或在<Color=#86DC52>商店</Color>获取");
        通用提示::Play3(text, 提示类型::感叹号);
      }
    } else {
      eng::Seam<跳转界面接口>::Get().打开(货币名(金币), "", 0);
    }
  }
  u.及时保存数据(true);
  return ok;
}

bool UserHelp::获得货币(货币枚举 金币, int c) {
  User& u = 记录();
  const int key = static_cast<int>(金币);
  bool ok = true;
  if (金币 == 货币枚举::体力) {
    u.保存D(key, 饱和加(u.Get货币(金币), c));
  } else {
    // The record's spend of a negated amount is the gain; a first gain
    // creates the entry (and saves once more inside the record).
    ok = u.消耗货币(key, c == INT_MIN ? INT_MAX : -c);
  }
  u.及时保存数据(true);
  return ok;
}

void UserHelp::加经验(int getCount) {
  User& u = 记录();
  u.exp = 饱和加(u.exp, getCount);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_经验值变化, u.exp, false);
}

int UserHelp::Get拥有碎片(int d2武器id) const {
  int sum = 0;
  // D2 may hold several entries under one key, so they are summed rather than the first one taken.
  for (const auto& e : 记录().D2)
    if (e.t1 == d2武器id) sum += e.t2;
  return sum;
}

int UserHelp::一共多少武器碎片() const {
  int sum = 0;
  for (const auto& e : 记录().D2)
    if (e.t1 >= 1000 && e.t2 > 0) sum += e.t2;
  return sum;
}

int UserHelp::一共多少装备碎片() const {
  int sum = 0;
  for (const auto& e : 记录().D2)
    if (e.t1 < 1000 && e.t2 > 0) sum += e.t2;
  return sum;
}

bool UserHelp::消耗碎片(int id, int need) {
  auto& d2 = 记录().D2;
  if (Get拥有碎片(id) < need) {
    if (const 武器单独Data* row = 武器行查找(id)) eng::Seam<跳转界面接口>::Get().打开("武器碎片", row->显示名称, row->武器ID);
    return false;
  }
  int rest = need;
  // Drains entries in list order. With 3 and 5 held and 6 needed, the 3 is erased, leaving 3 to
  // pay, and the 5 becomes 2. erase already returns the next entry, so only the non-matching
  // branch advances.
  for (auto it = d2.begin(); it != d2.end() && rest > 0;) {
    if (it->t1 != id) {
      ++it;
      continue;
    }
    if (it->t2 < rest) {
      rest -= it->t2;
      it = d2.erase(it);
      continue;
    }
    it->t2 -= rest;
    rest = 0;
    if (it->t2 == 0) it = d2.erase(it);
    break;
  }
  return true;
}

void UserHelp::获得碎片(int id, int count) {
  const 武器单独Data* row = 武器行查找(id);
  // The row's 获得条件 is passed on only for weapons gained through fragments; other weapons, or an id
  // without a row, pass -1.
  int 合成数量 = row && row->激活 == 激活类型::碎片获得 ? row->获得条件 : -1;
  记录().获得碎片(id, count, 合成数量);
}

void UserHelp::Set主角碎片(int id, int count) {
  // Adds to the amount held instead of replacing it; hero 3 is kept under 100003.
  auto& e = 找或建(记录().D2, id + 主角碎片偏移);
  e.t2 = 饱和加(e.t2, count);
}

int UserHelp::Get主角碎片(int id) const {
  const auto* e = 找(记录().D2, id + 主角碎片偏移);
  return e ? e->t2 : 0;
}

bool UserHelp::销毁主角碎片(int id, int count) {
  auto* e = 找(记录().D2, id + 主角碎片偏移);
  // A hero without an entry fails silently; only an entry that is too small shows the toast.
  if (!e) return false;
  if (e->t2 < count) {
    通用提示::Play("碎片不足！", 提示类型::碎片);
    return false;
  }
  e->t2 -= count;
  return true;
}

