/*
 * Fills the reward popup and the preview bar from hand-made rows, so both can be seen without a
 * real grant. 每种一行 builds the rows in a fixed order; 打开 turns the whole list into preview cells
 * for the popup and hands three rows, picked by index, to the bar. It does nothing unless both the
 * reward service and the window manager exist.
 */
#include "progression/reward_popup/奖励展示.h"

#include "config/equipment_tables/装备配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/window_manager/Window管理器.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"

namespace {
奖励配置::行 行(奖励类型 kind, int item, int count) {
  auto r = std::make_shared<奖励Data>();
  r->奖励类型 = kind;
  r->item = item;
  r->Count = count;
  return r;
}

// The first weapon of that quality in the table; 1000 without one.
int 武器(武器品质枚举 q) {
  if (const 武器单独配置* t = 武器单独配置::Instance())
    for (const auto& r : t->GetData())
      if (r->Get品质() == q) return r->武器ID;
  return 1000;
}
}  // namespace

std::vector<奖励配置::行> 奖励展示::每种一行() {
  int piece = 1;
  if (const 装备配置* t = 装备配置::Instance())
    if (!t->GetData().empty()) piece = t->GetData().front()->Id;
  return {
      行(奖励类型::货币, 0, 1200),
      行(奖励类型::货币, 1, 60),
      行(奖励类型::选定武器碎片, 武器(武器品质枚举::蓝色), 15),
      行(奖励类型::随机武器碎片, static_cast<int>(武器品质枚举::紫色), 6),
      行(奖励类型::经验, 0, 300),
      行(奖励类型::装备碎片, piece, 2),
      行(奖励类型::指定武器, 武器(武器品质枚举::金色), 1),
      行(奖励类型::活跃值, 0, 20),
      行(奖励类型::随机装备碎片, 0, 3),
      行(奖励类型::主角碎片, 100, 5),
      行(奖励类型::葫芦经验, 0, 40),
  };
}

void 奖励展示::打开() {
  奖励Help* help = 奖励Help::Instance();
  M1::Window管理器* mgr = M1::Window管理器::Instance();
  if (!help || !mgr) return;
  const auto rows = 每种一行();
  if (奖励弹窗* popup = mgr->OpenWindow<奖励弹窗>()) popup->SetUp(help->模拟获得Comp(rows, 1));
  // Rows 0, 2 and 6 are a currency, shards of a blue weapon and a whole gold weapon; reordering
  // the list in 每种一行 changes what the bar shows.
  if (奖励预览栏* bar = mgr->OpenWindow<奖励预览栏>()) bar->预览奖励({rows[0], rows[2], rows[6]});
}
