/*
 * Builds a new User by value on each call, so a test can change its copy without affecting another
 * test's record or the shared User instance.
 */
#pragma once

#include "player/User.h"

namespace test {

// A record with one entry in every list and every text set.
inline User FullUser() {
  User u;
  u.I = true;
  u.exp = 120;
  u.exp2 = 7;
  u.名字 = "修士000042";
  u.唯一ID = "open-1";
  u.头像 = "av";
  u.Level进度1 = 3;
  u.Level进度2 = {1, 2, 3};
  u.Light = 4;
  u.D = {{0, 500}, {1, 20}};
  u.D2 = {{19000, 3}};
  u.Finish = {{10, 100}};
  u.L = {1000, 0};
  u.L2 = {{1000, 2}};
  u.equip1 = {{-1, 0}, {5, 1}};
  u.equip2 = {{5, 1}};
  // The same number twice on purpose-like terms: a list that passes through as a set would come
  // back one entry short.
  u.Reward序号 = {101, 101};
  u.永久广告数量 = {{"体力", 9}};
  u.当日广告数量 = {{"体力", 2}};
  u.登入DateS = {{"登入", "2026/3/5 10:00:00"}, {"hl", "1772676000"}};
  u.商店 = {{"每日", {1, 2}}};
  u.侧边栏 = 2;
  u.Op = 11;
  u.Op2 = 2;
  u.CurUser = 200;
  u.UserLevel = {{100, 3}};
  u.葫芦 = {{1, 4}, {101, 2}};
  u.allQ = 6;
  u.C = 1772000000;
  u.小师妹数据列表 = {{3, "101", "500"}};
  u.果实buff列表 = {{3, "7", "1772700000"}};
  u.一局广告数量 = {{"复活", 1}};
  return u;
}

}  // namespace test
