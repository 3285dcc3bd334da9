/*
 * Keeps the player's persistent record: the code finds or appends entries in key and value lists,
 * raises events for changes and writes the result. Many changes end in 及时保存数据, which raises the
 * version on the process-wide record before the base class writes it; others, such as 保存D and
 * Save关卡, leave saving to the caller. Init compares the stored "登入" date with the clock and lets
 * 通知隔天 start a new day. Loading or overwriting swaps the shared instance, so a reference taken
 * earlier from GetData does not follow to the new record.
 */
#include "player/User.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "player/ServerUser2.h"
#include "player/player层.h"

namespace {

// The number must fill the whole text: "120" gives 120, while "", "12a", " 5" and a value beyond
// 64 bits give none. A date text therefore never passes as a time in seconds.
std::optional<int64_t> WholeNumber(const std::string& s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// The pointer goes into the vector, so an append to the same list can leave it dangling. Callers
// that append take the address of back() afresh.
template <class K, class V>
组合类<K, V>* FindPair(std::vector<组合类<K, V>>& list, const K& key) {
  for (auto& e : list)
    if (e.t1 == key) return &e;
  return nullptr;
}
template <class K, class V>
const 组合类<K, V>* FindPair(const std::vector<组合类<K, V>>& list, const K& key) {
  for (const auto& e : list)
    if (e.t1 == key) return &e;
  return nullptr;
}
template <class K, class V>
V ValueOr0(const std::vector<组合类<K, V>>& list, const K& key) {
  const auto* e = FindPair(list, key);
  return e ? e->t2 : V{};
}

using 三元 = 组合类3<int, std::string, std::string>;
三元* FindSeat(std::vector<三元>& list, int seat) {
  for (auto& e : list)
    if (e.t1 == seat) return &e;
  return nullptr;
}

// Two clocks serve two kinds of entry: Now is written as date text, 精准Now as whole-number text. An
// entry has to be read with the getter of its own kind.
eng::LocalDateTime Now() { return M0::Boot::Instance()->GetNow(); }
int64_t 精准Now() { return M0::Boot::Instance()->Getlong精准时间(); }

}  // namespace

const std::vector<int>& User::默认武器() {
  static const std::vector<int> k{1000, 19000, 20000, 11000, 5000, 18000, 8000, 17000};
  return k;
}

std::string User::时间文本(const eng::LocalDateTime& t) { return t.ToText(); }

std::optional<eng::LocalDateTime> User::转时间(const std::string& s) {
  std::optional<DateTime> d = Common::转时间(s);
  if (!d) return std::nullopt;
  return d->ToLocalDateTime();
}

// ---- Record life -----------------------------------------------------------

bool User::处理读取缓存(const std::string& s, bool p) {
  if (s.empty()) return false;
  if (p) return Base数据缓存::处理读取缓存(s, true);
  std::optional<ServerUser2> form = ServerUser2::Parse(s);
  // A text that does not parse and a form that does not convert both end as none, so the current
  // record is replaced only by a complete one.
  std::optional<User> u = form ? form->ToUser() : std::nullopt;
  if (!u) {
    eng::Log::Warning("缓存 NoServerUser");
    return false;
  }
  设置实例(std::make_shared<User>(std::move(*u)));
  return true;
}

void User::及时保存数据(bool 同时保存服务端) {
  // The version is raised on the record that is written, which may be a
  // newer one than this object when a download replaced it.
  User& cur = GetData();
  // The pair (Op2, Op) works like a two-digit number: after (0, 2147483647) comes (1, 0). A plain
  // increment at INT_MAX would be signed overflow.
  if (cur.Op == INT_MAX) {
    cur.Op = 0;
    ++cur.Op2;
  } else {
    ++cur.Op;
  }
  Base数据缓存::及时保存数据(同时保存服务端);
}

void User::默认数据(const std::vector<int>& p) {
  if (!I) {
    exp = 0;
    Level进度1 = 1;
    D.clear();
    D2.clear();
    L.clear();
    L2.clear();
    Finish.clear();
    Reward序号.clear();
    永久广告数量.clear();
    当日广告数量.clear();
    一局广告数量.clear();
    // Just the first two elements are read: {1, 500} starts the record with 500 of currency 1, and
    // a shorter list leaves the currencies empty.
    if (p.size() >= 2 && !找货币(p[0])) D.push_back({p[0], p[1]});
    if (L.empty()) L = 默认武器();
    if (L2.empty())
      for (int id : 默认武器()) L2.push_back({id, 0});
    if (equip1.empty()) equip1.assign(6, {-1, 0});
    Level进度2 = {0, 0, 0};
    // A name already present is kept. The number is padded to six digits, so 42 gives "修士000042".
    if (!名字 || 名字->empty()) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%06d", eng::Context::Current().random().Range(0, 1000000));
      名字 = std::string("修士") + digits;
    }
    // The old dates go first, then both entries are stamped now, so an Init later on the same date
    // raises no day change.
    登入DateS.clear();
    记录时间Now("离线");
    记录时间Now("登入");
    I = true;
  }
  if (L.empty()) L = 默认武器();
}

void User::Init() {
  // The design tables read the player through their seam from now on.
  player层::安装();
  // None comes back for an absent entry and for an unreadable date text; both take the branch
  // below that counts the player as new and starts a day.
  std::optional<eng::LocalDateTime> last = Get记录时间("登入", true);
  const eng::LocalDateTime now = Now();
  if (last) {
    // The full date: a return after exactly a month is another day too.
    if (!now.SameDate(*last)) 通知隔天();
    我是新号 = false;
  } else {
    通知隔天();
    我是新号 = true;
  }
  记录时间Now("登入");
  一局广告数量.clear();
  if (CurUser == 0) CurUser = 100;
}

User& User::GetData() { return Instance(); }

void User::服务端数据覆盖(const User& u) {
  // Copied by value before the swap, because GetData answers with the new record afterwards and
  // this device's dates would be out of reach.
  std::vector<组合类<std::string, std::string>> dates = GetData().登入DateS;
  auto next = std::make_shared<User>(u);
  next->登入DateS = std::move(dates);
  设置实例(std::move(next));
}

// ---- Currencies --------------------------------------------------------------

组合类<int, int>* User::找货币(int key) { return FindPair(D, key); }

int User::Get货币(货币枚举 金币) const { return Get货币(static_cast<int>(金币)); }
int User::Get货币(int key) const { return ValueOr0(D, key); }

void User::添加保存D(int key, int value) {
  组合类<int, int>* e = 找货币(key);
  if (!e) {
    D.push_back({key, 0});
    e = &D.back();
  }
  // In 64 bits, so a grant near the top cannot wrap to a negative amount.
  const int64_t sum = static_cast<int64_t>(e->t2) + value;
  // With 30 held, a value of -50 ends at 0, not -20; a sum above INT_MAX stays at INT_MAX.
  e->t2 = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  // Taken out before the event: a handler that adds a currency could move the list and leave e
  // dangling.
  const int result = e->t2;
  M0::MyEvent::Instance().DoEvent(M0::EventKey_更新物品, key, result);
  // Counts calls, not tickets: adding 5 at once raises allQ by 1.
  if (key == static_cast<int>(货币枚举::广告)) ++allQ;
  及时保存数据(true);
}

void User::保存D(int key, int value) {
  const int v = std::max(0, value);
  if (组合类<int, int>* e = 找货币(key)) {
    e->t2 = v;
  } else {
    D.push_back({key, v});
  }
  M0::MyEvent::Instance().DoEvent(M0::EventKey_更新物品, key, v);
}

bool User::消耗货币(int i, int n) {
  if (组合类<int, int>* e = 找货币(i)) {
    // With 100 held, n of 30 leaves 70 and n of -30 leaves 130. The wide type keeps the
    // subtraction from overflowing, and the result is capped at INT_MAX before it is stored.
    const int64_t left = static_cast<int64_t>(e->t2) - n;
    if (left >= 0) {
      // This path does not save, so the caller has to; the path below for a currency without an
      // entry saves through 添加保存D.
      保存D(i, static_cast<int>(std::min<int64_t>(left, INT_MAX)));
      return true;
    }
    eng::Log::Info("货币不足");
    return false;
  }
  // The negation needs its own case for INT_MIN, whose positive counterpart does not fit an int.
  if (n < 0) {
    // A grant on a currency not held yet: the change is made, so it is
    // answered as made.
    添加保存D(i, n == INT_MIN ? INT_MAX : -n);
    return true;
  }
  return false;
}

// ---- Fragments ----------------------------------------------------------------

void User::获得碎片(int 分配Key, int 分配Value, int 合成数量) {
  组合类<int, int>* e = FindPair(D2, 分配Key);
  if (e) {
    e->t2 += 分配Value;
  } else {
    D2.push_back({分配Key, 分配Value});
    e = &D2.back();
  }
  if (合成数量 > 0 && !FindPair(L2, 分配Key) && e->t2 >= 合成数量) eng::Log::Info("这里有个碎片足够的合成逻辑");
  及时保存数据(true);
}

// ---- Weapons and equipment ------------------------------------------------------

int User::Get武器等级(int 武器ID) const { return ValueOr0(L2, 武器ID); }

void User::装备武器(int index, int id) {
  // A slot outside the deployment changes nothing rather than writing past it.
  if (index >= 0 && static_cast<size_t>(index) < L.size()) L[static_cast<size_t>(index)] = id;
  及时保存数据(true);
}

void User::卸载武器(int index, int id) {
  (void)id;
  if (index >= 0 && static_cast<size_t>(index) < L.size()) L[static_cast<size_t>(index)] = 0;
  及时保存数据(true);
}

void User::装备装备(int id, int level, int index) {
  if (index >= 0 && static_cast<size_t>(index) < equip1.size()) equip1[static_cast<size_t>(index)] = {id, level};
  及时保存数据(true);
}

void User::卸载装备(int id, int index) {
  (void)id;
  if (index >= 0 && static_cast<size_t>(index) < equip1.size()) equip1[static_cast<size_t>(index)] = {-1, 0};
  及时保存数据(true);
}

// ---- Level progress ---------------------------------------------------------------

bool User::完成关卡进度(int 关卡序号, int 进度) {
  bool first = false;
  if (组合类<int, int>* e = FindPair(Finish, 关卡序号)) {
    // Judged before the stored value is raised: 80 then 100 answers true, 100 again answers false,
    // and a later 60 leaves 100 in place.
    first = 进度 >= 100 && e->t2 < 100;
    e->t2 = std::max(e->t2, 进度);
  } else {
    first = 进度 >= 100;
    Finish.push_back({关卡序号, 进度});
  }
  及时保存数据(true);
  return first;
}

void User::Save关卡(int id, int finish) {
  if (组合类<int, int>* e = FindPair(Finish, id)) {
    e->t2 = finish;
  } else {
    Finish.push_back({id, finish});
  }
}

int User::Get关卡进度(int 关卡序号) const { return ValueOr0(Finish, 关卡序号); }

bool User::Is完成第几关(int 解锁条件) const {
  const auto* e = FindPair(Finish, 解锁条件);
  return e && e->t2 >= 100;
}

// ---- Counters -----------------------------------------------------------------------

int User::Get当日广告已播放次数(const std::string& e) const { return ValueOr0(当日广告数量, e); }
int User::Get一局广告已播放次数(const std::string& e) const { return ValueOr0(一局广告数量, e); }
int User::Get广告总次数() const {
  // Summed in 64 bits and clamped at the end, so many large counts cannot wrap around.
  int64_t n = 0;
  for (const auto& e : 永久广告数量) n += e.t2;
  return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

// ---- Dated entries ----------------------------------------------------------------------

组合类<std::string, std::string>* User::找记录(const std::string& key) { return FindPair(登入DateS, key); }

void User::记录时间Now(const std::string& key) {
  std::string text = 时间文本(Now());
  if (auto* e = 找记录(key)) {
    e->t2 = text;
  } else {
    登入DateS.push_back({key, text});
  }
}

void User::记录未来时间(const std::string& key, int second) {
  const eng::LocalDateTime now = Now();
  // Going through Unix seconds carries the addition across midnight and month ends; the offset of
  // now is kept so the text stays in the same local time.
  const eng::LocalDateTime t = eng::LocalFromUnix(eng::UnixFromLocal(now) + second, now.utcOffsetSeconds);
  if (auto* e = 找记录(key)) {
    e->t2 = 时间文本(t);
  } else {
    登入DateS.push_back({key, 时间文本(t)});
  }
  及时保存数据(true);
}

void User::记录精准时间(const std::string& key, const std::string& sDate) {
  if (auto* e = 找记录(key)) {
    e->t2 = sDate;
  } else {
    登入DateS.push_back({key, sDate});
  }
  及时保存数据(true);
}

std::optional<eng::LocalDateTime> User::Get记录时间(const std::string& key, bool 自动补充) {
  // An entry whose text cannot be read also answers none, and it is left as it is even with 自动补充.
  if (auto* e = 找记录(key)) return 转时间(e->t2);
  if (自动补充) 登入DateS.push_back({key, 时间文本(Now())});
  return std::nullopt;
}

std::optional<int64_t> User::Getlong记录时间(const std::string& key, bool 自动补充) {
  if (auto* e = 找记录(key)) return WholeNumber(e->t2);
  if (!自动补充) return std::nullopt;
  const int64_t now = 精准Now();
  登入DateS.push_back({key, std::to_string(now)});
  return now;
}

// ---- Change of day --------------------------------------------------------------------------

void User::通知隔天() {
  // Counts and stamp are renewed before the event, so handlers already see the new day.
  当日广告数量.clear();
  记录时间Now("登入");
  M0::MyEvent::Instance().DoEvent(M0::EventKey_隔天触发);
}

// ---- Gourds ------------------------------------------------------------------------------------

组合类<int, int>* User::找葫芦(int key) { return FindPair(葫芦, key); }

void User::获得绿葫芦(int count, bool 倒计时Or广告, int 上限) {
  // On the process-wide record, whichever object is asked.
  User& u = GetData();
  const int counterKey = 倒计时Or广告 ? 101 : 102;
  if (组合类<int, int>* held = u.找葫芦(1)) {
    // count becomes what was really added, since the counter below uses it. With 8 held, a grant
    // of 5 and a cap of 10, it becomes 2; with 12 held it becomes -2, which lowers the counter
    // too.
    if (held->t2 + count > 上限) {
      count = 上限 - held->t2;
      held->t2 = 上限;
    } else {
      held->t2 += count;
    }
  } else {
    count = std::min(count, 上限);
    u.葫芦.push_back({1, count});
  }
  if (组合类<int, int>* c = u.找葫芦(counterKey)) {
    // Lowering the held gourds to the cap takes back grants, but never more
    // than were counted: a negative count would stop the timer's periods.
    c->t2 = std::max(0, c->t2 + count);
  } else {
    u.葫芦.push_back({counterKey, std::max(0, count)});
  }
  u.及时保存数据(true);
}

int User::Add葫芦灵气(int i) {
  if (组合类<int, int>* e = 找葫芦(10)) {
    e->t2 += i;
    return e->t2;
  }
  葫芦.push_back({10, i});
  return i;
}

void User::获得灵气(int c) { Add葫芦灵气(c); }

int User::GetAll灵气() const { return Get葫芦(10); }

int User::Get所有灵气获得() const {
  int n = 0;
  for (const auto& e : 葫芦)
    if (e.t1 % 100 == 0) n += e.t2;
  return n;
}

int User::Get获得绿宝箱数量(bool 包括广告, bool 包括未开启, bool 包括灵气, bool 包括倒计时) const {
  int n = 0;
  for (const auto& e : 葫芦) {
    if ((e.t1 == 102 && 包括广告) || (e.t1 == 1 && 包括未开启) || (e.t1 == 100 && 包括灵气) ||
        (e.t1 == 101 && 包括倒计时))
      n += e.t2;
  }
  return n;
}

void User::消耗灵气获得宝箱(int id, int need) {
  (void)need;
  // For id 1 the keys are 1 and 100; the second is what Get所有灵气获得 sums. The lookup is repeated for
  // each key because the append may move the list.
  for (int key : {id, id * 100}) {
    组合类<int, int>* e = 找葫芦(key);
    if (!e) {
      葫芦.push_back({key, 0});
      e = &葫芦.back();
    }
    ++e->t2;
  }
}

int User::Get葫芦(int key) const { return ValueOr0(葫芦, key); }

// ---- Companion seats and fruit effects ----------------------------------------------------------

void User::解锁一个小师妹(int 小师妹序号) {
  // At most five seats exist, and a seat already unlocked is not added twice; both cases return
  // without a save.
  if (小师妹数据列表.size() > 4 || FindSeat(小师妹数据列表, 小师妹序号)) return;
  小师妹数据列表.push_back({小师妹序号, "", std::to_string(精准Now())});
  eng::Log::Info("解锁了小师妹" + std::to_string(小师妹序号));
  及时保存数据(true);
}

void User::更新小师妹buff(int 序号, const std::string& 果实id) {
  三元* e = FindSeat(小师妹数据列表, 序号);
  if (!e) return;
  e->t2 = 果实id;
  及时保存数据(true);
}

std::optional<组合类3<int, std::string, std::string>> User::根据序号获取小师妹数据(int 序号) const {
  for (const auto& e : 小师妹数据列表)
    if (e.t1 == 序号) return e;
  return std::nullopt;
}

void User::领取buff更新小师妹时间(int 序号, int64_t 有效期) {
  if (三元* e = FindSeat(小师妹数据列表, 序号)) {
    e->t2.clear();
    // The clock is read when the claim is made, so the period runs from now and not from the
    // seat's previous time.
    e->t3 = std::to_string(精准Now() + 有效期);
  }
  及时保存数据(true);
}

void User::清理小师妹数据() {
  小师妹数据列表.clear();
  及时保存数据(true);
}

void User::清理果实buff列表数据() {
  果实buff列表.clear();
  及时保存数据(true);
}

std::vector<组合类3<int, std::string, std::string>> User::获取在效buff列表() const {
  // Read once, so the whole list is judged against the same instant. An effect ending exactly now
  // is left out; passed entries stay stored until replaced or cleared.
  const int64_t now = 精准Now();
  std::vector<三元> out;
  for (const auto& e : 果实buff列表) {
    // An expiry that is not a number counts as passed.
    std::optional<int64_t> end = WholeNumber(e.t3);
    if (end && *end - now > 0) out.push_back(e);
  }
  return out;
}

void User::领取果实buff(int 序号, int 果实Id, int 时效, int64_t 间隔) {
  const int64_t now = 精准Now();
  // Minutes become seconds in 64 bits: at time 1000 a 时效 of 5 expires at 1300.
  const std::string expiry = std::to_string(now + static_cast<int64_t>(时效) * 60);
  // A seat holds one effect: a new fruit replaces the old one and its remaining time is not added.
  if (三元* e = FindSeat(果实buff列表, 序号)) {
    e->t2 = std::to_string(果实Id);
    e->t3 = expiry;
  } else {
    果实buff列表.push_back({序号, std::to_string(果实Id), expiry});
  }
  // 间隔 is already in seconds and is added as it is. A seat that is not unlocked is skipped, while
  // the effect above is still stored.
  if (三元* e = FindSeat(小师妹数据列表, 序号)) {
    e->t2.clear();
    e->t3 = std::to_string(now + 间隔);
  }
  及时保存数据(true);
}

// Sets the effect like 领取果实buff but leaves the companion's seat, its fruit and its time untouched.
void User::添加buff(int 序号, int 果实Id, int 时效) {
  const std::string expiry = std::to_string(精准Now() + static_cast<int64_t>(时效) * 60);
  if (三元* e = FindSeat(果实buff列表, 序号)) {
    e->t2 = std::to_string(果实Id);
    e->t3 = expiry;
  } else {
    果实buff列表.push_back({序号, std::to_string(果实Id), expiry});
  }
  及时保存数据(true);
}
