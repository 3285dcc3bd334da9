#include "player/签到数据.h"

#include "core/common/Common.h"

int 签到数据::累计天数() {
  std::optional<DateTime> today = Common::转时间(今日时间);
  std::optional<DateTime> start = Common::转时间(活动开启时间);
  if (!today || !start) return 1;
  今日开启时间DateTime = *today;
  活动开启时间DateTime = *start;
  return (今日开启时间DateTime - 活动开启时间DateTime.Date()).Days() + 1;
}
