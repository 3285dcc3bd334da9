/*
 * Turns level starts and restarts into analytics events, choosing the event id by difficulty and
 * the offset by chapter.
 */
#include "battle/战场打点.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "engine/core/Seam.h"
#include "player/User.h"

namespace {

// The player's days since the record was made, counting the first as 1.
int 天数() {
  const int64_t made = User::Instance().C;
  if (made <= 0) return 1;
  M0::Boot* boot = M0::Boot::Instance();
  const int64_t now = boot ? boot->Getlong精准时间() : made;
  // Counts full 24-hour spans, not calendar dates: 86399 seconds after creation is still day 1,
  // 86400 is day 2.
  return static_cast<int>((now - made) / 86400) + 1;
}

}  // namespace

void 战场打点::发送(const std::string& id, int p) { eng::Seam<统计上报接口>::Get().Js打点(id, p); }

void 战场打点::关卡开始(const 关卡Data& level) {
  const bool normal = level.Id <= 9999;
  if (normal) {
    const int c = level.章节;
    if (level.难度 == "普通") {
      // Chapters 1 to 25 use offsets 0 to 24; chapter 26 moves to a second id and starts at 0
      // again.
      if (c < 26) {
        发送("普通难度开始人数", c - 1);
      } else {
        发送("普通难度第26关开始人数", c - 26);
      }
    } else if (level.难度 == "困难") {
      if (c < 26) {
        发送("困难开始人数", c - 1);
      } else {
        发送("困难第26关开始人数", c - 26);
      }
    } else if (level.难度 == "噩梦" && c <= 25) {
      发送("噩梦开始人数", c - 1);
    }
  }
  // This event goes out for special levels too, which report their Id instead of 关卡序号.
  const int d = 天数();
  const std::vector<std::pair<std::string, eng::Json>> values = {
      {"Level", normal ? level.关卡序号 : level.Id}, {"CTime", "x" + std::to_string(d)}, {"nCT", d}};
  eng::Seam<统计上报接口>::Get().Js打点呆参数("统计关卡开始人数", 0, values);
}

void 战场打点::普通难度重开(const 关卡Data& level) {
  if (level.Id <= 9999 && level.难度 == "普通" && level.章节 <= 25) 发送("普通难度重开", level.章节 - 1);
}
