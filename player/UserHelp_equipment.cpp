/*
 * Handles gaining, spending and raising equipment, the bonuses worn pieces give to weapon
 * families, and hero levels. The record keeps owned pieces with their level in equip2, worn slots
 * with their own copy of the level in equip1, and spare copies as fragments in D2. Bonus queries
 * start from the worn slots and look up the growth data for each slot's level, so the two level
 * copies have to move together.
 */
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "player/Task数据.h"
#include "player/UserHelp.h"
#include "player/neighbours/跳转界面接口.h"
#include "engine/core/Seam.h"

namespace {
constexpr int 空槽 = -1;
constexpr int 主角武器偏移 = 900;

const 装备配置Data* 装备查找(int id) {
  const 装备配置* t = 装备配置::Instance();
  return t ? t->Get装备(id) : nullptr;
}

// A growth row favours a weapon when its kind is the weapon family's name
// followed by "类伤害".
bool 偏爱(const 装备养成Data& growth, const 武器单独Data& weapon) {
  return cfg::EnumText(growth.加成类型) == cfg::EnumText(weapon.套装) + "类伤害";
}
}  // namespace

void UserHelp::获得装备(int 分配Key, int 分配Value, int) {
  User& u = 记录();
  int units = 分配Value;
  if (!找(u.equip2, 分配Key)) {
    // A first gain of 3 gives the piece at level 0 and 2 fragments; a later gain of 3 gives 3
    // fragments.
    u.equip2.push_back({分配Key, 0});
    units -= 1;
  }
  auto& fragments = 找或建(u.D2, 分配Key);
  fragments.t2 = 饱和加(fragments.t2, units);
  u.及时保存数据(true);
}

int UserHelp::Get拥有装备数量(int d1装备, int, bool) const {
  const auto* e = 找(记录().D2, d1装备);
  return e ? e->t2 : 0;
}

bool UserHelp::消耗装备(int id, int, int need, bool) {
  if (auto* e = 找(记录().D2, id); e && e->t2 >= need) {
    // The entry stays in the list when it reaches 0, unlike weapon fragments, whose emptied
    // entries are erased.
    e->t2 -= need;
    return true;
  }
  const 装备配置Data* row = 装备查找(id);
  if (!row) return false;
  eng::Seam<跳转界面接口>::Get().打开("装备碎片", row->名字, row->Id);
  return false;
}

void UserHelp::装备等级提升1(int id, int, bool 装备中, int i) {
  // The daily task counts one upgrade per call, whatever i is.
  Task数据::Instance().添加每日任务进度("升级装备{0}次", 1);
  User& u = 记录();
  if (装备中)
    if (auto* slot = 找(u.equip1, id)) slot->t2 += i;
  if (auto* owned = 找(u.equip2, id)) owned->t2 += i;
}

std::map<词条类别, std::vector<UserHelp::词条行>> UserHelp::GetAll装备特殊词条() const {
  std::map<词条类别, std::vector<词条行>> out;
  const 装备养成配置* growth = 装备养成配置::Instance();
  if (!growth) return out;
  for (const auto& slot : 记录().equip1) {
    if (slot.t1 == 空槽) continue;
    const 装备配置Data* row = 装备查找(slot.t1);
    if (!row) continue;
    for (const auto& affix : growth->Get装备养成词条(row->养成, slot.t2))
      if (affix->转常用属性().empty()) out[affix->Get词条类型()].push_back(affix);
  }
  return out;
}

std::pair<const 装备配置Data*, int> UserHelp::加成法宝(const 武器单独Data& data) {
  const 装备养成配置* growth = 装备养成配置::Instance();
  if (!growth) return {nullptr, 0};
  for (const auto& slot : 记录().equip1) {
    const 装备配置Data* row = 装备查找(slot.t1);
    if (!row) continue;
    auto current = growth->Get当前装备等级(row->养成, slot.t2);
    // The first matching slot wins, so slot order decides when several worn pieces favour the same
    // family.
    if (current && 偏爱(*current, data)) return {row, slot.t2};
  }
  return {nullptr, 0};
}

std::pair<bool, const 装备配置Data*> UserHelp::武器Get法宝的具体加成(const 武器单独Data& data) const {
  const 装备配置Data* row = 加成法宝(data).first;
  return {row != nullptr, row};
}

std::pair<bool, bool> UserHelp::武器Get法宝的是否加成(const 武器单独Data& data) const {
  auto [row, level] = 加成法宝(data);
  if (!row) return {false, false};
  bool extra = false;
  // The table needs no null check here: a non-null row means 加成法宝 has just used it.
  for (const auto& affix : 装备养成配置::Instance()->Get装备养成词条(row->养成, level))
    if (affix->词条类型.find("类别") != std::string::npos && affix->参数2 == static_cast<int>(data.套装)) extra = true;
  return {true, extra};
}

std::pair<bool, float> UserHelp::武器Get法宝的加成(const 武器单独Data& data) const {
  // Stricter than 加成法宝: the growth row must also report Get特殊养成, so a weapon can be favoured there
  // and still get no amount here.
  for (const auto& growth : Get已装备装备养成配置())
    if (growth && growth->Get特殊养成() && 偏爱(*growth, data)) return {true, growth->加成数值};
  return {false, 0.f};
}

bool UserHelp::收到法宝加成(const 武器单独Data& data) const { return 武器Get法宝的加成(data).first; }

std::vector<UserHelp::养成行> UserHelp::Get已装备装备养成配置() const {
  const 装备养成配置* growth = 装备养成配置::Instance();
  return growth ? growth->Get玩家上阵装备数据() : std::vector<养成行>{};
}

int UserHelp::Get主角等级(int id) const {
  const auto* e = 找(记录().UserLevel, id);
  return e ? e->t2 : -1;
}

void UserHelp::Add主角等级(int id, int add) {
  // A new hero starts from 0, so adding 1 gives level 1. Raising comes before the weapon grant so
  // that the grant's save includes the new level.
  找或建(记录().UserLevel, id).t2 += add;
  if (!Get拥有武器(id + 主角武器偏移)) 获得武器(id + 主角武器偏移);
}
