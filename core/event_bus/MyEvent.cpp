/*
 * Finds the bus in the current engine context and logs its warnings; a raise nobody hears is
 * logged once per key.
 */
#include "core/event_bus/MyEvent.h"

#include "engine/core/Context.h"
#include "engine/log/Log.h"

namespace M0 {

MyEvent& MyEvent::Instance() { return eng::Context::Current().Service<MyEvent>(); }

void MyEvent::警告替换(const std::string& key) { eng::Log::Warning("事件被替换：" + key); }

void MyEvent::警告缺少(const std::string& key) { eng::Log::Warning("请添加此事件~~" + key); }

void MyEvent::无人接收(const std::string& key) {
  if (无人接收过_.insert(key).second) eng::Log::Info("请添加此事件~~" + key);
}

}  // namespace M0
