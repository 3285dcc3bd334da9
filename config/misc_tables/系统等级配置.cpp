/*
 * Works out from the total of ads watched which skill levels the system track has lit for an
 * owner, and where the player stands on it. 走过 walks the track and matches steps to the owner's
 * skill rows; 培养所得 and 所有点亮 collect what it reports, and GetAll技能详情 sets the result against all
 * the owner's skills. The walk relies on steps being in order of ads, which CheckTrack verifies.
 */
#include "config/misc_tables/系统等级配置.h"

#include "config/neighbours/玩家记录接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(系统等级配置)

template <class Fn>
void 系统等级配置::走过(int 谁的技能, Fn&& fn) const {
  const 保安技能配置* skills = 保安技能配置::Instance();
  std::vector<技能行> owner = skills ? skills->Get谁的全部技能(谁的技能) : std::vector<技能行>{};
  int ads = eng::Seam<玩家记录接口>::Get().Get广告总次数();
  for (const auto& step : Datas) {
    for (const auto& s : owner)
      if (s->技能Id % 100 == step->技能Index && s->等级 == step->等级) {
        fn(s);
        break;
      }
    // Tested after the step was handed on, so the step the player stands on counts as owned. With
    // 5 ads and steps asking 2, 5, 8 and 10, the walk covers 2, 5 and 8.
    if (step->所需广告 > ads) break;
  }
}

std::vector<系统等级配置::技能行> 系统等级配置::培养所得(int 谁的技能) const {
  std::vector<技能行> out;
  走过(谁的技能, [&](const 技能行& s) {
    for (auto& e : out)
      if (e->技能Id == s->技能Id) {
        // A later step replaces the earlier level of the same skill in its place, so the highest
        // level is kept only if the track lists levels in rising order.
        e = s;
        return;
      }
    out.push_back(s);
  });
  return out;
}

std::vector<系统等级配置::技能行> 系统等级配置::所有点亮(int 谁的技能) const {
  std::vector<技能行> out;
  走过(谁的技能, [&](const 技能行& s) { out.push_back(s); });
  return out;
}

std::vector<std::pair<系统等级配置::技能行, bool>> 系统等级配置::GetAll技能详情(int id) const {
  std::vector<技能行> owned = 培养所得(id);
  const 保安技能配置* skills = 保安技能配置::Instance();
  std::vector<std::pair<技能行, bool>> out;
  if (!skills) return out;
  for (const auto& s : skills->Get谁的全部技能(id)) {
    bool lit = false;
    for (const auto& o : owned) lit = lit || o->Id == s->Id;
    std::pair<技能行, bool>* entry = nullptr;
    for (auto& e : out)
      if (e.first->技能Id == s->技能Id) entry = &e;
    if (lit) {
      if (entry)
        *entry = {s, true};
      else
        out.emplace_back(s, true);
    } else if (!entry) {
      // Unlit levels replace each other until a lit one arrives, which they cannot displace. Of
      // levels 1, 2 and 3 with 2 lit, level 2 remains; with none lit, level 3 does.
      out.emplace_back(s, false);
    } else if (!entry->second) {
      *entry = {s, false};
    }
  }
  return out;
}

std::tuple<系统等级Data*, 系统等级Data*, 系统等级Data*> 系统等级配置::当前等级() const {
  if (Datas.empty()) return {nullptr, nullptr, nullptr};
  int ads = eng::Seam<玩家记录接口>::Get().Get广告总次数();
  // The last step stands when the player has passed them all. Otherwise it is the first step
  // asking more ads than watched, the same one at which 走过 stops.
  系统等级Data* cur = Datas.back().get();
  for (const auto& step : Datas)
    if (step->所需广告 > ads) {
      cur = step.get();
      break;
    }
  auto byId = [&](int id) -> 系统等级Data* {
    for (const auto& step : Datas)
      if (step->Id == id) return step.get();
    return nullptr;
  };
  // Neighbours are found by Id, not by position, so a gap in the ids gives null on that side.
  return {byId(cur->Id - 1), cur, byId(cur->Id + 1)};
}

namespace {

void CheckStepRow(const 系统等级Data& r, cfg::RowContext& ctx) {
  // The key is built as text, for example "3级2" for 技能Index 3 at 等级 2, and must match the spelling
  // of the 保安技能等级 keys.
  ctx.Ref("技能Index", "保安技能等级", std::to_string(r.技能Index) + "级" + std::to_string(r.等级));
  if (r.所需广告 < 0) ctx.Error("所需广告", "cannot be negative");
}

void CheckTrack(const std::vector<系统等级Data>& rows, const std::vector<int>& at, cfg::TableReport& rep) {
  // Starts at 1 because each row is compared with the one before it. Equal ad counts are accepted;
  // only a drop is reported.
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].Id != rows[i - 1].Id + 1)
      rep.Error(at[i], "Id", "steps follow each other: expected " + std::to_string(rows[i - 1].Id + 1));
    if (rows[i].所需广告 < rows[i - 1].所需广告)
      rep.Error(at[i], "所需广告", "the track cannot ask for fewer ads than the step before");
  }
}

}  // namespace

const cfg::TableSchema<系统等级配置, 系统等级Data>& 系统等级配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<系统等级配置, 系统等级Data>();
    s.rows()
        .Add("Id", &系统等级Data::Id).Key("系统等级")
        .Add("技能Index", &系统等级Data::技能Index)
        .Add("等级", &系统等级Data::等级)
        .Add("所需广告", &系统等级Data::所需广告)
        .Check(CheckStepRow)
        .CheckAll(CheckTrack);
    return s;
  }();
  return schema;
}
