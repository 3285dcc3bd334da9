#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppOptions.h"
#include "engine/json/Json.h"

class 战场管理;

// The battle runner: `dragon --battle LEVEL_ID [--headless] [--seed N]
// [--frames N] [--weapons ID,…] [--learn AFFIX_ID,…] [--event-log FILE]
// [--screenshot FILE]`. After the usual boot it loads the level's scene
// and starts the level through 战场管理.开始战场; the battle windows are the
// real ones, and the runner presses their buttons by fixed policies.
// At the end it prints one JSON line of results (with the status effects
// counted by what happened to them); with --event-log it writes one JSON
// line per battle event. Headless runs step 1/60 s per frame (unpaced
// with --frames), so a level, a seed and a build give the same event log.
//
// `dragon --path-preview PATH_KEY [--dragon ID]` is the level designers'
// path tool: the whole dragon laid over the path at once, the waypoints
// shown, the samples written out.
struct 战斗运行选项 {
  bool 启用 = false;
  int 关卡 = 0;
  std::vector<int> 武器;
  std::vector<int> 词条;
  // Guard skills the HUD stand-in uses (their class names), in order.
  std::vector<std::string> 技能;
  std::string 事件日志;
  // "first", "random" or "none".
  std::string 词条策略 = "none";
  // "revive" or "giveup".
  std::string 失败策略 = "giveup";
  // "quit", "next", "retry", "replay" or "home".
  std::string 结算策略 = "quit";
  // "still" (the hero stands where it starts) or "follow" (a finger drags
  // it under the nearest dragon in front of it).
  std::string 主角策略 = "still";
  // For balance runs: every deployed weapon at this level (capped at its
  // last row), the three growth tracks at this level; -1 leaves the record.
  int 武器等级 = -1;
  int 成长等级 = -1;
  // The stamina the record holds for this run (a next level or a retry
  // spends 3); -1 leaves the record's.
  int 体力 = -1;
  // The path tool: lay a full-length dragon over this path set (instead of
  // a battle), shown with its waypoints; its samples go to the user
  // directory as "龙路径坐标信息.json".
  std::string 路径预览;
  int 预览龙 = 0;

  // Takes the runner's own flags out of args (the rest is for the
  // application); false with the reason on a bad value.
  static bool 取出(std::vector<std::string>& args, 战斗运行选项& out, std::string& error);
  static const char* 帮助();
};

class 战斗运行 {
 public:
  // Checks the level and the ids against the design data before anything
  // else runs (the user directory is not touched); 0, or the exit status
  // after one line on stderr.
  static int 检查(const 战斗运行选项& o, const eng::AppOptions& app, const char* argv0);
  // Called while the application sets up the world (after the scenes are
  // registered): boots the game and starts the level.
  static void 开始(const 战斗运行选项& o, const eng::AppOptions& app);
  // After the application ended: prints the result line; the exit status.
  static int 结束(int appStatus);
};
