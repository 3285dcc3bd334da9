/*
 * Works out which gourd a player collects next and how much 灵气 counts towards it, from lifetime 灵气
 * and the number of gourds already claimed. Gourds with a positive cost form a cycle that repeats
 * without end, and must be the table's first rows because they are reached by index. The lookup
 * fills a state kept in the table, and a claim then moves that same state on, so the lookup has to
 * run before the claim.
 */
#include "config/economy_tables/葫芦配置.h"

#include <algorithm>

#include "config/neighbours/玩家记录接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(葫芦配置)

namespace {

void CheckRow(const 葫芦Data& r, cfg::RowContext& ctx) {
  ctx.Ref("奖励", "奖励", std::to_string(r.奖励));
  if (r.产出灵气 < 0) ctx.Error("产出灵气", "must not be below 0");
  if (r.数量上限 < 1) ctx.Error("数量上限", "at least one gourd must be holdable");
  if (r.名字.empty()) ctx.Error("名字", "empty");
}

// Ids run 1, 2, 3 ... (the gourd window fills its cells by Id) and the cycle
// rows stand first, since the cycle is the first k rows.
void CheckCycle(const std::vector<葫芦Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  // Set at the first row without a cost; a costed row after it would lie beyond the first k rows
  // and never be reached by index.
  bool outside = false;
  int cost = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Id != static_cast<int>(i) + 1)
      report.Error(pos[i], "Id", "expected " + std::to_string(i + 1) + ": gourds are numbered from 1");
    if (rows[i].获取条件值 > 0) {
      cost += rows[i].获取条件值;
      if (outside) report.Error(pos[i], "获取条件值", "a gourd of the cycle after one outside it: the cycle rows stand first");
    } else {
      outside = true;
    }
  }
  if (cost <= 0) report.Error(-1, "获取条件值", "no gourd has a cost: the cycle is empty");
}

}  // namespace

int 葫芦配置::循环数量() const {
  return static_cast<int>(std::count_if(Datas.begin(), Datas.end(), [](const 行& r) { return r->获取条件值 > 0; }));
}

int 葫芦配置::循环总价() const {
  int total = 0;
  for (const auto& r : Datas)
    if (r->获取条件值 > 0) total += r->获取条件值;
  return total;
}

// With costs 10, 20, 30, total 75 and 4 claimed: one full cycle takes 60, the first gourd of the
// next takes 10, so 5 of the 20 for the second gourd remain.
下个葫芦情况* 葫芦配置::Get下一个葫芦(int all灵气, int 领取个数) {
  const int k = 循环数量();
  const int A = 循环总价();
  if (A <= 0 || k <= 0) {
    eng::Log::Error("配置不对");
    return nullptr;
  }
  // A negative count read from a damaged record would index before the cycle.
  const int n = std::max(0, 领取个数);
  const int T = all灵气;
  const long long D = static_cast<long long>(n / k) * A;
  long long s;
  if (T < D) {
    eng::Log::Error("灵气总值不对经" + std::to_string(T) + "<" + std::to_string(n));
    // The double remainder keeps the result from 0 to A - 1 even for a negative total: with A =
    // 60, -5 becomes 55.
    s = ((T % A) + A) % A;
  } else {
    s = T - D;
  }
  for (int i = 0; i < n % k; ++i) {
    const int cost = Datas[static_cast<size_t>(i)]->获取条件值;
    if (s < cost) {
      eng::Log::Error("灵气总值不对经2" + std::to_string(s) + "<" + std::to_string(n));
      s = 0;
    } else {
      s -= cost;
    }
  }
  // The returned pointer leads to this one shared state, so the next lookup or claim changes what
  // an earlier caller sees.
  state_.next = Datas[static_cast<size_t>(n % k)];
  state_.灵气 = static_cast<int>(s);
  state_.need灵气 = state_.next->获取条件值;
  return &state_;
}

void 葫芦配置::获取葫芦宝箱奖励(int 领取个数) {
  const int k = 循环数量();
  if (k <= 0) {
    eng::Log::Error("配置不对");
    return;
  }
  const int n = std::max(0, 领取个数);
  // 领取个数 is the count before this claim. With k = 3 and a count of 2, the third gourd is taken and
  // the next wraps round to the first.
  const 葫芦Data& taken = *Datas[static_cast<size_t>(n % k)];
  eng::Seam<玩家记录接口>::Get().消耗灵气获得宝箱(taken.Id, taken.获取条件值);
  state_.next = Datas[static_cast<size_t>((n + 1) % k)];
  // Lowers the progress left by Get下一个葫芦 instead of computing it anew, so it must have been called
  // with the same count.
  state_.灵气 -= taken.获取条件值;
  state_.need灵气 = state_.next->获取条件值;
}

const cfg::TableSchema<葫芦配置, 葫芦Data>& 葫芦配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<葫芦配置, 葫芦Data>();
    s.rows()
        .Add("Id", &葫芦Data::Id).Key("葫芦")
        .Add("奖励", &葫芦Data::奖励)
        .Add("产出灵气", &葫芦Data::产出灵气)
        .Add("获取条件值", &葫芦Data::获取条件值)
        .Add("数量上限", &葫芦Data::数量上限)
        .Add("图片", &葫芦Data::图片)
        .Add("Icon", &葫芦Data::Icon)
        .Add("名字", &葫芦Data::名字)
        .Add("骨骼", &葫芦Data::骨骼)
        .Add("描述", &葫芦Data::描述)
        .Check(CheckRow)
        .CheckAll(CheckCycle);
    return s;
  }();
  return schema;
}
