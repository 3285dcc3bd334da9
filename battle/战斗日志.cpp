/*
 * Keeps one event record per engine context and passes each event to its listener as a line of
 * JSON, with 当前 giving null until 监听 sets one.
 */
#include "battle/战斗日志.h"

#include <cmath>
#include <string_view>

#include "engine/core/Context.h"

namespace {
struct 槽 {
  bool 开启 = false;
  战斗日志 日志;
};
槽& Slot() { return eng::Context::Current().Service<槽>(); }
}  // namespace

战斗日志* 战斗日志::当前() {
  if (!eng::Context::Exists()) return nullptr;
  槽* s = eng::Context::Current().FindService<槽>();
  return s && s->开启 ? &s->日志 : nullptr;
}

void 战斗日志::监听(接收者 fn) {
  槽& s = Slot();
  s.日志 = 战斗日志();
  s.日志.接收_ = std::move(fn);
  s.开启 = static_cast<bool>(s.日志.接收_);
}

void 战斗日志::停止() {
  槽& s = Slot();
  s.开启 = false;
  s.日志 = 战斗日志();
}

void 战斗日志::记录(const char* type, eng::Json fields) {
  eng::Json line = eng::Json::object();
  line["frame"] = eng::Context::Current().time().frameCount();
  line["type"] = type;
  // Copied last, so a field named frame or type replaces the value set above.
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  ++数量_;
  ++各类_[type];
  if (line.contains("what") && std::string_view(type) == "effect") ++效果_[line["what"].get<std::string>()];
  if (接收_) 接收_(eng::DumpJson(line));
}

// Rounds to thousandths: 1.23456 becomes 1.235, and -0.0004 rounds to negative zero, which becomes
// 0.0.
double 战斗日志::数(double v) {
  double r = std::round(v * 1000.0) / 1000.0;
  return r == 0 ? 0.0 : r;  // no "-0"
}
