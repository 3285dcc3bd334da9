/*
 * Turns a settlement row into a list of reward rows, and finds the level a settlement row belongs
 * to. Get奖励内容 looks the row up by id, adds its fixed amounts through 奖励配置::添加奖励行, then appends
 * hero fragments for the heroes 主角资源配置 reports as unlocked. Those fragments are drawn from the
 * current context's random source unless a preview is asked for. The row check guards the pairing
 * of 换形 and 换形概率 that the draw relies on.
 */
#include "config/level_tables/关卡结算奖励.h"

#include <algorithm>

#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/主角资源配置.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(关卡结算奖励)

int 关卡结算Data::归属关卡() const {
  // Levels are searched in table order, so a reward shared by several levels belongs to the first.
  // Without the level table the answer is 0, as for a row that no level names.
  const 关卡配置* levels = 关卡配置::Instance();
  if (!levels) return 0;
  for (const auto& l : levels->GetData())
    if (std::find(l->奖励s.begin(), l->奖励s.end(), id) != l->奖励s.end() || l->Get扫荡() == id) return l->关卡序号;
  return 0;
}

// The pointer refers to the row the table holds; the caller does not own it.
关卡结算Data* 关卡结算奖励::Find(int id) const {
  for (const auto& r : Datas)
    if (r->id == id) return r.get();
  return nullptr;
}

std::vector<奖励配置::行> 关卡结算奖励::Get奖励内容(int id, int 关卡Id, bool 预览) const {
  std::vector<奖励配置::行> out;
  const 关卡结算Data* row = Find(id);
  if (!row) {
    eng::Log::Error("关卡结算奖励没有这个id+" + std::to_string(id));
    return out;
  }
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::金币), row->金币);
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::体力), row->体力);
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::灵玉), row->钻石);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 0, row->绿碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 1, row->蓝碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 2, row->紫碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 3, row->金碎片, row->概率);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 4, row->红碎片, row->概率);
  奖励配置::添加奖励行(out, 奖励类型::经验, 0, row->角色经验);
  奖励配置::添加奖励行(out, 奖励类型::装备碎片, 0, row->装备碎片);

  // A 关卡Id of 0 or below leaves the hero fragments out.
  if (关卡Id > 0 && !row->换形.empty()) {
    const 主角资源配置* heroes = 主角资源配置::Instance();
    std::vector<int> ids = heroes ? heroes->解锁的角色s(关卡Id) : std::vector<int>{};
    const auto& counts = row->换形;
    const auto& weights = row->换形概率;
    // i points at the second option of the current hero's pair: 1 for the first hero, 3 for the
    // second, 5 for the third. The order of ids therefore decides which pair a hero gets.
    size_t i = 1;
    for (int hero : ids) {
      auto r = std::make_shared<奖励Data>();
      r->奖励类型 = 奖励类型::主角碎片;
      r->item = hero;
      if (预览) {
        // The preview shows the pair's second count, or 1 when the list has no pair left for this
        // hero.
        r->Count = i < counts.size() ? counts[i] : 1;
      } else {
        // i stays where it is on this path, so once the pairs run out the remaining heroes get no
        // row either.
        if (i >= counts.size() || i >= weights.size()) continue;
        // With weights 30 and 70 the range ends at 100: a draw of 30 gives the first count, a draw
        // of 31 the second.
        int draw = eng::Context::Current().random().Range(0, weights[i - 1] + weights[i]);
        r->Count = draw <= weights[i - 1] ? counts[i - 1] : counts[i];
      }
      out.push_back(std::move(r));
      i += 2;
    }
  }
  return out;
}

namespace {

void CheckSettlementRow(const 关卡结算Data& r, cfg::RowContext& ctx) {
  if (r.换形.size() % 2 != 0) ctx.Error("换形", "expected a pair of counts per hero");
  // The draw reads both lists with the same index, so they must have the same length.
  if (r.换形概率.size() != r.换形.size()) ctx.Error("换形概率", "expected one weight per count of 换形");
  for (size_t i = 0; i < r.换形概率.size(); ++i)
    if (r.换形概率[i] < 0) ctx.Error("换形概率[" + std::to_string(i) + "]", "weights cannot be negative");
  const std::pair<const char*, int> amounts[] = {{"金币", r.金币},   {"绿碎片", r.绿碎片},     {"蓝碎片", r.蓝碎片},
                                                 {"紫碎片", r.紫碎片}, {"金碎片", r.金碎片},     {"红碎片", r.红碎片},
                                                 {"角色经验", r.角色经验}, {"装备碎片", r.装备碎片}, {"体力", r.体力},
                                                 {"钻石", r.钻石}};
  for (auto [field, v] : amounts)
    if (v < 0) ctx.Error(field, "amounts cannot be negative");
}

}  // namespace

const cfg::TableSchema<关卡结算奖励, 关卡结算Data>& 关卡结算奖励::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<关卡结算奖励, 关卡结算Data>();
    s.Field("困难加成", &关卡结算奖励::困难加成).Field("噩梦加成", &关卡结算奖励::噩梦加成);
    s.rows()
        .Add("id", &关卡结算Data::id).Key("关卡结算奖励")
        .Add("类型", &关卡结算Data::类型)
        .Add("金币", &关卡结算Data::金币)
        .Add("绿碎片", &关卡结算Data::绿碎片)
        .Add("蓝碎片", &关卡结算Data::蓝碎片)
        .Add("紫碎片", &关卡结算Data::紫碎片)
        .Add("金碎片", &关卡结算Data::金碎片)
        .Add("红碎片", &关卡结算Data::红碎片)
        .Add("概率", &关卡结算Data::概率)
        .Add("角色经验", &关卡结算Data::角色经验)
        .Add("装备碎片", &关卡结算Data::装备碎片)
        .Add("体力", &关卡结算Data::体力)
        .Add("钻石", &关卡结算Data::钻石)
        .Add("换形", &关卡结算Data::换形)
        .Add("换形概率", &关卡结算Data::换形概率)
        .Check(CheckSettlementRow);
    return s;
  }();
  return schema;
}
