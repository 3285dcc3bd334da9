#pragma once

#include "core/common/DateTime.h"

// One slot of a day cut into equal periods, as Common::Get时间分区 fills it.
struct MyDate {
  DateTime Date;       // the time that was classified
  DateTime DateBegin;  // start of its slot
  DateTime DateEnd;    // end of its slot, the start of the next one
  int 时间分区 = 0;    // slot number within the day, from 0
  int 每隔时间 = 0;    // slot length in seconds
};
