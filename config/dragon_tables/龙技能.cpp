/*
 * Chooses the skill rows of a dragon and decides on each blow whether a skill fires. Set武器 takes
 * over a row, and 随机触发 then tests the ban affix, the health window and the chance, in that order.
 */
#include "config/dragon_tables/龙技能.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(龙技能)

void 龙技能随机参数::Set武器(std::shared_ptr<龙技能Data> data) {
  // Null data keeps the old weapon, skill and limit, but the window becomes 0 to 0, so nothing
  // fires.
  curdata = std::move(data);
  if (!curdata) return;
  武器 = curdata->武器名;
  技能 = curdata->技能;
  攻击限制 = curdata->攻击限制;
}

bool 龙技能随机参数::随机触发(float 血量, const 战场管理接口* 战场) const {
  // Asked on every blow: the list's storage stays for the next one.
  thread_local std::vector<开局词条摘要> learned;
  learned.clear();
  if (战场) {
    战场->填入开局词条(learned);
    for (const auto& a : learned)
      if (a.类别 == 词条类别::龙彻底禁魔) return false;
  }
  // 血量 is a fraction. 0.3f times 100 is slightly above 30 and would miss a window ending at 30, so
  // near-whole values are rounded.
  double x = static_cast<double>(血量) * 100.0;
  if (double whole = std::round(x); std::fabs(x - whole) < 1e-3) x = whole;
  int min = curdata ? curdata->触发血量min : 0;
  int max = curdata ? curdata->触发血量 : 0;
  // The lower end is excluded, so at 30 the window 0-30 fires and 30-60 does not.
  if (!(min < x && x <= max)) return false;
  float range = 10000.f;
  if (战场) {
    // A forced trigger still has to pass the ban and the window above.
    if (战场->测试必定触发技能()) return true;
    for (const auto& a : learned) {
      bool rage = 武器 == 武器枚举::龙狂暴加速;
      // Widening the range lowers the odds: with 参数1 at 25 it becomes 12500, and a chance of 2500
      // drops from 25% to 20%. Several affixes multiply.
      if ((a.类别 == 词条类别::降低龙狂暴 && rage) || (a.类别 == 词条类别::降低龙攻率 && !rage))
        range *= 1.f + static_cast<float>(a.参数1) / 100.f;
    }
  }
  return eng::Context::Current().random().Range(0.f, range) <= static_cast<float>(触发概率);
}

std::vector<龙技能::行> 龙技能::Get龙技能s(int id) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->技能 == id) out.push_back(r);
  return out;
}

namespace {

void CheckSkillRow(const 龙技能Data& r, cfg::RowContext& ctx) {
  int w = static_cast<int>(r.武器名);
  if (!((w >= 100 && w <= 160) || w == 200))
    ctx.Error("武器名", cfg::EnumText(r.武器名) + " is no dragon skill weapon (龙跟踪 100 … 龙跟踪多个 160, 副本好子弹 200)");
  // Equal ends are refused because the window excludes its minimum and would be empty.
  if (r.触发血量min < 0 || r.触发血量 > 100 || r.触发血量min >= r.触发血量)
    ctx.Error("触发血量", "expected 0 <= 触发血量min < 触发血量 <= 100");
  if (r.触发概率 < 0 || r.触发概率 > 10000) ctx.Error("触发概率", "a chance out of 10000");
  if (r.攻击限制 < 0) ctx.Error("攻击限制", "cannot be negative");
}

}  // namespace

const cfg::TableSchema<龙技能, 龙技能Data>& 龙技能::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<龙技能, 龙技能Data>();
    s.rows()
        .Add("技能", &龙技能Data::技能).Key("龙技能", false)
        .Add("技能Id", &龙技能Data::技能Id).Key("龙技能行")
        .Add("武器名", &龙技能Data::武器名)
        .Add("触发血量min", &龙技能Data::触发血量min)
        .Add("触发血量", &龙技能Data::触发血量)
        .Add("触发概率", &龙技能Data::触发概率)
        .Add("攻击限制", &龙技能Data::攻击限制)
        .Add("技能资源", &龙技能Data::技能资源)
        .Check(CheckSkillRow);
    return s;
  }();
  return schema;
}
