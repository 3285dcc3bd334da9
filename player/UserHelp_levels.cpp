/*
 * Answers questions about cleared levels and growth tracks, and keeps the daily and per-run
 * counters. Counters are stored by text key, and a missing entry reads as 0.
 */
#include "config/growth_tables/Exp配置.h"
#include "player/UserHelp.h"

namespace {
constexpr int 副本关卡起点 = 10000;

// Pads the growth tracks with zeros up to n entries and reads entry n - 1.
int 专项(std::vector<int>& tracks, size_t n) {
  while (tracks.size() < n) tracks.push_back(0);
  return tracks[n - 1];
}
}  // namespace

bool UserHelp::完成关卡(int id) const {
  const auto* e = 找(记录().Finish, id);
  return e && e->t2 >= 100;
}

bool UserHelp::完成该关卡(int n) const {
  if (完成关卡(n)) return true;
  for (const auto& e : 记录().Finish)
    if (e.t2 >= 100 && e.t1 < 副本关卡起点 && e.t1 % 10 == n % 10 && e.t1 > n) return true;
  return false;
}

int UserHelp::MaxLevel() const {
  const Exp配置* table = Exp配置::Instance();
  if (!table) return 0;
  const auto rows = table->GetData();
  // A last Id of 10 gives 28.
  return rows.empty() ? 0 : rows.back()->Id * 3 - 2;
}

// The track list is passed by reference, so the padding lands in the record itself.
int UserHelp::生命等级() { return 专项(记录().Level进度2, 1); }
int UserHelp::攻击等级() { return 专项(记录().Level进度2, 2); }
int UserHelp::暴击率等级() { return 专项(记录().Level进度2, 3); }

int UserHelp::Get获得奖励次数(int reward) const {
  int n = 0;
  for (int id : 记录().Reward序号)
    if (id == reward) ++n;
  return n;
}

int UserHelp::Get当日限次(const std::string& key) const {
  const auto* e = 找(记录().当日广告数量, key);
  return e ? e->t2 : 0;
}

void UserHelp::当日保存限次(const std::string& key) { 找或建(记录().当日广告数量, key).t2 += 1; }

void UserHelp::清除当日限制(const std::string& key) {
  if (auto* e = 找(记录().当日广告数量, key)) e->t2 = 0;
}

int UserHelp::播放广告次数(广告目的 目的, 广告时效 时效) const {
  if (时效 != 广告时效::每日) return 0;
  // The key must be the same enum text that 消耗货币 counts under.
  return Get当日限次(cfg::EnumText(目的));
}

void UserHelp::每局保存限次(const std::string& key) { 找或建(记录().一局广告数量, key).t2 += 1; }

int UserHelp::Get每局限次(const std::string& key) const {
  const auto* e = 找(记录().一局广告数量, key);
  return e ? e->t2 : 0;
}
