/*
 * Decides what the four shops offer, what a purchase grants and how its card looks. A good's 奖励类型
 * text means something different in each shop, so the row check, the reward builder and the weapon
 * lookup all branch on the shop kind first. The daily offer filters goods by shelf, applies the
 * ad-ticket rules and then draws by weight. Player records supply owned weapons, chest experience
 * and today's purchase counts, and draws use the current context's random generator, so results
 * depend on both.
 */
#include "config/economy_tables/商店配置.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <set>

#include "config/economy_tables/商店宝箱数据.h"
#include "config/misc_tables/Icon数据.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(商店配置)

namespace {

// Membership decides both the card picture and the reward of a fragment good. A name added here
// must also enter kDailyGoods, or CheckRow rejects it.
const std::set<std::string> kFragmentGoods = {"绿色碎片", "蓝色碎片", "紫色碎片", "金色碎片"};
const std::set<std::string> kDailyGoods = {"金币", "灵玉", "钻石", "广告券", "绿色碎片", "蓝色碎片", "紫色碎片", "金色碎片"};
constexpr int kGoldShelves = 3;  // the icon table has 商店金币1 to 商店金币3

// The whole text must be a number: "12a" stops early and gives nullopt, as do an empty text, a
// leading space or plus sign, and a value too large for int.
std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

void CheckRow(const 商店Data& r, cfg::RowContext& ctx) {
  if (r.price < 0) ctx.Error("price", "must not be below 0");
  if (r.权重 < 0) ctx.Error("权重", "a weight must not be below 0");
  for (size_t i = 0; i < r.折扣.size(); ++i)
    if (r.折扣[i] < 1 || r.折扣[i] > 10) ctx.Error("折扣[" + std::to_string(i) + "]", "tenths of the price, 1 to 10");
  if (r.指定武器 != 0) ctx.Ref("指定武器", "武器", std::to_string(r.指定武器));
  switch (r.商店类型) {
    case 商店类型::武器商店:
      // The parsed number is printed again for the reference, so "007" is looked up as "7", the
      // form ids take.
      if (auto w = ParseInt(r.奖励类型)) ctx.Ref("奖励类型", "武器", std::to_string(*w));
      else ctx.Error("奖励类型", "\"" + r.奖励类型 + "\" is no weapon id");
      break;
    case 商店类型::宝箱商店:
      ctx.Ref("奖励类型", "商店宝箱", r.奖励类型);
      break;
    case 商店类型::每日商店:
    case 商店类型::金币商店:
      if (!kDailyGoods.count(r.奖励类型)) ctx.Error("奖励类型", "\"" + r.奖励类型 + "\" is no good of this shop");
      if (r.奖励数量 <= 0) ctx.Error("奖励数量", "a good gives something");
      if (r.商店类型 == 商店类型::每日商店 && (r.货架位置 < 1 || r.货架位置 > 商店配置::每日货架数))
        ctx.Error("货架位置", "daily shelves are 1 to 6");
      if (r.商店类型 == 商店类型::金币商店 && (r.货架位置 < 1 || r.货架位置 > kGoldShelves))
        ctx.Error("货架位置", "gold packs stand at 1 to 3, the positions with a pack picture");
      break;
  }
}

// Every daily shelf offers something, else the day's shop logs and leaves it
// out; and the chest screens address the low and the high chest's goods by
// row position 0 and 1, so those two rows stand first.
void CheckShelves(const std::vector<商店Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  const char* chests[] = {商店宝箱数据::低级宝箱, 商店宝箱数据::高级宝箱};
  // The size test comes first so that a table with fewer than two rows is reported, with -1 for
  // the position, instead of being indexed past its end.
  for (size_t i = 0; i < 2; ++i)
    if (rows.size() <= i || rows[i].商店类型 != 商店类型::宝箱商店 || rows[i].奖励类型 != chests[i])
      report.Error(rows.size() > i ? pos[i] : -1, "奖励类型",
                   std::string("row ") + std::to_string(i) + " must be the chest shop's " + chests[i] + " good");
  std::set<int> shelves;
  for (const auto& r : rows)
    if (r.商店类型 == 商店类型::每日商店) shelves.insert(r.货架位置);
  for (int s = 1; s <= 商店配置::每日货架数; ++s)
    if (!shelves.count(s)) report.Error(-1, "货架位置", "no daily good on shelf " + std::to_string(s));
}

const 武器单独Data* WeaponRow(int id) {
  auto* weapons = 武器单独配置::Instance();
  return weapons ? weapons->Find(id) : nullptr;
}

// Gives null for a name that is no icon member as well as for a missing icon table, so names may
// be assembled freely.
const eng::Sprite* IconNamed(const std::string& name) {
  auto key = cfg::ParseEnum<Icon枚举>(name);
  auto* icons = Icon数据::Instance();
  return key && icons ? icons->GetIcon(*key) : nullptr;
}

// A running-sum draw: the first good whose sum passes r (strictly or not).
商店配置::行 DrawByWeight(const std::vector<商店配置::行>& list, bool strict) {
  // With weights 2 and 3, r runs from 0 to 4. The strict form gives 0 and 1 to the first good and
  // 2 to 4 to the second; the other form gives 2 to the first as well. Negative weights count as
  // 0. If all weights are 0, the strict sum never passes r and the result is null, so callers need
  // a fallback.
  long long total = 0;
  for (const auto& g : list) total += std::max(0, g->权重);
  int r = eng::Context::Current().random().Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX)));
  long long sum = 0;
  for (const auto& g : list) {
    sum += std::max(0, g->权重);
    if (strict ? sum > r : sum >= r) return g;
  }
  return nullptr;
}

}  // namespace

bool 商店Data::是碎片商品() const { return kFragmentGoods.count(奖励类型) > 0; }

// The key holds the shelf and not the good, as in "购买商品次数每日商店3", so goods that take turns on one
// shelf share a counter.
std::string 商店配置::购买次数Key(const 商店Data& d) {
  return "购买商品次数" + cfg::EnumText(d.商店类型) + std::to_string(d.货架位置);
}

std::vector<奖励配置::行> 商店Data::Get奖励内容() const {
  switch (商店类型) {
    case ::商店类型::武器商店: {
      auto r = std::make_shared<奖励Data>();
      r->奖励类型 = ::奖励类型::指定武器;
      // An unknown weapon leaves a null row, turned here into item 0 instead of being
      // dereferenced.
      const 武器单独Data* w = 武器商店武器Id();
      r->item = w ? w->武器ID : 0;
      r->Count = 1;
      return {r};
    }
    case ::商店类型::宝箱商店: {
      auto* chests = 商店宝箱数据::Instance();
      if (!chests) return {};
      // A chest the chest table lacks is logged there and gives nothing.
      return chests->Get奖励数据(奖励类型, eng::Seam<玩家记录接口>::Get().exp2()).value_or(std::vector<奖励配置::行>{});
    }
    case ::商店类型::每日商店:
    case ::商店类型::金币商店:
      return {商店配置::Get每日奖励数据(*this, 指定武器)};
  }
  return {};
}

const 武器单独Data* 商店Data::武器商店武器Id() const {
  if (商店类型 == ::商店类型::武器商店) {
    auto id = ParseInt(奖励类型);
    return id ? WeaponRow(*id) : nullptr;
  }
  // Outside the weapon shop only fragment goods lead to a weapon, and only once 指定武器 is set; for
  // daily goods whose weapon is chosen elsewhere it must be filled in first, for instance on a row
  // from Copy商品.
  if (奖励类型.find("碎片") == std::string::npos) return nullptr;
  if (指定武器 <= 0) {
    eng::Log::Error("这里直接获得为空，需要从comp武器 的 curdata中转化");
    return nullptr;
  }
  return WeaponRow(指定武器);
}

std::pair<bool, int> 商店Data::Get折扣() const {
  if (折扣.empty()) return {false, 10};
  // Each call draws again, so the caller must keep the result for the price shown and the price
  // paid to agree. A drawn 8 gives (true, 8), a drawn 10 gives (false, 10).
  int v = 折扣[eng::Context::Current().random().Range(0, static_cast<int>(折扣.size()))];
  return {v < 10, v};
}

商店配置::行 商店配置::Copy商品(int id) const {
  for (const auto& r : Datas)
    if (r->Id == id) return std::make_shared<商店Data>(*r);
  return nullptr;
}

// Returns the table's shared row, unlike Copy商品, so it must not be changed.
商店配置::行 商店配置::Get金币商店商品(int 位置) const {
  for (const auto& r : Datas)
    if (r->商店类型 == ::商店类型::金币商店 && r->货架位置 == 位置) return r;
  return nullptr;
}

std::vector<商店配置::行> 商店配置::Get有效武器商品() const {
  std::vector<行> out;
  auto& player = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas) {
    if (r->商店类型 != ::商店类型::武器商店) continue;
    auto id = ParseInt(r->奖励类型);
    // The order matters: the id is dereferenced only after parsing succeeded, and ownership is
    // asked only for weapons that exist.
    if (id && WeaponRow(*id) && !player.拥有武器(*id)) out.push_back(r);
  }
  return out;
}

std::vector<商店配置::行> 商店配置::Get有效每日商品() const {
  auto& record = eng::Seam<玩家记录接口>::Get();
  // The limit is exclusive: at exactly 13 grants tickets are still offered, at 14 no longer. One
  // ticket recorded today also bars them.
  const bool barred = record.allQ() > 广告券发放上限 || record.Get当日限次(每日一次广告券) > 0;
  auto isTicket = [](const 行& g) { return g->奖励类型 == 广告券; };
  std::vector<行> taken;
  // Shelves must be visited in ascending order, since the ticket rules below look at what earlier
  // shelves have taken.
  for (int s = 1; s <= 每日货架数; ++s) {
    std::vector<行> shelf;
    for (const auto& r : Datas)
      if (r->商店类型 == ::商店类型::每日商店 && r->货架位置 == s && !(barred && isTicket(r))) shelf.push_back(r);
    if (shelf.empty()) {
      eng::Log::Error("没有每日配置+" + std::to_string(s));
      continue;
    }
    // A single candidate is taken without a draw, so its weight has no effect.
    if (shelf.size() == 1) {
      taken.push_back(shelf.front());
      continue;
    }
    if (!barred) {
      if (std::any_of(taken.begin(), taken.end(), isTicket)) {
        // One ticket good a day: a later shelf loses its first ticket candidate.
        if (auto first = std::find_if(shelf.begin(), shelf.end(), isTicket); first != shelf.end()) shelf.erase(first);
      } else if (s == 每日货架数) {
        // The last shelf offers the ticket no earlier shelf took. Without a
        // ticket among its goods it draws as any other shelf rather than
        // standing empty.
        auto ticket = std::find_if(shelf.begin(), shelf.end(), isTicket);
        if (ticket != shelf.end()) {
          taken.push_back(*ticket);
          continue;
        }
      }
    }
    // The strict draw never picks a good of weight 0 unless all are 0, when the first stands in.
    // The shelf cannot be empty here: it had at least two goods and lost at most one.
    行 drawn = DrawByWeight(shelf, true);
    taken.push_back(drawn ? drawn : shelf.front());
  }
  return taken;
}

商店配置::行 商店配置::进行商品随机(const std::vector<行>& res) const {
  if (res.empty()) {
    eng::Log::Error("随机商品数量不足");
    return nullptr;
  }
  行 drawn = DrawByWeight(res, false);
  return drawn ? drawn : res.back();
}

// What no branch fills stays null or 0, so the caller must check each sprite before using it.
商店卡片图标 商店配置::只要输出Icon(const 商店Data& d, int 每日指定武器) const {
  商店卡片图标 out;
  if (d.是碎片商品()) {
    const 武器单独Data* w = WeaponRow(每日指定武器);
    auto quality = w ? w->Get品质() : std::nullopt;
    if (!quality) return out;
    std::string name = cfg::EnumText(*quality);
    out.品质 = static_cast<int>(*quality);
    // The background's name is tested first, so a quality without a shop background shows no item
    // icon either. For 绿色 the name is "商店绿色背景".
    if (cfg::ParseEnum<Icon枚举>("商店" + name + "背景")) {
      out.背景 = IconNamed("商店" + name + "背景");
      out.图标 = w->GetIcon.get();
    }
    out.视频背景 = IconNamed("商店" + name + "视频");
  } else if (d.奖励类型 == 广告券) {
    out.背景 = IconNamed("商店钻石背景");
    out.图标 = IconNamed("广告");
  } else if (d.奖励类型 == "钻石") {
    out.背景 = IconNamed("商店钻石背景");
    out.图标 = IconNamed("商店钻石");
    out.品质 = 3;
    out.视频背景 = IconNamed("商店钻石视频");
  } else if (d.奖励类型 == "金币") {
    // Shelf 2 asks for "商店金币2"; a position without such a picture leaves all three sprites null
    // together.
    std::string pack = "商店金币" + std::to_string(d.货架位置);
    if (cfg::ParseEnum<Icon枚举>(pack)) {
      out.背景 = IconNamed("商店金币背景");
      out.图标 = IconNamed(pack);
      out.视频背景 = IconNamed("商店金币视频");
    }
  }
  return out;
}

std::tuple<float, float, eng::Vec2> 商店配置::只要输出IconSize(const 商店Data& d, int 每日指定武器) const {
  if (d.是碎片商品())
    if (const 武器单独Data* w = WeaponRow(每日指定武器))
      return {w->商店界面大小, w->商店界面角度, w->Get商店界面偏移()};
  return {1.f, 0.f, eng::Vec2{0, 0}};
}

奖励配置::行 商店配置::Get每日奖励数据(const 商店Data& curdata, int 指定武器) {
  auto r = std::make_shared<奖励Data>();
  const std::string& kind = curdata.奖励类型;
  if (kind == "金币") {
    r->奖励类型 = 奖励类型::货币, r->item = static_cast<int>(货币枚举::金币);
  } else if (kind == "灵玉" || kind == "钻石") {
    r->奖励类型 = 奖励类型::货币, r->item = static_cast<int>(货币枚举::灵玉);
  } else if (kind == 广告券) {
    r->奖励类型 = 奖励类型::货币, r->item = static_cast<int>(货币枚举::广告);
  } else if (kFragmentGoods.count(kind)) {
    r->奖励类型 = 奖励类型::选定武器碎片, r->item = 指定武器, r->概率 = 100;
  }
  r->Count = curdata.奖励数量;
  // With 奖励数量 100, 奖励递增 20 and three purchases today the count is 160. The counter is read at call
  // time, so calling after the purchase is recorded gives one step more.
  if (curdata.奖励递增 > 0) r->Count += eng::Seam<玩家记录接口>::Get().Get当日限次(购买次数Key(curdata)) * curdata.奖励递增;
  return r;
}

const cfg::TableSchema<商店配置, 商店Data>& 商店配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<商店配置, 商店Data>();
    s.rows()
        .Add("Id", &商店Data::Id).Key("商店")
        .Add("商店类型", &商店Data::商店类型)
        .Add("名字", &商店Data::名字)
        .Add("货架位置", &商店Data::货架位置)
        .Add("免费次数", &商店Data::免费次数)
        .Add("广告次数", &商店Data::广告次数)
        .Add("购买总次数", &商店Data::购买总次数)
        .Add("货币", &商店Data::货币)
        .Add("price", &商店Data::price)
        .Add("奖励类型", &商店Data::奖励类型)
        .Add("奖励数量", &商店Data::奖励数量)
        .Add("奖励递增", &商店Data::奖励递增)
        .Add("权重", &商店Data::权重)
        .Add("折扣", &商店Data::折扣)
        .Add("指定武器", &商店Data::指定武器)
        .Check(CheckRow)
        .CheckAll(CheckShelves);
    return s;
  }();
  return schema;
}
