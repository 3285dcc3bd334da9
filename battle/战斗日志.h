#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/json/Json.h"

// The battle's event record: one JSON object per event (a spawn, a path
// event, a hit, a death, a panel, an affix, a head's strike, a status
// effect added, refreshed, recycled, ticked or ended, the end), each
// with the frame it happened in and its kind. Off unless someone listens
// (the headless runner writes it to a file; tests read it), so the battle
// pays nothing for it in normal play. Numbers are rounded to thousandths,
// so the record of a run does not depend on the last bits of a float.
class 战斗日志 {
 public:
  using 接收者 = std::function<void(const std::string& line)>;

  // The record of the current world; null while nobody listens.
  static 战斗日志* 当前();
  // Starts listening (replacing any listener); the lines come in order.
  static void 监听(接收者 fn);
  static void 停止();

  // Records one event: {"frame": n, "type": type, ...fields}.
  void 记录(const char* type, eng::Json fields = eng::Json::object());
  // Events recorded since listening began.
  long 数量() const { return 数量_; }
  // Events recorded per kind.
  const std::map<std::string, long>& 各类数量() const { return 各类_; }
  // Status-effect events per "what" (added, refreshed, recycled, ticked,
  // ended).
  const std::map<std::string, long>& 效果数量() const { return 效果_; }

  // A float as the record writes it.
  static double 数(double v);

 private:
  接收者 接收_;
  long 数量_ = 0;
  std::map<std::string, long> 各类_;
  std::map<std::string, long> 效果_;
};
