#pragma once

#include <string>

struct 关卡Data;

// The battle's mini-game analytics (JsHelp's ids by their member names),
// sent through the host-analytics seam that the launch layer answers.
class 战场打点 {
 public:
  // The level start: the per-difficulty start count of the chapter, then
  // "统计关卡开始人数" with the level and the player's days since creation.
  static void 关卡开始(const 关卡Data& level);
  // A restart of a normal level of difficulty "普通" up to chapter 25.
  static void 普通难度重开(const 关卡Data& level);
  // A plain id with its block offset (the tutorial steps, the progress
  // milestones, the tutorial level's chests).
  static void 发送(const std::string& id, int p);
};
