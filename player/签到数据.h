#pragma once

#include <string>
#include <vector>

#include "core/common/DateTime.h"
#include "engine/json/FieldTable.h"
#include "player/DateTime存储.h"

// The seven-day sign-in of the task record.
class 签到数据 {
 public:
  // One sign-in day.
  class 签到情况 {
   public:
    bool 普通奖励领取情况 = false;
    bool 广告奖励领取情况 = false;
  };

  // Date text of the moment the sign-in started.
  std::string 活动开启时间;
  // Date text of today, refreshed at each load and at the change of day.
  std::string 今日时间;
  int 签到天数 = 0;
  std::vector<签到情况> 签到情况列表;
  // Parsed copies of the two texts.
  DateTime 活动开启时间DateTime;
  DateTime 今日开启时间DateTime;

  // Day number of the sign-in, from 1 on the day it started.
  int 累计天数();
};

ENG_FIELDS(签到数据::签到情况, 普通奖励领取情况, 广告奖励领取情况)
ENG_FIELDS(签到数据, 活动开启时间, 今日时间, 签到天数, 签到情况列表, 活动开启时间DateTime, 今日开启时间DateTime)
