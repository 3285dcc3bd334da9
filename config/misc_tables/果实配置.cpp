/*
 * Draws companion fruits by weight and produces their effect texts. A draw first turns the held
 * fruits into a set of effect kinds, then chooses among the fruits whose kind is not in it. The
 * two text methods fill the same slot: one writes the number in, the other leaves a numbered
 * placeholder and hands the number over separately. The row check requires that slot in the text.
 */
#include "config/misc_tables/果实配置.h"

#include <charconv>
#include <set>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(果实配置)

namespace {

const std::string kSlot = "[Buffnum]";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

果实配置Data* 果实配置::根据果实Id获取数据(int Id) const {
  for (const auto& r : Datas)
    if (r->Id == Id) return r.get();
  return nullptr;
}

果实配置Data* 果实配置::根据权重随机一个数据(const std::vector<组合类3<int, std::string, std::string>>& held) const {
  std::set<int> heldKinds;
  for (const auto& h : held) {
    int id = 0;
    const std::string& text = h.t2;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "12" counts, while "", "12a" and " 12" are skipped. An id
    // without a row is skipped as well and blocks no kind.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) continue;
    if (const 果实配置Data* f = 根据果实Id获取数据(id)) heldKinds.insert(f->BuffType);
  }
  std::vector<果实配置Data*> candidates;
  int total = 0;
  for (const auto& r : Datas)
    if (!heldKinds.count(r->BuffType)) {
      candidates.push_back(r.get());
      // A negative weight counts as 0 here and in the loop below; both sums must treat it alike
      // for the roll to fit.
      total += r->Weight > 0 ? r->Weight : 0;
    }
  if (candidates.empty()) {
    eng::Log::Error("没有可以随机的果实");
    return nullptr;
  }
  // With no positive weight among the candidates there is nothing to roll, and the first one is
  // returned.
  if (total <= 0) return candidates.front();
  int roll = eng::Context::Current().random().Range(0, total);
  int sum = 0;
  for (果实配置Data* c : candidates) {
    sum += c->Weight > 0 ? c->Weight : 0;
    // With weights 3, 0 and 5 the total is 8: rolls 0 to 2 give the first fruit and 3 to 7 the
    // third. The strict comparison keeps the fruit of weight 0 from being chosen.
    if (sum > roll) return c;
  }
  return candidates.back();
}

std::string 果实配置::根据果实获取buff说明(int Id) const {
  const 果实配置Data* f = 根据果实Id获取数据(Id);
  if (!f) {
    eng::Log::Error("没有这个果实+" + std::to_string(Id));
    return "";
  }
  return ReplaceAll(f->Buff说明, kSlot, std::to_string(f->Buffnum));
}

多语言文本 果实配置::根据果实获取buff说明多语言(int Id) const {
  const 果实配置Data* f = 根据果实Id获取数据(Id);
  if (!f) {
    eng::Log::Error("没有这个果实+" + std::to_string(Id));
    return {};
  }
  // The number stays out of the text, so the template is the same whatever Buffnum is.
  return {ReplaceAll(f->Buff说明, kSlot, "{0}"), {std::to_string(f->Buffnum)}};
}

namespace {

void CheckFruitRow(const 果实配置Data& r, cfg::RowContext& ctx) {
  if (r.BuffType < 1 || r.BuffType > 8) ctx.Error("BuffType", "expected a 果实配置常量 kind from 1 to 8");
  if (r.Weight < 0) ctx.Error("Weight", "cannot be negative");
  if (r.Buff时效 <= 0) ctx.Error("Buff时效", "the effect must last above 0 minutes");
  if (r.Buff说明.find(kSlot) == std::string::npos) ctx.Error("Buff说明", "the text has no [Buffnum]");
}

}  // namespace

const cfg::TableSchema<果实配置, 果实配置Data>& 果实配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<果实配置, 果实配置Data>();
    s.rows()
        .Add("Id", &果实配置Data::Id).Key("果实")
        .Add("Icon", &果实配置Data::Icon).Ref("Icon")
        .Add("Quality", &果实配置Data::Quality)
        .Add("Weight", &果实配置Data::Weight)
        .Add("BuffType", &果实配置Data::BuffType)
        .Add("Buffnum", &果实配置Data::Buffnum)
        .Add("Buff时效", &果实配置Data::Buff时效)
        .Add("参数2", &果实配置Data::参数2)
        .Add("Buff说明", &果实配置Data::Buff说明)
        .Check(CheckFruitRow);
    return s;
  }();
  return schema;
}
