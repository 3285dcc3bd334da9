// Affixes and chests in battle: the chest's panel with its candidate test,
// the learn statistics, the whole-battle flying sword.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle/战场打点.h"
#include "battle/战斗日志.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "player/User.h"
#include "player/UserHelp.h"

namespace {

// The flying sword and its first affix.
constexpr int k轩辕剑 = 200000;
constexpr int k轩辕剑飞剑 = 200001;

// A missing id counts as zero, and the lookup adds no entry to the map.
int 次数(const std::map<int, int>& m, int id) {
  auto it = m.find(id);
  return it == m.end() ? 0 : it->second;
}

}  // namespace

void 战场管理::学习词条(std::shared_ptr<武器词条Data> data, bool 顶级推送) {
  if (!data) {
    eng::Log::Error("学习词条: 没有词条");
    return;
  }
  if (auto* log = 战斗日志::当前())
    log->记录("affix", {{"id", data->Id}, {"learned", true}, {"top", 顶级推送}});
  // Affixes whose owner id is below 20 are only stored, for Show词条面板 to search later. They reach
  // neither the hero nor the learn counts.
  if (data->专属武器ID < 20) {
    学习的开局词条.push_back(data);
    return;
  }
  // Ids divisible by 100 are not real affixes: 200000 leaves the favourite weapon and the gold
  // count alone, while 200001 can change both.
  const bool real = data->Id % 100 != 0;
  if (real) {
    // This is a running streak, not a total: learning for weapons A, A, B leaves B with 1.
    if (data->专属武器ID == 喜欢的武器.t1) {
      ++喜欢的武器.t2;
    } else {
      喜欢的武器 = {data->专属武器ID, 1};
    }
  }
  ++学习词条次数[data->Id];
  if (Player* hero = 主角.Get(this)) hero->学习词条(data);
  if (data->专属武器ID == 2000 && !UserHelp::Instance().Get拥有武器(2000))
    eng::Seam<战场Ui接口>::Get().显示轩辕剑图标(1);
  // Only affixes counted here use up the gold limit tested in 可以出现; top pushes are left out.
  if (!顶级推送 && data->品质 == "金色" && real) ++学习金色次数;
}

bool 战场管理::可以出现(const 武器词条Data& w, 宝箱类型 type) {
  if (w.解锁 > 0) return false;
  Player* hero = 主角.Get(this);
  const int owner = w.专属武器ID;
  // A weapon sealed for a while or for good offers nothing.
  for (const auto& [weapon, left] : 封印武器)
    if (weapon && static_cast<int>(weapon->ID) == owner) {
      // A negative value seals for good and a positive one for a while; at 0 the seal has lapsed
      // and the other tests go on.
      if (left <= -1 || left > 0) return false;
      break;
    }
  bool inPlay = false;
  if (hero)
    for (const Base武器* weapon : hero->装备的武器) inPlay = inPlay || (weapon && static_cast<int>(weapon->ID) == owner);
  const auto& deployed = User::Instance().L;
  // The owner must be carried by the hero or be in the user's deployed list; either is enough.
  if (!inPlay && std::find(deployed.begin(), deployed.end(), owner) == deployed.end()) return false;
  // An owner without an entry stays at level 0, so an unlock row asking for level 1 rejects its
  // affix.
  int level = 0;
  for (const auto& e : User::Instance().L2)
    if (e.t1 == owner) {
      level = e.t2;
      break;
    }
  if (auto* weapons = 武器配置::Instance())
    for (const auto& r : weapons->GetData())
      if (r->武器ID == owner && r->解锁词条 == w.Id) {
        if (level < r->等级) return false;
        break;
      }
  const bool real = w.Id % 100 != 0;
  if (real && w.品质 == cfg::EnumName(武器品质枚举::绿色) && 次数(不喜欢词条出现次数, w.Id) >= 不希望绿色) return false;
  if (次数(学习词条次数, w.Id) >= w.可学习次数) return false;
  // A gold chest skips both the gold limit and the roll below.
  if (w.品质 != "金色" || !real || type == 宝箱类型::金色宝箱) return true;
  // A limit of 0 or less means no limit.
  if (学习金色限制 > 0 && 学习金色次数 >= 学习金色限制) return false;
  // The roll is fresh on each call, so the same gold affix may pass for one panel and fail for the
  // next.
  return eng::Context::Current().random().Range(0, 100) <= 学习金色概率;
}

void 战场管理::Show词条面板(宝箱类型 type) {
  if (auto* log = 战斗日志::当前())
    log->记录("panel", {{"what", "chest"}, {"chest", std::string(cfg::EnumName(type))}, {"open", !禁止获得词条}});
  if (禁止获得词条) return;
  if (Type == 战场类型::副本1) {
    // The first dungeon has no panel: its chests make every head send down
    // its good bullet, whose affix bullets the hero picks by touching.
    if (auto* log = 战斗日志::当前()) log->记录("panel", {{"what", "dungeon chest"}, {"open", false}});
    // The loop runs over a copy, so it stays valid if firing changes the list of heads.
    const std::vector<龙头*> heads = all龙头;
    for (龙头* h : heads)
      if (h) h->直接触发执行武器(武器枚举::副本好子弹, type);
    return;
  }
  auto& panels = eng::Seam<词条选择界面接口>::Get();
  if (type == 宝箱类型::混沌宝箱) {
    panels.打开混沌词条选择();
    return;
  }
  // This key's time is set to 0 before the panel opens; the failure path below sets the same key
  // back to 游戏倍数.
  M0::Boot::Instance()->SetTime0("普通词条", 0);
  词条面板请求 req;
  const 关卡Data* level = Cur关卡Data;
  req.全要次数上限 = level ? level->全要次数 : 0;
  // Only the first matching affix raises the cap: a level value of 2 with 参数1 of 1 gives 3.
  for (const auto& a : 学习的开局词条)
    if (a && a->Get词条类型() == 词条类别::词条全要加) {
      req.全要次数上限 += a->参数1;
      break;
    }
  req.学习次数 = level ? level->推送次数 : 0;
  if (auto* affixes = 武器词条配置::Instance())
    for (const auto& r : affixes->GetData())
      if (r && 可以出现(*r, type)) req.随机库.push_back(r);
  if (Player* hero = 主角.Get(this)) req.主人已学习 = hero->装备的武器;
  req.宝箱 = type;
  req.刷新 = false;
  // Without a window the battle goes on as if the panel had closed unchosen.
  if (!panels.打开词条选择(req)) M0::Boot::Instance()->SetTime0("普通词条", 游戏倍数);
  // The count is sent before it is raised, so the report carries the number of panels counted
  // before this one.
  if (level && level->关卡序号 == 10 && 开词条数量 <= 9) 战场打点::发送("新手第x宝箱", 开词条数量);
  ++开词条数量;
}

// These counts let 可以出现 drop a green affix once it has been offered 不希望绿色 times.
void 战场管理::这次随机3条(const std::vector<std::shared_ptr<武器词条Data>>& 加三条) {
  for (const auto& a : 加三条)
    if (a) ++不喜欢词条出现次数[a->Id];
}

void 战场管理::刷新开局词条() { eng::Seam<词条选择界面接口>::Get().打开开局词条选择(); }

void 战场管理::学习轩辕剑(int n) {
  武器词条配置* affixes = 武器词条配置::Instance();
  // A table without the flying sword's rows skips what it lacks.
  if (auto sword = affixes ? affixes->Get词条行(k轩辕剑) : nullptr) {
    学习词条(sword, false);
  } else {
    eng::Log::Error("武器词条配置没有轩辕剑: " + std::to_string(k轩辕剑));
  }
  if (n < 1) return;
  auto blade = affixes ? affixes->Get词条行(k轩辕剑飞剑) : nullptr;
  if (!blade) {
    eng::Log::Error("武器词条配置没有轩辕剑飞剑: " + std::to_string(k轩辕剑飞剑));
    return;
  }
  // Each pass is a full learn with no check against 可学习次数.
  for (int k = 0; k < n; ++k) 学习词条(blade, false);
}

// This only records the count and shows the icon; no affix is learned here.
void 战场管理::set整局飞剑(int i) {
  整局轩辕剑 = true;
  整局轩辕剑飞剑次数 = i;
  eng::Seam<战场Ui接口>::Get().显示轩辕剑图标(1);
}
