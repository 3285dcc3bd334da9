/*
 * Reads the time from the device clock or from a server anchor plus counted seconds, using the
 * anchor only while it is above zero.
 */
#include "core/game_clock/GameClock.h"

#include "engine/core/Context.h"

namespace M0 {

eng::LocalDateTime GameClock::GetNow() const { return eng::Context::Current().clock().Now(); }

void GameClock::Set精准时间(int64_t l) {
  精准时间 = l;
  // Seconds counted on the previous anchor would otherwise be added to the new one.
  补充时间 = 0;
  开始补充时间 = true;
}

int64_t GameClock::Getlong精准时间() const {
  if (精准时间 > 0) return static_cast<int64_t>(static_cast<double>(精准时间) + 补充时间);
  return eng::Context::Current().clock().UnixSeconds();
}

eng::LocalDateTime GameClock::Get精准时间() const {
  if (精准时间 > 0) return eng::LocalFromUnix(Getlong精准时间(), 0);
  return GetNow();
}

eng::LocalDateTime GameClock::Get明天() const {
  eng::LocalDateTime now = GetNow();
  eng::LocalDateTime midnight = now;
  // Clearing the time first makes one added day land on midnight: 18:30 on the 31st becomes 00:00
  // on the 31st, then 00:00 on the 1st.
  midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
  return eng::LocalFromUnix(eng::UnixFromLocal(midnight) + 86400, now.utcOffsetSeconds);
}

void GameClock::刷新模拟时间() {
  eng::LocalDateTime now = GetNow();
  模拟年 = now.year;
  模拟月 = now.month;
  模拟日 = now.day;
  模拟时 = now.hour;
  模拟分 = now.minute;
  模拟秒 = now.second;
}

}  // namespace M0
