// The hero's weapon factory, its battle preparation and its affix entry
// points.

#include <algorithm>
#include <map>

#include "battle/hero/Player.h"
#include "battle/buff/Buff目录.h"
#include "battle/buff/类别Buff.h"
#include "battle/hero/养成效果.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/保安技能工厂.h"
#include "battle/weapon/保安武器.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备套装配置.h"
#include "config/growth_tables/天赋配置.h"
#include "config/growth_tables/角色主角技能.h"
#include "config/misc_tables/系统等级配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"

namespace {

// The element pairs the summed stats carry.
struct 属性对 {
  玩家常用属性 stat;
  属性 element;
  // True sends a matching stat into 属性防御力加成, false into 属性攻击力加成.
  bool 防御;
};
// 准备战斗 looks each summed stat up here; a stat without a row stays in 属性加成集合 alone.
constexpr 属性对 k属性对[] = {
    {玩家常用属性::金系防御, 属性::金, true},  {玩家常用属性::木系防御, 属性::木, true},
    {玩家常用属性::水系防御, 属性::水, true},  {玩家常用属性::火系防御, 属性::火, true},
    {玩家常用属性::土系防御, 属性::土, true},  {玩家常用属性::金系攻击, 属性::金, false},
    {玩家常用属性::木系攻击, 属性::木, false}, {玩家常用属性::水系攻击, 属性::水, false},
    {玩家常用属性::火系攻击, 属性::火, false}, {玩家常用属性::土系攻击, 属性::土, false},
};

}  // namespace

// Wider than 是副本类型: an id above 9999 counts whatever the type. Level 10000 of an ordinary type
// therefore still gets its summed stats in 准备战斗 but none of the growth effects.
bool Player::is副本(战场类型 type, int id) { return 是副本类型(type) || id > 9999; }

Base武器* Player::加武器(int id, Base武器* 爷爷武器) {
  std::unique_ptr<Base武器> made = 武器工厂::创建(id);
  if (!made) {
    eng::Log::Error("没注册武器+" + std::to_string(id));
    return nullptr;
  }
  Base武器* w = made.get();
  // The store owns the weapon and 装备的武器 holds a bare pointer; growth of the store moves the
  // unique_ptr, not the weapon, so w stays valid.
  武器存放_.push_back(std::move(made));
  w->爷爷武器 = 爷爷武器;
  w->Init(this, id);
  装备的武器.push_back(w);
  // Effects added before this weapon existed reach it here, which is why 准备战斗 adds them before it
  // calls 开枪.
  养成效果加入武器(*w);
  if (auto* log = 战斗日志::当前()) log->记录("weapon", {{"id", id}, {"parent", 爷爷武器 != nullptr}});
  return w;
}

void Player::重建主动技能() {
  // The old skills leave the list but stay alive in 技能存放_, so one still running keeps valid
  // memory.
  for (保安武器* s : 主动技能) s->解除武器();
  主动技能.clear();
  系统等级配置* track = 系统等级配置::Instance();
  if (!track) return;
  for (auto& [row, unlocked] : track->GetAll技能详情(100)) {
    if (!row) continue;
    std::unique_ptr<保安武器> made = 保安技能工厂::创建(row->技能);
    // A row whose skill the factory can't build takes no slot, so an index into 主动技能 counts built
    // skills, not rows of the track.
    if (!made) continue;
    保安武器* s = made.get();
    技能存放_.push_back(std::move(made));
    s->Init保安技能(row, this, unlocked);
    主动技能.push_back(s);
  }
}

void Player::执行主动技能(int index, std::function<void(bool)> call) {
  // An index out of range returns without running call, so a caller must not wait for it.
  if (index < 0 || index >= static_cast<int>(主动技能.size())) return;
  主动技能[static_cast<size_t>(index)]->动画执行(std::move(call), false);
}

void Player::准备战斗(int id, std::function<void(Player*)> 死亡回调) {
  主角死亡事件 = std::move(死亡回调);
  准备战斗(id);
}

// The order matters: stats first, then hit points computed from them, then growth effects, then
// the starting weapon that picks those effects up, and last the learned affixes that look for that
// weapon.
void Player::准备战斗(int id) {
  起始武器_ = id;
  属性加成集合.clear();
  养成效果表.clear();
  战场管理* b = 战场管理::GetInstance();
  // Without a battlefield the preparation runs as an ordinary battle at level 0.
  const 战场类型 type = b ? b->Type : 战场类型::以下克上;
  const int level = b ? b->CurLevel : 0;
  if (!是副本类型(type)) {
    for (const auto& [stat, value] : UserHelp::Instance().GetAll加成()) {
      属性加成集合.push_back({stat, value});
      for (const 属性对& p : k属性对)
        if (p.stat == stat) (p.防御 ? 属性防御力加成 : 属性攻击力加成).push_back({p.element, value});
    }
    // Get生命值 works from the stats just summed, so this has to follow the loop.
    Set生命值(Get生命值());
    重建主动技能();
    eng::Seam<战场Ui接口>::Get().SetUp系统技能(true);
  } else {
    // A dungeon type starts with 1 hit point and an empty stat list.
    Set生命值(1);
  }

  if (!is副本(type, level)) {
    for (const auto& [category, rows] : UserHelp::Instance().GetAll装备特殊词条()) {
      (void)category;
      处理养成特殊词条(rows);
    }
    if (auto* lines = 装备养成配置::Instance())
      for (const auto& row : lines->Get玩家上阵装备数据()) {
        const 装备养成Data* g = row ? row->Get特殊养成() : nullptr;
        if (!g) continue;
        // The perk's type counts from 0 and the class from 1, so type 0 becomes class 1 and type 4
        // class 5; other types give no effect.
        const int k = static_cast<int>(g->加成类型);
        if (k < 0 || k > 4) continue;
        加养成效果(养成效果::类别伤害(static_cast<套装类型>(k + 1), g->加成数值));
      }
    auto* affixes = 武器词条配置::Instance();
    std::vector<int> ids;
    if (auto* sets = 装备套装配置::Instance()) ids = sets->Get已触发套装效果();
    for (int c : Task数据::Instance().收集完成) ids.push_back(c);
    // Each affix goes in as a list of its own, because 处理养成特殊词条 takes one category for the whole
    // list.
    for (int aid : ids)
      if (auto row = affixes ? affixes->Get词条行(aid) : nullptr) 处理养成特殊词条({row});
  }

  开枪(id);

  if (b) {
    bool revive = false;
    if (auto* talents = 天赋配置::Instance())
      for (const auto& t : talents->GetAll天赋获得(User::Instance().Light).second)
        if (t && t->Type == 天赋类型::复活词条) revive = true;
    b->复活词条功能 = revive;
  }

  auto* skills = 角色主角技能::Instance();
  auto* affixes = 武器词条配置::Instance();
  if (skills && affixes) {
    const int hero = User::Instance().CurUser;
    for (const auto& [key, row] : skills->Get角色已学技能(hero, UserHelp::Instance().Get主角等级(hero))) {
      (void)key;
      if (!row || row->解锁标识 == "天赋技能") continue;
      auto affix = affixes->Get词条行(row->词条Id);
      // Affixes bound to another weapon are left out; 学习词条 would otherwise build and equip that
      // weapon.
      if (affix && affix->专属武器ID == id) 学习词条(affix);
    }
  }
}

void Player::开枪(int id) {
  战场管理* b = 战场管理::GetInstance();
  // In 独武器模式 no weapon is made here, yet the firing state below is still set.
  if (!b || !b->独武器模式) 加武器(id, nullptr);
  if (延迟开枪 > 0) {
    发射子弹 = false;
    // With a delay the hero starts with firing off and the full wait stored; with 0 or less it
    // fires at once.
    cur延迟开启 = 延迟开枪;
  } else {
    发射子弹 = true;
  }
}

// The affix goes to the first equipped weapon with its id. If there is none, that weapon is built
// first, so learning an affix can also arm the hero.
void Player::学习词条(const std::shared_ptr<武器词条Data>& data) {
  if (!data) return;
  Base武器* weapon = nullptr;
  for (Base武器* w : 装备的武器)
    if (static_cast<int>(w->ID) == data->专属武器ID) {
      weapon = w;
      break;
    }
  新增武器 = -1;
  if (!weapon) {
    weapon = 加武器(data->专属武器ID, nullptr);
    新增武器 = data->专属武器ID;
  }
  if (auto* log = 战斗日志::当前())
    log->记录("affix", {{"id", data->Id}, {"weapon", data->专属武器ID}, {"learned", weapon != nullptr}});
  // weapon is still null when the factory doesn't know the id; the affix is then dropped and the
  // log entry above says learned false.
  if (weapon) weapon->添加词条(*data);
}

void Player::忘记词条(const std::shared_ptr<武器词条Data>& data) {
  if (!data) return;
  for (Base武器* w : 装备的武器)
    if (static_cast<int>(w->ID) == data->专属武器ID) {
      w->忘记词条(*data);
      return;
    }
}

// The first row decides the category for all, so the caller must pass rows of one category. A null
// first row drops the whole list, while later null rows are just skipped.
void Player::处理养成特殊词条(const std::vector<std::shared_ptr<武器词条Data>>& all) {
  if (all.empty() || !all.front()) return;
  const 词条类别 category = all.front()->Get词条类型();
  // Summed by class, classes in the order first met.
  std::vector<std::pair<套装类型, int>> sums;
  for (const auto& r : all) {
    if (!r) continue;
    // For the summed categories 参数2 is the class and 参数1 the amount. Two rows of 10 and 5 for one
    // class sum to 15, which a percentage category passes on as 0.15.
    const auto cls = static_cast<套装类型>(r->参数2);
    auto it = std::find_if(sums.begin(), sums.end(), [cls](const auto& e) { return e.first == cls; });
    if (it == sums.end()) {
      sums.push_back({cls, 0});
      it = std::prev(sums.end());
    }
    it->second += r->参数1;
  }
  const auto 单个 = [&] {
    // Several rows are reported but not refused: the currency cases go on with the first class's
    // sum, 类别专属 with the first row.
    if (all.size() > 1) eng::Log::Error("请考虑改情况，有多个专属效果=======");
  };
  switch (category) {
    case 词条类别::类别cd:
      for (const auto& [cls, sum] : sums) 加养成效果(养成效果::类别CD(cls, static_cast<float>(sum) / 100.f));
      return;
    case 词条类别::经验加成:
    case 词条类别::金币加成:
      单个();
      if (!sums.empty())
        加养成效果(养成效果::增加货币(category == 词条类别::经验加成, static_cast<float>(sums.front().second) / 100.f));
      return;
    case 词条类别::类别专属:
      单个();
      // Takes the raw row rather than the sums, since 参数2 is an argument here and not a class.
      if (养成效果 e; 养成效果::类别专属(*all.front(), e)) 加养成效果(std::move(e));
      return;
    default:
      break;
  }
  // 类别飞行速度 … 类别穿透 map to the weapon keys in the same order.
  static const std::map<词条类别, std::pair<词条枚举, bool>> k类别键 = {
      {词条类别::类别飞行速度, {词条枚举::飞行速度, true}},   {词条类别::类别攻击, {词条枚举::真气伤害, true}},
      {词条类别::类别数量, {词条枚举::真气数量, false}},      {词条类别::类别连发数量, {词条枚举::真气连发数量, false}},
      {词条类别::类别体积, {词条枚举::真气体积, true}},       {词条类别::类别分裂, {词条枚举::真气分裂, false}},
      {词条类别::类别暴击, {词条枚举::真气暴击, true}},       {词条类别::类别暴击伤害, {词条枚举::真气暴击伤害, true}},
      {词条类别::类别穿透, {词条枚举::真气穿透, false}},
  };
  auto it = k类别键.find(category);
  if (it == k类别键.end()) return;
  // The flag tells percentages from counts: a sum of 20 for 类别攻击 becomes 0.2, while a sum of 2 for
  // 类别数量 stays 2.
  const auto [key, fraction] = it->second;
  for (const auto& [cls, sum] : sums)
    加养成效果(养成效果::类别属性(cls, key, fraction ? static_cast<float>(sum) / 100.f : static_cast<float>(sum)));
}

void Player::加养成效果(养成效果 e) {
  if (auto* log = 战斗日志::当前()) log->记录("growth", {{"name", e.名字}, {"value", 战斗日志::数(e.值)}});
  // Outside dungeons (the preparation decides) the hero holds the effect
  // for the whole battle.
  AddBuff(Buff目录::养成(e));
  养成效果表.push_back(std::move(e));
}

void Player::养成效果加入武器(Base武器& w) {
  收到的Buff.遍历类型(影响类型::监听武器, [&w](BaseBuff& e) {
    // Other kinds of effect may listen for weapons too; the cast passes over those that are not
    // 类别Buff.
    if (auto* c = dynamic_cast<类别Buff*>(&e)) c->触发效果(&w);
  });
}
