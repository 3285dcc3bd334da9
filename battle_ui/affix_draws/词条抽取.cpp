/*
 * Fills one affix offer in place, with each random choice taken from the one generator handed in.
 * 组成 runs the draw for the chest kind, then the guaranteed replacement, the shuffle and the top
 * slot. That order matters: the replacement drops the row drawn first, and the top push leaves out
 * rows already on offer. The draws append to 随机3 without clearing it, so rows left in it
 * beforehand stay in the offer. A result of 改为初级 comes back before the later steps have run.
 */
#include "battle_ui/affix_draws/词条抽取.h"

#include <algorithm>
#include <string>

#include "config/weapon_tables/武器词条配置.h"
#include "core/log/BDebug.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

namespace {

// A row whose Id is a multiple of 100 stands for the weapon itself: 200000 passes, 200001 is an
// affix. An Id of 0 passes as well, so the weapon draw excludes it by a test of its own.
bool 是武器行(const 武器词条Data& r) { return r.Id % 100 == 0; }

// An empty result equals no quality, so a row whose text does not parse is never picked by
// quality.
std::optional<品质> 品质Of(const 武器词条Data& r) { return cfg::ParseEnum<品质>(r.品质); }

template <class T>
bool 含有(const std::vector<T>& list, const T& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The distinct weapons of the rows, in row order.
std::vector<int> 各武器(const std::vector<词条抽取::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows)
    if (!含有(out, r->专属武器ID)) out.push_back(r->专属武器ID);
  return out;
}

}  // namespace

词条抽取::词条抽取(词条报价& 报价, const 词条抽取局面& 局面, eng::Random& 随机) : o_(报价), s_(局面), r_(随机) {}

std::vector<词条抽取::行> 词条抽取::随机排序(std::vector<行> rows) {
  // Each row gets its key once, before the sort, because keys drawn inside the comparison would
  // give no consistent order. Rows A, B, C with keys 40, 7, 40 come out as B, A, C.
  std::vector<std::pair<int, 行>> keyed;
  keyed.reserve(rows.size());
  for (auto& r : rows) keyed.emplace_back(r_.Range(0, 100), std::move(r));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<行> out;
  out.reserve(keyed.size());
  for (auto& [k, r] : keyed) out.push_back(std::move(r));
  return out;
}

std::vector<词条抽取::行> 词条抽取::持有武器的词条() {
  std::vector<行> rows;
  for (const auto& r : o_.all)
    if (r && !是武器行(*r) && s_.持有(r->专属武器ID)) rows.push_back(r);
  // The skill draw relies on this shuffle: it takes the front row's weapon as a random one, so a
  // weapon with more rows comes up more often there.
  return 随机排序(std::move(rows));
}

void 词条抽取::打乱() { o_.随机3 = 随机排序(std::move(o_.随机3)); }

bool 词条抽取::武器宝箱处理() {
  o_.标题状态 = 词条报价::标题::武器;
  std::vector<行> candidates;
  for (const auto& r : o_.all) {
    if (!r || r->Id == 0 || !是武器行(*r) || !s_.上阵(r->专属武器ID)) continue;
    bool other = false;
    for (int w : s_.持有武器) other = other || w != r->专属武器ID;
    if (other) candidates.push_back(r);
  }
  // Without a weapon to offer, the skill draw fills the offer as for a first set-up, and the false
  // result lets 组成 push a top affix afterwards.
  if (candidates.empty()) {
    技能宝箱处理(false);
    return false;
  }
  // A picked row leaves the candidates, so it cannot be drawn again; two candidates give an offer
  // of two rows.
  for (int k = 0; k < 3 && !candidates.empty(); ++k) {
    const int i = r_.Range(0, static_cast<int>(candidates.size()));
    o_.随机3.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
  // The top card is shown only if the player does not own weapon 2000, the hero does not hold it
  // and the table has its row, so 显示 is not set here with a null row.
  if (s_.拥有飞剑 || s_.持有(2000) || !s_.飞剑武器行) {
    o_.顶级状态 = 词条报价::顶级::隐藏;
    o_.顶级词条 = nullptr;
  } else {
    o_.顶级状态 = 词条报价::顶级::显示;
    o_.顶级词条 = s_.飞剑武器行;
  }
  return true;
}

bool 词条抽取::金色宝箱处理() {
  std::vector<行> candidates = 持有武器的词条();
  if (candidates.empty()) return false;
  // The gold offer reads as a skill offer: its rows are affixes.
  o_.标题状态 = 词条报价::标题::技能;
  for (int k = 0; k < 3; ++k) {
    行 got;
    if (!candidates.empty()) {
      // The weapons are listed anew each round because the previous pick removed a row. If A has
      // the only gold row, round one must choose A; in round two no weapon has gold left, so all
      // remaining ones compete.
      std::vector<int> weapons = 各武器(candidates);
      std::vector<int> gold;
      for (int w : weapons)
        for (const auto& r : candidates)
          if (r->专属武器ID == w && r->品质 == "金色") {
            gold.push_back(w);
            break;
          }
      if (!gold.empty()) weapons = gold;
      // The draw is by weapon, not by row: a weapon with one row is as likely as one with nine.
      const int w = weapons[static_cast<size_t>(r_.Range(0, static_cast<int>(weapons.size())))];
      got = 知道武器随机可选品质(w, candidates, 品质::金色);
    }
    if (got) {
      o_.随机3.push_back(got);
    } else {
      全随机补充();
    }
  }
  eng::Json ids = eng::Json::array();
  for (const auto& r : o_.随机3) ids.push_back(r ? r->专属武器ID : 0);
  M0::BDebug::Log("这是金色宝箱结果==" + eng::DumpJson(ids));
  return true;
}

void 词条抽取::技能宝箱处理(bool 刷新) {
  o_.标题状态 = 词条报价::标题::技能;
  std::vector<行> candidates = 持有武器的词条();
  // The fill-ins are independent draws that remove nothing, so the same row may come up more than
  // once.
  if (candidates.empty()) {
    for (int k = 0; k < 3; ++k) 全随机补充();
    return;
  }
  if (o_.太喜欢 > 0) {
    std::vector<行> others;
    for (const auto& r : candidates)
      if (r->专属武器ID != o_.太喜欢) others.push_back(r);
    // The avoided weapon is dropped only while others remain; if all candidates belong to it, they
    // stay.
    if (!others.empty()) candidates = std::move(others);
  }
  int count = 0;
  auto 首个武器 = [&]() { return candidates.empty() ? 0 : candidates.front()->专属武器ID; };
  // The chosen row is erased from candidates, so later steps cannot take it again. False means
  // that nothing was added, and the caller must not count a card.
  auto 取 = [&](int weapon, 品质 q) -> bool {
    if (candidates.empty()) return false;
    行 row = 知道武器随机可选品质(weapon, candidates, q);
    if (!row) return false;
    o_.随机3.push_back(row);
    return true;
  };
  if (s_.果实金色推送) {
    // Only the presence of a gold entry matters here, not its weight. The fruit's value is a
    // percentage: 30 succeeds on draws 0 to 29.
    const std::vector<组合类<品质, int>> weights = o_.保底权重;
    for (const auto& e : weights) {
      if (e.t1 != 品质::金色) continue;
      if (r_.Range(0, 100) >= *s_.果实金色推送) continue;
      if (取(首个武器(), 品质::金色)) count = 1;
      break;
    }
  }
  // A weapon just added gets a card before the random ones. The values −1 and 0 mean there is
  // none.
  if (s_.新增武器 >= 1 && 取(s_.新增武器, 品质::绿色)) ++count;
  if (刷新) {
    const 品质 q1 = 随机品质();
    if (取(首个武器(), q1)) ++count;
    // The second weighted pick is skipped when the first quality drawn was gold. The test looks at
    // the quality drawn, not at the row obtained, which may be of another quality.
    if (q1 != 品质::金色) {
      const 品质 q2 = 随机品质();
      if (!candidates.empty()) {
        const int i = r_.Range(0, static_cast<int>(candidates.size()));
        if (取(candidates[static_cast<size_t>(i)]->专属武器ID, q2)) ++count;
      }
    }
    if (count >= 3) return;
  }
  // The count rises even if the fill-in finds no row, so the loop ends after three rounds at most
  // and the offer may stay short.
  for (; count < 3; ++count) {
    if (candidates.empty()) {
      全随机补充();
      continue;
    }
    const std::vector<int> weapons = 各武器(candidates);
    const int w = weapons[static_cast<size_t>(r_.Range(0, static_cast<int>(weapons.size())))];
    if (!取(w, 品质::绿色)) 全随机补充();
  }
}

词条抽取::行 词条抽取::知道武器随机可选品质(int id, std::vector<行>& 武器相关data, 品质 优先品质) {
  auto 组 = [&](品质 q) {
    std::vector<行> rows;
    for (const auto& r : 武器相关data)
      if (r && r->专属武器ID == id && 品质Of(*r) == q) rows.push_back(r);
    return rows;
  };
  std::vector<品质> order;
  // The second condition lets a preferred quality below blue in once: gold steps down as far as
  // blue, while green adds just itself. The full list added next repeats some qualities, which
  // costs nothing since a quality without rows is skipped.
  for (int q = static_cast<int>(优先品质); q >= static_cast<int>(品质::蓝色) || q == static_cast<int>(优先品质); --q)
    order.push_back(static_cast<品质>(q));
  for (const auto& [q, name] : cfg::EnumInfo<品质>::members) order.push_back(q);
  for (品质 q : order) {
    std::vector<行> rows = 组(q);
    if (rows.empty()) continue;
    行 row = rows[static_cast<size_t>(r_.Range(0, static_cast<int>(rows.size())))];
    // The row was copied from this same list, so find hits and erase gets a valid position.
    武器相关data.erase(std::find(武器相关data.begin(), 武器相关data.end(), row));
    return row;
  }
  // A weapon whose rows ran out: the offer holds one card less.
  eng::Log::Warning("请检查");
  return nullptr;
}

void 词条抽取::全随机补充() {
  std::vector<行> kept;
  // This reads the unlocked rows of the table instead of the offer's pool, so it can still find a
  // card when that pool has run out. The weapon must be held and not sealed.
  for (const auto& r : s_.已解锁词条)
    if (r && r->解锁 == 0 && !s_.封印(r->专属武器ID) && r->补充词条 != 0 && !是武器行(*r) && s_.持有(r->专属武器ID))
      kept.push_back(r);
  if (kept.empty()) {
    eng::Log::Warning("数量不足！！！！");
    return;
  }
  o_.随机3.push_back(kept[static_cast<size_t>(r_.Range(0, static_cast<int>(kept.size())))]);
}

// Weights 50, 30 and 20 give running sums 50, 80 and 100: a draw of 49 picks the first entry, 50
// the second and 80 the third. Entries of zero or less are left out. The sum is kept in 64 bits so
// that adding large weights cannot overflow.
品质 词条抽取::权重抽取(const std::vector<组合类<品质, int>>& 权重, eng::Random& 随机, 品质 无) {
  std::vector<std::pair<int64_t, 品质>> marks;
  int64_t total = 0;
  for (const auto& e : 权重) {
    if (e.t2 <= 0) continue;
    total += e.t2;
    marks.emplace_back(total, e.t1);
  }
  if (marks.empty()) return 无;
  const int64_t r = 随机.Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
  for (const auto& [sum, q] : marks)
    if (sum > r) return q;
  return 无;
}

品质 词条抽取::随机品质() { return 权重抽取(o_.权重, r_, 品质::紫色); }

void 词条抽取::保底替换() {
  // Working on a copy keeps the bonus from piling up in the offer's own weights. With a bonus of
  // 50 a purple weight of 20 becomes 30, and 3 becomes 4 because the fraction is cut off.
  std::vector<组合类<品质, int>> weights = o_.保底权重;
  if (s_.保底保紫金)
    for (auto& e : weights)
      if (e.t1 >= 品质::紫色) e.t2 = static_cast<int>(static_cast<float>(e.t2) * (1.f + *s_.保底保紫金 / 100.f));
  const 品质 q = 权重抽取(weights, r_, 品质::绿色);
  // Green stands for no replacement, which is also the outcome when there are no weights.
  if (q == 品质::绿色) return;
  std::vector<行> base;
  for (const auto& r : s_.已解锁词条)
    if (r && r->解锁 == 0 && !是武器行(*r) && s_.持有(r->专属武器ID)) base.push_back(r);
  std::vector<行> found;
  // The search steps down from the drawn quality and stops at the first one with a row that is
  // below its learning limit and not yet on offer. If none is found down to blue, the offer stays
  // unchanged.
  for (int qq = static_cast<int>(q); qq >= static_cast<int>(品质::蓝色) && found.empty(); --qq) {
    std::vector<行> set;
    for (const auto& r : base)
      if (品质Of(*r) == static_cast<品质>(qq) && s_.学习次数(r->Id) < r->可学习次数 && !含有(o_.随机3, r))
        set.push_back(r);
    if (o_.太喜欢 > 0) {
      std::vector<行> others;
      for (const auto& r : set)
        if (r->专属武器ID != o_.太喜欢) others.push_back(r);
      if (!others.empty()) set = std::move(others);
    }
    found = std::move(set);
  }
  if (found.empty()) return;
  行 chosen = 随机排序(std::move(found)).front();
  // One row goes and one comes, so the size is kept; only an empty offer grows, to one row.
  if (!o_.随机3.empty()) o_.随机3.erase(o_.随机3.begin());
  o_.随机3.push_back(chosen);
}

void 词条抽取::顶级推送词条(宝箱类型) {
  if (s_.本局顶级广告 >= o_.学习次数) {
    o_.顶级状态 = 词条报价::顶级::隐藏;
    o_.顶级词条 = nullptr;
    return;
  }
  const int n = s_.今日顶级词条;
  float p = 0.5f;
  // The first threshold not below today's count decides, which needs the ascending order. With (2,
  // 0.8) and (5, 0.3), a count of 3 gives 0.3 and a count of 6 keeps the default 0.5.
  for (const auto& e : o_.顶级推送次数概率)
    if (e.t1 >= n) {
      p = e.t2;
      break;
    }
  const float r = r_.Value();
  M0::BDebug::Log("此次顶级词条概率=============");
  M0::BDebug::Log("今日已学习" + std::to_string(n) + "  SO " + std::to_string(p) + ">=" + std::to_string(r));
  // Hiding the slot first means that each early return below leaves no card from a previous offer.
  o_.顶级状态 = 词条报价::顶级::隐藏;
  o_.顶级词条 = nullptr;
  if (r > p) return;
  std::vector<行> candidates;
  for (const auto& row : s_.全部词条)
    if (row && row->推送词条 == 1 && !含有(o_.随机3, row) && s_.上阵(row->专属武器ID) &&
        s_.学习次数(row->Id) < row->可学习次数 && !是武器行(*row) && s_.持有(row->专属武器ID))
      candidates.push_back(row);
  if (candidates.empty()) return;
  o_.顶级词条 = candidates[static_cast<size_t>(r_.Range(0, static_cast<int>(candidates.size())))];
  o_.顶级状态 = 词条报价::顶级::显示;
}

词条抽取::结果 词条抽取::组成(宝箱类型 宝箱, bool 刷新, bool 无顶级) {
  bool 技能代替 = false;
  switch (宝箱) {
    case 宝箱类型::高级宝箱:
      技能代替 = !武器宝箱处理();
      // Both the weapon draw and its skill fallback came up empty. The refresh flag is kept for
      // the retry, whereas the gold chest's retry below starts as a fresh offer.
      if (o_.随机3.empty()) {
        重做刷新 = 刷新;
        return 结果::改为初级;
      }
      break;
    case 宝箱类型::金色宝箱:
      if (!金色宝箱处理()) {
        重做刷新 = false;
        return 结果::改为初级;
      }
      break;
    default:
      技能宝箱处理(刷新);
      break;
  }
  if (宝箱 == 宝箱类型::保底宝箱) 保底替换();
  打乱();
  // This comes after the draws because the weapon draw may already have put a card in the top
  // slot.
  if (无顶级) {
    o_.顶级状态 = 词条报价::顶级::隐藏;
    o_.顶级词条 = nullptr;
  } else if (宝箱 != 宝箱类型::高级宝箱 || 技能代替) {
    // A weapon chest that fell back to affixes pushes a top affix as a
    // skill offer does, rather than keep the last offer's top card.
    顶级推送词条(宝箱);
  }
  return 结果::完成;
}
