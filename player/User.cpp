#include "player/User.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"

namespace {
std::optional<int64_t> WholeNumber(const std::string& s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

std::string User::时间文本(const eng::LocalDateTime& t) { return t.ToText(); }

std::optional<eng::LocalDateTime> User::转时间(const std::string& s) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char tail = 0;
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &se, &tail) == 6) {
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
      return std::nullopt;
    eng::LocalDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = se;
    t.utcOffsetSeconds = eng::Context::Current().clock().Now().utcOffsetSeconds;
    // Normalised through the calendar, so 2/30 is refused rather than kept.
    eng::LocalDateTime n = eng::LocalFromUnix(eng::UnixFromLocal(t), t.utcOffsetSeconds);
    if (n.day != d || n.month != mo) return std::nullopt;
    return n;
  }
  if (auto v = WholeNumber(s); v && *v > 0) return eng::LocalFromUnix(*v, 0);
  return std::nullopt;
}

void User::Init() {
  std::optional<eng::LocalDateTime> last = Get记录时间("登入", true);
  eng::LocalDateTime now = M0::Boot::Instance()->GetNow();
  if (last) {
    if (!now.SameDate(*last)) 通知隔天();
    我是新号 = false;
  } else {
    通知隔天();
    我是新号 = true;
  }
  记录时间Now("登入");
}

User& User::GetData() { return Instance(); }

bool User::Is完成第几关(int 解锁条件) const {
  for (const auto& e : Finish)
    if (e.t1 == 解锁条件) return e.t2 >= 100;
  return false;
}

void User::及时保存数据(bool 同时保存服务端) {
  if (Op == INT_MAX) {
    Op = 0;
    ++Op2;
  } else {
    ++Op;
  }
  Base数据缓存::及时保存数据(同时保存服务端);
}

组合类<std::string, std::string>* User::找记录(const std::string& key) {
  for (auto& e : 登入DateS)
    if (e.t1 == key) return &e;
  return nullptr;
}

void User::记录时间Now(const std::string& key) {
  std::string text = 时间文本(M0::Boot::Instance()->GetNow());
  if (auto* e = 找记录(key)) {
    e->t2 = text;
  } else {
    登入DateS.push_back({key, text});
  }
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
  if (auto* e = 找记录(key)) return 转时间(e->t2);
  if (自动补充) 登入DateS.push_back({key, 时间文本(M0::Boot::Instance()->GetNow())});
  return std::nullopt;
}

std::optional<int64_t> User::Getlong记录时间(const std::string& key, bool 自动补充) {
  if (auto* e = 找记录(key)) return WholeNumber(e->t2);
  if (!自动补充) return std::nullopt;
  int64_t now = M0::Boot::Instance()->Getlong精准时间();
  登入DateS.push_back({key, std::to_string(now)});
  return now;
}

void User::通知隔天() {
  当日广告数量.clear();
  记录时间Now("登入");
  M0::MyEvent::Instance().DoEvent("EventKey_隔天触发");
}

void User::获得绿葫芦(int count, bool 倒计时Or广告, int 上限) {
  const int counterKey = 倒计时Or广告 ? 101 : 102;
  组合类<int, int>* held = nullptr;
  for (auto& e : 葫芦)
    if (e.t1 == 1) {
      held = &e;
      break;
    }
  if (held) {
    if (held->t2 + count > 上限) {
      count = 上限 - held->t2;
      held->t2 = 上限;
    } else {
      held->t2 += count;
    }
  } else {
    count = std::min(count, 上限);
    葫芦.push_back({1, count});
  }
  bool found = false;
  for (auto& e : 葫芦)
    if (e.t1 == counterKey) {
      e.t2 += count;
      found = true;
      break;
    }
  if (!found) 葫芦.push_back({counterKey, count});
  及时保存数据(true);
}

int User::Get葫芦(int key) const {
  for (const auto& e : 葫芦)
    if (e.t1 == key) return e.t2;
  return 0;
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
