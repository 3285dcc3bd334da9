#include "core/log/BDebug.h"

#include "engine/core/Context.h"
#include "engine/log/Log.h"

namespace M0 {

namespace {
// Kept in the world so that every fresh world starts with the switch off.
struct 日志开关 {
  bool on = false;
};

日志开关& Switch() { return eng::Context::Current().Service<日志开关>(); }
}  // namespace

void BDebug::Log(std::string_view s) {
  if (Switch().on) eng::Log::Info(s);
}

void BDebug::Warn(std::string_view s) {
  if (Switch().on) eng::Log::Warning(s);
}

void BDebug::Error(std::string_view s) {
  if (Switch().on) eng::Log::Error(s);
}

void BDebug::监听开关日志(bool b) { Switch().on = b; }

bool BDebug::b打印日志() { return Switch().on; }

}  // namespace M0
