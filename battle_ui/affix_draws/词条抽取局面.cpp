/*
 * Takes a snapshot of the battle, the player record and the affix table, and answers lookups on
 * it. 从战场 reads each source only if it exists: without a battle the seals, learned counts and
 * buffs keep their defaults, and without the table the row lists stay empty. Ids and counts are
 * copied, so later changes in the battle do not reach an offer being drawn.
 */
#include "battle_ui/affix_draws/词条抽取局面.h"

#include <algorithm>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "player/User.h"
#include "player/UserHelp.h"

bool 词条抽取局面::持有(int 武器) const {
  return std::find(持有武器.begin(), 持有武器.end(), 武器) != 持有武器.end();
}

bool 词条抽取局面::上阵(int 武器) const {
  return std::find(上阵武器.begin(), 上阵武器.end(), 武器) != 上阵武器.end();
}

// A seal holds at −1 or below and above 0: −1 and 2.5 are sealed, 0 and −0.5 are not.
bool 词条抽取局面::封印(int 武器) const {
  // The first seal entry of that weapon decides.
  for (const auto& [id, left] : 封印武器)
    if (id == 武器) return left <= -1 || left > 0;
  return false;
}

// A row that was never learned has no entry and counts as 0.
int 词条抽取局面::学习次数(int 词条Id) const {
  auto it = 学习词条次数.find(词条Id);
  return it == 学习词条次数.end() ? 0 : it->second;
}

词条抽取局面 词条抽取局面::从战场(const std::vector<Base武器*>& 主人已学习) {
  词条抽取局面 s;
  for (const Base武器* w : 主人已学习)
    if (w) s.持有武器.push_back(static_cast<int>(w->ID));
  s.上阵武器 = User::Instance().L;
  if (战场管理* b = 战场管理::GetInstance()) {
    for (const auto& [w, left] : b->封印武器)
      if (w) s.封印武器.emplace_back(static_cast<int>(w->ID), left);
    s.学习词条次数 = b->学习词条次数;
    if (Player* hero = b->主角.Get(b)) s.新增武器 = hero->新增武器;
    for (const auto& f : b->学习的开局果实buff)
      if (f && f->BuffType == 4) {
        s.果实金色推送 = f->Buffnum;
        break;
      }
    for (const auto& a : b->学习的开局词条)
      if (a && a->Get词条类型() == 词条类别::保底保紫金) {
        s.保底保紫金 = a->参数1;
        break;
      }
  }
  s.拥有飞剑 = UserHelp::Instance().Get拥有武器(2000);
  s.今日顶级词条 = UserHelp::Instance().Get当日限次("每日顶级词条");
  s.本局顶级广告 = User::Instance().Get一局广告已播放次数("顶级词条");
  if (auto* table = 武器词条配置::Instance()) {
    s.已解锁词条 = table->Get已解锁词条();
    s.全部词条 = table->GetData();
    s.飞剑武器行 = table->Get词条行(200000);
  }
  return s;
}
