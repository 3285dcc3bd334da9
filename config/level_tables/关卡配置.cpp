/*
 * Answers which levels are open, what still has to be cleared, and which values a level's
 * difficulty selects, and checks the level table. A level's key 关卡序号 is 章节 × 10 + difficulty (0
 * 普通, 1 困难, 2 噩梦), and dungeon levels have keys above 9999. The unlock rules build such keys by
 * arithmetic, ask 玩家记录接口 whether they are cleared, and use 关卡配置::Find序号 to get from a key to its
 * row. Row methods read their per-difficulty lists through Entry and PairOf. The checks at the end
 * enforce the key scheme, the list sizes and loop-free unlocking that this code builds on.
 */
#include "config/level_tables/关卡配置.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/美术资源接口.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(关卡配置)

namespace {

bool Cleared(int key) { return eng::Seam<玩家记录接口>::Get().Is完成第几关(key); }

std::string 翻译(const std::string& id) { return 文本翻译接口::翻译(id); }

// The list entry of the row's difficulty, when the difficulty parses and the list has it.
std::optional<int> Entry(const 关卡Data& row, const std::vector<int>& list) {
  // A difficulty that does not parse and a list that is too short both give nullopt, which leaves
  // the fallback to each caller: 0 for counts and limits, a factor of 1 for 龙血倍率.
  auto v = row.难度值();
  if (!v) return std::nullopt;
  size_t i = static_cast<size_t>(*v);
  if (i >= list.size()) return std::nullopt;
  return list[i];
}

std::pair<int, int> PairOf(const 关卡Data& row, const std::vector<int>& list) {
  auto v = row.难度值();
  if (!v) return {0, 0};
  // The list holds a from-to pair per difficulty: 噩梦 (2) starts at index 4 and needs 6 entries. A
  // shorter list gives {0, 0}.
  size_t i = 2 * static_cast<size_t>(*v);
  if (list.size() < i + 2) return {0, 0};
  return {list[i], list[i + 1]};
}

std::string 通关第(int n, const std::string& 难度) { return "通关第" + std::to_string(n) + "关" + 难度; }

// The levels a row asks to be cleared before it opens, in the order the
// unlock rules test them (解锁 entry last).
std::vector<int> Requirements(const 关卡Data& row) {
  // For 噩梦 of chapter 3 this gives 30 and 31 (the same chapter's easier levels), then 2 + 30 - 10
  // = 22 (噩梦 of chapter 2), then the 解锁 entry if it is above 0. CheckLevelTable searches these
  // keys for loops.
  std::vector<int> out;
  int c = row.章节;
  auto v = row.难度值();
  if (v == 难度枚举::困难) out.push_back(c * 10);
  if (v == 难度枚举::噩梦) {
    out.push_back(c * 10);
    out.push_back(c * 10 + 1);
  }
  if (v && c > 1) out.push_back(static_cast<int>(*v) + c * 10 - 10);
  if (int k = row.Get解锁章节(); k > 0) out.push_back(k);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Unlock rules

int 关卡Data::Get解锁章节() const { return Entry(*this, 解锁).value_or(0); }

bool 关卡Data::bIs解锁() const {
  int c = 章节;
  auto v = 难度值();
  if (v == 难度枚举::困难 && !Cleared(c * 10)) return false;
  if (v == 难度枚举::噩梦 && c >= 2 && !(Cleared(c * 10) && Cleared(c * 10 + 1))) return false;
  // The previous chapter must be cleared at the same difficulty: 困难 of chapter 3 asks for 1 + 30 -
  // 10 = 21. Chapter 1 has no such requirement.
  if (v && c > 1 && !Cleared(static_cast<int>(*v) + c * 10 - 10)) return false;
  if (int k = Get解锁章节(); k > 0 && !Cleared(k)) return false;
  return true;
}

// Walks from this row to the level the player has to play next to open it: the first requirement
// not yet cleared, then that level's own first one, and so on. A row with nothing left to clear is
// its own target.
关卡Data* 关卡Data::解锁目标() {
  关卡配置* table = 关卡配置::Instance();
  // Rows that name each other in a loop would follow each other for ever:
  // the walk stops at a row it has already passed.
  std::set<const 关卡Data*> passed;
  std::function<关卡Data*(关卡Data*)> walk = [&](关卡Data* row) -> 关卡Data* {
    // Meeting a row again ends the walk with that row, so the function still returns a level when
    // the requirements form a loop.
    if (!passed.insert(row).second) {
      eng::Log::Error("解锁条件循环: 关卡序号 " + std::to_string(row->关卡序号));
      return row;
    }
    int c = row->章节;
    auto v = row->难度值();
    auto follow = [&](int key) -> 关卡Data* {
      // Null means this requirement does not hold the row back, or that no row has its key; the
      // walk then goes on to the next requirement.
      if (Cleared(key) || !table) return nullptr;
      关卡Data* r = table->Find序号(key);
      return r ? walk(r) : nullptr;
    };
    if (v == 难度枚举::困难)
      if (关卡Data* r = follow(c * 10)) return r;
    if (v == 难度枚举::噩梦) {
      if (关卡Data* r = follow(c * 10)) return r;
      if (关卡Data* r = follow(c * 10 + 1)) return r;
    }
    if (v && c > 1)
      if (关卡Data* r = follow(static_cast<int>(*v) + c * 10 - 10)) return r;
    int k = row->Get解锁章节();
    // The 解锁 entry is the last requirement, so when it is absent or cleared the walk has arrived.
    if (k <= 0 || Cleared(k)) return row;
    if (关卡Data* r = table ? table->Find序号(k) : nullptr) return walk(r);
    // The entry is not cleared but no row has its key: level 10, 普通 of chapter 1, stands in, and
    // without that the row itself.
    if (关卡Data* first = table ? table->Find序号(10) : nullptr) return first;
    return row;
  };
  return walk(this);
}

// Gives the text of the first unmet condition only, in the order tested; an empty string means
// none is left.
std::string 关卡Data::解锁条件() const {
  int c = 章节;
  auto v = 难度值();
  if (v == 难度枚举::困难) {
    // Level 60 opens 困难 as a whole and 110 opens 噩梦, the same gates as in 大解锁条件. They come before
    // the chapter's own conditions, so a new player is told the wider goal first.
    if (!Cleared(60)) return 通关第(6, "普通");
    if (!Cleared(c * 10)) return 通关第(c, "普通");
  }
  if (v == 难度枚举::噩梦) {
    if (!Cleared(110)) return 通关第(11, "普通");
    if (!(Cleared(c * 10) && Cleared(c * 10 + 1))) return 通关第(c, Cleared(c * 10) ? "困难" : "普通");
  }
  if (v && c > 1 && !Cleared(static_cast<int>(*v) + c * 10 - 10)) return 通关第(c - 1, cfg::EnumText(*v));
  // Dividing by 10 drops the difficulty digit: key 70 names chapter 7.
  if (int k = Get解锁章节(); k > 0 && !Cleared(k)) return 通关第(k / 10, "普通");
  return "";
}

多语言文本 关卡Data::多语言解锁条件() const {
  auto text = [](int n, const std::string& 难度) {
    // The difficulty is translated before it goes into {1}; the pattern itself is handed over as
    // the key with its placeholders.
    return 多语言文本{"通关第{0}关{1}", {std::to_string(n), 翻译(难度)}};
  };
  int c = 章节;
  auto v = 难度值();
  if (v == 难度枚举::困难) {
    if (!Cleared(60)) return text(6, "普通");
    if (!Cleared(c * 10)) return text(c, "普通");
  }
  if (v == 难度枚举::噩梦) {
    if (!Cleared(110)) return text(11, "普通");
    if (!Cleared(c * 10)) return text(c, "普通");
    if (!Cleared(c * 10 + 1)) return text(c, "困难");
  }
  if (v && c > 1 && !Cleared(static_cast<int>(*v) + c * 10 - 10)) return text(c - 1, cfg::EnumText(*v));
  if (int k = Get解锁章节(); k > 0 && !Cleared(k)) return text(k / 10, "困难");
  return {};
}

// ---------------------------------------------------------------------------
// Values of the row's difficulty

bool 关卡Data::开局有词条() const { return Entry(*this, 开局词条).value_or(0) > 0; }

int 关卡Data::金色宝箱数量() const { return Entry(*this, 金词条宝箱数量).value_or(0); }

int 关卡Data::Get金色限制() const { return Entry(*this, 金色词条上限).value_or(0); }

// The entries are percentages: 150 gives 1.5. Without an entry the factor is 1, which changes
// nothing.
float 关卡Data::cur龙血倍率() const {
  auto e = Entry(*this, 龙血倍率);
  return e ? static_cast<float>(*e) / 100.f : 1.f;
}

// An entry of 150 turns an attack of 200 into 300; without an entry the attack comes back as it
// was.
float 关卡Data::攻击力加倍(int 龙配置攻击力) const {
  auto e = Entry(*this, 龙血倍率);
  return e ? static_cast<float>(*e) / 100.f * static_cast<float>(龙配置攻击力) : static_cast<float>(龙配置攻击力);
}

std::pair<int, int> 关卡Data::出混沌的概率() const { return PairOf(*this, 出混沌区间); }

std::pair<int, int> 关卡Data::出金色的概率() const { return PairOf(*this, 出金色宝箱区间); }

int 关卡Data::Get扫荡() const {
  if (扫荡奖励.empty()) return 0;
  // A difficulty that does not parse counts as 普通 here, while Entry would give no value. An empty
  // list means no sweep reward and is not logged; a list too short for the difficulty is.
  size_t i = static_cast<size_t>(难度值().value_or(难度枚举::普通));
  if (i >= 扫荡奖励.size()) {
    eng::Log::Warning("扫荡奖励缺少难度 " + 难度 + ": 关卡序号 " + std::to_string(关卡序号));
    return 0;
  }
  return 扫荡奖励[i];
}

float 关卡Data::Get扫荡比例() const {
  if (难度 == "困难") return 1.5f;
  if (难度 == "噩梦") return 2.25f;
  return 1.f;
}

// Keeps what follows the first ASCII colon; a name without one is returned whole.
std::string 关卡Data::真名() const {
  auto colon = 关卡名字.find(':');
  return colon == std::string::npos ? 关卡名字 : 关卡名字.substr(colon + 1);
}

// ---------------------------------------------------------------------------
// Art

bool 关卡Data::BNeedLoadBg() const { return bgBundle != k内置背景 && 背景Icon_ == nullptr; }

// The sprite is kept in the row, so later calls return it at once. A load that yields null is not
// kept, and the next call tries again.
eng::Task<const eng::Sprite*> 关卡Data::动态Get背景(bool) {
  if (!背景Icon_) {
    const eng::Sprite* s = bgBundle == k内置背景 ? 美术资源接口::内置图片(k内置背景)
                                                 : co_await eng::Seam<美术资源接口>::Get().加载图片(bgBundle, 背景);
    // Another load of the same row may have finished meanwhile; the last one stays.
    if (s) 背景Icon_ = s;
  }
  co_return 背景Icon_;
}

eng::Task<const eng::Sprite*> 关卡Data::动态Get栏杆() {
  // An empty langanBundle means the level has no railing: nothing is loaded and the result is
  // null.
  if (!栏杆Icon_ && !langanBundle.empty()) {
    const eng::Sprite* s = langanBundle == k内置栏杆 ? 美术资源接口::内置图片(k内置栏杆)
                                                     : co_await eng::Seam<美术资源接口>::Get().加载图片(bgBundle, 栏杆);
    if (s) 栏杆Icon_ = s;
  }
  co_return 栏杆Icon_;
}

// ---------------------------------------------------------------------------
// Table lookups

const std::vector<std::string>& 关卡配置::战斗场景() {
  static const std::vector<std::string> scenes = {"战斗", "战斗环形", "战斗副本1", "战斗副本2"};
  return scenes;
}

// The first row in table order wins when several share a key. CheckLevelTable watches the order of
// such rows for this reason.
关卡Data* 关卡配置::Find序号(int 关卡序号) const {
  for (const auto& r : Datas)
    if (r->关卡序号 == 关卡序号) return r.get();
  return nullptr;
}

关卡Data* 关卡配置::FindId(int id) const {
  for (const auto& r : Datas)
    if (r->Id == id) return r.get();
  return nullptr;
}

int 关卡配置::最高章节() const {
  // The first of a stable descending order is the first row of the highest chapter.
  const 关卡Data* best = nullptr;
  for (const auto& r : Datas)
    if (!best || r->章节 > best->章节) best = r.get();
  return best ? best->章节 : 0;
}

std::vector<关卡配置::行> 关卡配置::Get章节3关(int cur章节) const {
  // Stable order of the difficulty digit, then collect c × 10 + 0, + 1, + 2.
  std::vector<行> byDigit = Datas;
  // collect below takes the digits in one pass and in rising order, which works only on rows
  // sorted by digit. The sort runs on a copy, so Datas keeps its order.
  std::stable_sort(byDigit.begin(), byDigit.end(),
                   [](const 行& a, const 行& b) { return a->关卡序号 % 10 < b->关卡序号 % 10; });
  auto collect = [&](int c) {
    std::vector<行> out;
    // The size of out is the next digit wanted: for chapter 3 it looks for 30, then 31, then 32. A
    // missing digit ends the collection, so without 30 the result is empty even if 31 exists, and
    // a second row of key 30 is passed over.
    for (const auto& r : byDigit)
      if (r->关卡序号 == c * 10 + static_cast<int>(out.size())) out.push_back(r);
    return out;
  };
  std::vector<行> out = collect(cur章节);
  if (!out.empty()) return out;
  // Once, with the highest chapter: when that has no normal row either there
  // is nothing to show, and retrying would never end.
  int highest = 最高章节();
  if (highest != cur章节) out = collect(highest);
  if (out.empty())
    eng::Log::Error("关卡配置没有章节 " + std::to_string(cur章节) + " 也没有最高章节 " + std::to_string(highest) +
                    " 的普通关卡");
  return out;
}

std::pair<int, int> 关卡配置::Get上下章节(int 章节) const {
  // -1 stands for a neighbour that does not exist, as before the first chapter and after the last.
  std::pair<int, int> out{-1, -1};
  for (const auto& r : Datas) {
    // Only 普通 rows of ordinary levels count; ids above 9999 are dungeon levels, whose 章节 must not
    // be taken for a neighbour.
    if (r->关卡序号 % 10 != 0 || r->Id > 9999) continue;
    if (r->章节 == 章节 - 1) out.first = r->关卡序号;
    if (r->章节 == 章节 + 1) out.second = r->关卡序号;
  }
  return out;
}

关卡Data* 关卡配置::Get关卡(int cur章节, int cur难度) const {
  // The text is tested for being empty below, so a number without a name cannot match a row with
  // an empty 难度.
  std::string name = cfg::EnumText(static_cast<难度枚举>(cur难度));
  for (const auto& r : Datas)
    if (r->章节 == cur章节 && !name.empty() && r->难度 == name) return r.get();
  // Without a match the first row of the highest chapter is returned, whatever its difficulty; the
  // result is null only for an empty table.
  int highest = 最高章节();
  for (const auto& r : Datas)
    if (r->章节 == highest) return r.get();
  return nullptr;
}

bool 关卡配置::Get是否解锁(int 关卡序号) const {
  const 关卡Data* r = Find序号(关卡序号);
  // A key without a row counts as locked.
  return r && r->bIs解锁();
}

std::vector<关卡配置::行> 关卡配置::Get之前解锁章节(int 关卡序号) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->Id <= 9999 && r->关卡序号 > 0 && r->关卡序号 < 关卡序号) out.push_back(r);
  return out;
}

std::vector<关卡配置::行> 关卡配置::Get之后解锁章节(int 关卡序号) const {
  std::vector<行> out;
  // Adding 2 steps over the other difficulties of the same chapter: from 30 only keys above 32
  // pass, so the list starts with chapter 4.
  for (const auto& r : Datas)
    if (r->Id <= 9999 && r->关卡序号 > 关卡序号 + 2) out.push_back(r);
  return out;
}

std::string 关卡配置::Get关卡简称(int id) const {
  const 关卡Data* r = Find序号(id);
  if (!r) {
    eng::Log::Error("错误的关卡序号+" + std::to_string(id));
    return "";
  }
  // Key 31 gives "困难3": the difficulty comes from the row, the chapter from the key.
  return r->难度 + std::to_string(id / 10);
}

std::string 关卡配置::Get多语言关卡简称(int id) const {
  const 关卡Data* r = Find序号(id);
  if (!r) {
    eng::Log::Error("错误的关卡序号+" + std::to_string(id));
    return "";
  }
  return 翻译(r->难度) + std::to_string(id / 10);
}

std::string 关卡配置::Get对应难度(int id) const {
  const 关卡Data* r = Find序号(id);
  if (!r) {
    eng::Log::Error("错误的关卡序号+" + std::to_string(id));
    return "普通";
  }
  return r->难度;
}

int 关卡配置::Id转序号(int id) const {
  const 关卡Data* r = FindId(id);
  if (!r) {
    eng::Log::Error("错误的Id" + std::to_string(id));
    return 0;
  }
  return r->关卡序号;
}

std::string 关卡配置::大解锁条件(const std::string& 难度) {
  if (难度 == "困难" && !Cleared(60)) return 通关第(6, "普通");
  if (难度 == "噩梦" && !Cleared(110)) return 通关第(11, "普通");
  return "";
}

多语言文本 关卡配置::大解锁条件多语言(const std::string& 难度) {
  if (难度 == "困难" && !Cleared(60)) return {"通关第{0}关{1}", {"6", "普通"}};
  if (难度 == "噩梦" && !Cleared(110)) return {"通关第{0}关{1}", {"11", "普通"}};
  return {};
}

// ---------------------------------------------------------------------------
// Schema

namespace {

constexpr int kTutorialId = 0;

void CheckLevelRow(const 关卡Data& r, cfg::RowContext& ctx) {
  auto v = r.难度值();
  if (!v) ctx.Error("难度", "\"" + r.难度 + "\" is no 难度枚举 member");
  if (r.Id < 0) ctx.Error("Id", "negative level id");
  // Dungeon levels are told apart by their id alone. Their keys stay above 9999 so that they
  // cannot meet a key built from 章节 and difficulty.
  bool dungeon = r.Id > 9999;
  if (!dungeon && v && r.关卡序号 != r.章节 * 10 + static_cast<int>(*v))
    ctx.Error("关卡序号", "expected 章节 × 10 + difficulty = " + std::to_string(r.章节 * 10 + static_cast<int>(*v)));
  if (dungeon && r.关卡序号 <= 9999) ctx.Error("关卡序号", "a dungeon level's key must lie above 9999");
  const auto& scenes = 关卡配置::战斗场景();
  if (std::find(scenes.begin(), scenes.end(), r.场景名) == scenes.end())
    ctx.Error("场景名", "\"" + r.场景名 + "\" is no battle scene");
  if (r.龙Ids.empty()) ctx.Error("龙Ids", "a level needs at least one dragon");
  auto perDifficulty = [&](const char* field, const std::vector<int>& list) {
    // The difficulty value is the index into these lists, so each needs exactly one entry per
    // difficulty.
    if (list.size() != 3) ctx.Error(field, "expected 3 entries (普通, 困难, 噩梦), got " + std::to_string(list.size()));
  };
  perDifficulty("解锁", r.解锁);
  perDifficulty("开局词条", r.开局词条);
  perDifficulty("龙血倍率", r.龙血倍率);
  perDifficulty("金词条宝箱数量", r.金词条宝箱数量);
  perDifficulty("金色词条上限", r.金色词条上限);
  perDifficulty("扫荡奖励", r.扫荡奖励);
  for (size_t i = 0; i < r.龙血倍率.size(); ++i)
    if (r.龙血倍率[i] <= 0) ctx.Error("龙血倍率[" + std::to_string(i) + "]", "must be above 0");
  auto pairs = [&](const char* field, const std::vector<int>& list) {
    // An empty list is allowed, since PairOf then gives {0, 0}.
    if (!list.empty() && list.size() != 6) {
      ctx.Error(field,
                "expected 6 entries (a from-to pair per difficulty) or none, got " + std::to_string(list.size()));
      // The ranges are looked at only when the size is right, so a malformed list is reported
      // once.
      return;
    }
    for (size_t i = 0; i + 1 < list.size(); i += 2)
      if (list[i] < 0 || list[i + 1] > 100 || list[i] > list[i + 1])
        ctx.Error(std::string(field) + "[" + std::to_string(i) + "]", "expected 0 <= from <= to <= 100");
  };
  pairs("出混沌区间", r.出混沌区间);
  pairs("出金色宝箱区间", r.出金色宝箱区间);
  if (r.奖励s.size() != r.奖励阶段.size())
    ctx.Error("奖励s", "expected one reward per stage of 奖励阶段 (" + std::to_string(r.奖励阶段.size()) + "), got " +
                           std::to_string(r.奖励s.size()));
  for (size_t i = 0; i < r.奖励阶段.size(); ++i) {
    int t = r.奖励阶段[i];
    // The thresholds must rise strictly: 30, 60, 100 passes, while 30, 30, 100 is reported at
    // index 1.
    if (t < 1 || t > 100 || (i > 0 && t <= r.奖励阶段[i - 1]))
      ctx.Error("奖励阶段[" + std::to_string(i) + "]", "expected rising thresholds from 1 to 100");
  }
  if (r.bgBundle.empty()) ctx.Error("bgBundle", "empty: the level has no background");
  if (r.bgBundle == 关卡Data::k内置背景)
    ctx.Ref("bgBundle", cfg::kSpriteSpace, 关卡Data::k内置背景);
  else if (r.背景.empty())
    ctx.Error("背景", "empty: no background asset in bundle " + r.bgBundle);
  if (r.langanBundle == 关卡Data::k内置栏杆) {
    ctx.Ref("langanBundle", cfg::kSpriteSpace, 关卡Data::k内置栏杆);
  } else if (!r.langanBundle.empty()) {
    // A railing from a bundle is taken from the background's bundle.
    if (r.bgBundle == 关卡Data::k内置背景)
      ctx.Error("langanBundle", "the railing would be loaded from bundle \"" + r.bgBundle + "\", a built-in resource");
    if (r.栏杆.empty()) ctx.Error("栏杆", "empty: no railing asset in bundle " + r.bgBundle);
  }
}

void CheckLevelTable(const std::vector<关卡Data>& rows, const std::vector<int>& at, cfg::TableReport& rep) {
  std::unordered_map<int, size_t> firstByKey;
  std::set<int> keys, ids, chaptersWithNormal;
  int highest = 0;
  bool haveHighest = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const 关卡Data& r = rows[i];
    keys.insert(r.关卡序号);
    ids.insert(r.Id);
    // The flag lets the first row set the highest chapter even when its 章节 is 0 or below.
    if (!haveHighest || r.章节 > highest) highest = r.章节, haveHighest = true;
    if (r.关卡序号 % 10 == 0 && r.Id <= 9999) chaptersWithNormal.insert(r.章节);
    // emplace leaves an existing entry alone, so firstByKey holds the row that Find序号 would
    // return.
    auto [it, fresh] = firstByKey.emplace(r.关卡序号, i);
    if (fresh) continue;
    const 关卡Data& first = rows[it->second];
    // The tutorial may share its key with an ordinary level, but only from behind it; in front it
    // would hide that level from lookups by key.
    if (first.Id == kTutorialId && r.Id != kTutorialId)
      rep.Error(at[it->second], "关卡序号", "the tutorial row comes before row " + std::to_string(at[i]) +
                                             " of the same key, so lookups by key find the tutorial");
    else if (r.Id != kTutorialId && r.Id <= 9999)
      rep.Error(at[i], "关卡序号", "key " + std::to_string(r.关卡序号) + " repeats row " + std::to_string(at[it->second]));
  }
  if (!rows.empty() && !chaptersWithNormal.count(highest))
    rep.Error(-1, "章节", "the highest chapter " + std::to_string(highest) + " has no normal level");
  if (!ids.count(kTutorialId)) rep.Error(-1, "Id", "no tutorial level (Id 0), which the first run plays");
  for (int key : {10, 11, 12, 20, 30, 50, 60, 70, 90, 110, 120})
    if (!keys.count(key)) rep.Error(-1, "关卡序号", "no level " + std::to_string(key) + ", which the game names");
  for (int id : {10000, 20000, 30000, 40000})
    if (!ids.count(id)) rep.Error(-1, "Id", "no dungeon level " + std::to_string(id) + ", which the game names");

  // Unlock requirements must not form a loop (the unlock walk would never end).
  std::unordered_map<int, std::vector<int>> needs;
  // Only the first row of each key is entered, because the unlock walk reaches rows by key and
  // never sees the later ones.
  for (size_t i = 0; i < rows.size(); ++i)
    if (firstByKey[rows[i].关卡序号] == i) needs[rows[i].关卡序号] = Requirements(rows[i]);
  std::map<int, int> state;  // 1 on the path, 2 done
  std::function<bool(int)> loops = [&](int key) {
    int& s = state[key];
    // The key is already on the current path, so its requirements lead back to it.
    if (s == 1) return true;
    if (s == 2) return false;
    s = 1;
    // Keys without a row are skipped, as the unlock walk cannot follow them either. The test also
    // keeps needs from gaining entries during the search.
    for (int k : needs[key])
      if (needs.count(k) && loops(k)) return true;
    state[key] = 2;
    return false;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    int key = rows[i].关卡序号;
    if (firstByKey[key] != i || state[key] == 2) continue;
    if (loops(key)) {
      rep.Error(at[i], "解锁", "the unlock requirements of level " + std::to_string(key) + " lead back to it");
      // A found loop leaves its whole path at 1. Marking it done keeps a later start that leads
      // into the same rows from being reported as another loop.
      for (auto& [k, s] : state)
        if (s == 1) s = 2;
    }
  }
}

}  // namespace

const cfg::TableSchema<关卡配置, 关卡Data>& 关卡配置::Schema() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<关卡配置, 关卡Data>();
    s.rows()
        .Add("Id", &关卡Data::Id).Key("关卡Id")
        .Add("龙Ids", &关卡Data::龙Ids).Ref("龙")
        .Add("场景名", &关卡Data::场景名)
        .Add("章节", &关卡Data::章节)
        .Add("关卡序号", &关卡Data::关卡序号).Key("关卡序号", false)
        .Add("难度", &关卡Data::难度)
        .Add("解锁", &关卡Data::解锁).Ref("关卡序号", true)
        .Add("开局词条", &关卡Data::开局词条)
        .Add("奖励阶段", &关卡Data::奖励阶段)
        .Add("龙血倍率", &关卡Data::龙血倍率)
        .Add("金词条宝箱数量", &关卡Data::金词条宝箱数量)
        .Add("金色词条上限", &关卡Data::金色词条上限)
        .Add("推荐武器", &关卡Data::推荐武器).Ref("武器")
        .Add("升级金色概率", &关卡Data::升级金色概率)
        .Add("奖励s", &关卡Data::奖励s).Ref("关卡结算奖励")
        .Add("关卡名字", &关卡Data::关卡名字)
        .Add("扫荡奖励", &关卡Data::扫荡奖励).Ref("关卡结算奖励")
        .Add("通关奖励", &关卡Data::通关奖励)
        .Add("背景", &关卡Data::背景)
        .Add("栏杆", &关卡Data::栏杆)
        .Add("推送次数", &关卡Data::推送次数)
        .Add("全要次数", &关卡Data::全要次数)
        .Add("bgBundle", &关卡Data::bgBundle)
        .Add("langanBundle", &关卡Data::langanBundle)
        .Add("出混沌区间", &关卡Data::出混沌区间)
        .Add("出金色宝箱区间", &关卡Data::出金色宝箱区间)
        .Add("混沌宝箱概率", &关卡Data::混沌宝箱概率)
        .Check(CheckLevelRow)
        .CheckAll(CheckLevelTable);
    return s;
  }();
  return schema;
}
