#include "config/misc_tables/任务数据.h"

#include <algorithm>
#include <set>

#include "config/neighbours/玩家记录接口.h"
#include "core/neighbours/startup/数据包接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(任务数据)

std::string 任务Data::描述() const {
  std::string out = des;
  const std::string slot = "{0}", value = std::to_string(conditionNum);
  for (size_t at = out.find(slot); at != std::string::npos; at = out.find(slot, at + value.size()))
    out.replace(at, slot.size(), value);
  return out;
}

std::string 任务Data::Key() const { return std::to_string(id) + std::to_string(conditionType) + 描述(); }

const std::map<int, std::string>& 任务数据::任务条件文本() {
  static const std::map<int, std::string> texts = {
      {10001, "活跃值达到{0}"},   {10002, "看任意广告{0}次"},   {10003, "升级装备{0}次"},
      {10004, "通过{0}次简单关卡"}, {10005, "通过{0}次困难关卡"}, {10006, "通过{0}次地狱关卡"},
      {10007, "开启{0}个普通宝箱"}, {10008, "开启{0}个高级宝箱"}, {10009, "购买{0}次武器碎片"},
      {10010, "购买{0}次金币"},   {10011, "购买{0}次钻石"},     {10012, "消耗{0}点体力"},
      {10013, "升级武器{0}次"},   {10014, "登录{0}天"},         {10015, "通过第{0}关"},
      {10016, "角色战力达到{0}"}, {10017, "完成{0}次扫荡"},     {10018, "挑战一次挑战关卡{0}"},
      {10019, "解锁{0}把紫色武器"}, {10020, "解锁{0}把金色武器"}, {10021, "passLevel"},
  };
  return texts;
}

std::vector<任务数据::行> 任务数据::Select(bool (*keep)(const 任务Data&), bool sortById) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (keep(*r)) out.push_back(r);
  if (sortById) std::stable_sort(out.begin(), out.end(), [](const 行& a, const 行& b) { return a->id < b->id; });
  return out;
}

std::vector<任务数据::行> 任务数据::Get获取七日任务表() const {
  return Select([](const 任务Data& r) { return r.function == 0; }, false);
}

std::vector<任务数据::行> 任务数据::Get周活跃任务表() const {
  return Select([](const 任务Data& r) { return r.function == 1; }, true);
}

std::vector<任务数据::行> 任务数据::Get日活跃任务表() const {
  return Select([](const 任务Data& r) { return r.function == 2; }, true);
}

std::vector<任务数据::行> 任务数据::Get每日任务表() const {
  int chapter = eng::Seam<玩家记录接口>::Get().Level进度1();
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->function == 3 && r->unlock < chapter) out.push_back(r);
  std::stable_sort(out.begin(), out.end(), [](const 行& a, const 行& b) { return a->id < b->id; });
  return out;
}

std::vector<任务数据::行> 任务数据::Get主线任务表() const {
  return Select([](const 任务Data& r) { return r.function == 4; }, true);
}

std::vector<任务数据::行> 任务数据::Get关卡选择界面任务表() const {
  return Select([](const 任务Data& r) { return r.function == 5 || r.function == 6; }, true);
}

std::vector<任务数据::行> 任务数据::Get全通任务表() const {
  return Select([](const 任务Data& r) { return r.conditionType == k全通条件; }, true);
}

std::map<int, 任务数据::行> 任务数据::Get收集任务表() const {
  std::map<int, 行> out;
  auto& record = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas) {
    if (r->type != k收集任务) continue;
    auto it = out.find(r->function);
    if (it == out.end())
      out.emplace(r->function, r);
    else if (record.收集完成含有(it->second->id))
      it->second = r;
  }
  return out;
}

任务Data* 任务数据::Get通过Key获取任务(const std::string& key) const {
  for (const auto& r : Datas)
    if (r->Key() == key) return r.get();
  return nullptr;
}

eng::Task<> 任务数据::CheckData() {
  if (M1::Model管理器::Instance()->GetModel<任务数据>()) co_return;
  std::shared_ptr<M1::BaseModel<>> loaded = co_await eng::Seam<数据包接口>::Get().加载表格("taskdata", "任务数据");
  if (!loaded || !dynamic_cast<任务数据*>(loaded.get())) {
    eng::Log::Error("数据包 taskdata 中没有任务表 任务数据");
    co_return;
  }
  M1::Model管理器::Instance()->AddDownLoadModel(loaded);
}

namespace {

void CheckTaskRow(const 任务Data& r, cfg::RowContext& ctx) {
  const auto& texts = 任务数据::任务条件文本();
  if (r.type == 任务数据::k收集任务) {
    // Collection chains stand apart from the lists picked by function 0 to 6.
    if (r.function < 7)
      ctx.Error("function", "a collection task's chain must be 7 or above, not one of the lists 0 to 6");
    if (r.conditionType < 20000 || r.conditionType > 20009)
      ctx.Error("conditionType", "a collection task's condition is 20000 to 20009");
  } else {
    if (r.function < 0 || r.function > 6) ctx.Error("function", "expected a list from 0 to 6");
    if (!texts.count(r.conditionType)) ctx.Error("conditionType", "expected a task condition from 10001 to 10021");
  }
  // Progress is reported by condition text, so daily and main-line texts are the dictionary's own.
  if ((r.function == 3 || r.function == 4) && r.type != 任务数据::k收集任务) {
    auto t = texts.find(r.conditionType);
    if (t != texts.end() && t->second != r.des)
      ctx.Error("des", "expected \"" + t->second + "\", the text of condition " + std::to_string(r.conditionType));
  }
  if (r.conditionType == 任务数据::k全通条件 && r.function != 6)
    ctx.Error("conditionType", "the all-clear condition belongs to level-select tasks (function 6)");
  if (r.des != "passLevel" && r.des.find("{0}") == std::string::npos)
    ctx.Error("des", "the text has no {0} for the target");
  if (r.conditionNum <= 0) ctx.Error("conditionNum", "the target must be above 0");
}

void CheckTaskTable(const std::vector<任务Data>& rows, const std::vector<int>& at, cfg::TableReport& rep) {
  int signIn = 0;
  std::vector<std::pair<int, int>> mainLine;  // id, position
  std::map<int, std::pair<int, int>> chainLast;  // chain -> (id, position)
  for (size_t i = 0; i < rows.size(); ++i) {
    const 任务Data& r = rows[i];
    if (r.type != 任务数据::k收集任务 && r.function == 0) ++signIn;
    if (r.type != 任务数据::k收集任务 && r.function == 4) mainLine.emplace_back(r.id, at[i]);
    if (r.type == 任务数据::k收集任务) {
      auto [it, fresh] = chainLast.emplace(r.function, std::make_pair(r.id, at[i]));
      if (!fresh) {
        if (r.id <= it->second.first)
          rep.Error(at[i], "id",
                    "collection chain " + std::to_string(r.function) + " must list its tasks in rising id order");
        it->second = {r.id, at[i]};
      }
    }
  }
  if (signIn != 7) rep.Error(-1, "function", "expected 7 sign-in days (function 0), got " + std::to_string(signIn));
  // The next main-line task is the one whose id is one higher.
  std::sort(mainLine.begin(), mainLine.end());
  for (size_t i = 1; i < mainLine.size(); ++i)
    if (mainLine[i].first != mainLine[i - 1].first + 1)
      rep.Error(mainLine[i].second, "id",
                "main-line ids must follow each other; " + std::to_string(mainLine[i - 1].first) + " is followed by " +
                    std::to_string(mainLine[i].first));
}

}  // namespace

const cfg::TableSchema<任务数据, 任务Data>& 任务数据::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<任务数据, 任务Data>();
    s.rows()
        .Add("id", &任务Data::id).Key("任务")
        .Add("type", &任务Data::type)
        .Add("function", &任务Data::function)
        .Add("refresh", &任务Data::refresh)
        .Add("des", &任务Data::des)
        .Add("conditionType", &任务Data::conditionType)
        .Add("conditionNum", &任务Data::conditionNum)
        .Add("unlock", &任务Data::unlock)
        .Add("reward", &任务Data::reward).Ref("奖励")
        .Add("adReward", &任务Data::adReward).Ref("奖励", true)
        .Add("累计", &任务Data::累计)
        .Check(CheckTaskRow)
        .CheckAll(CheckTaskTable);
    return s;
  }();
  return schema;
}
