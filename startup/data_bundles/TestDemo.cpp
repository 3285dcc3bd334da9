/*
 * Runs the bundle library end to end: Start launches Run, which initialises the shared KABManager
 * with the demo source, loads one asset through Demo数据::从Json and logs its text.
 */
#include "startup/data_bundles/TestDemo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "startup/data_bundles/EditorAB.h"
#include "startup/data_bundles/KABManager.h"

namespace 启动::kAB {

ENG_REGISTER_COMPONENT(TestDemo)

std::shared_ptr<Demo数据> Demo数据::从Json(const eng::Json& j, const std::string& assetName, std::string& error) {
  // A non-object gets j.end() and is refused by the next test before the iterator is read.
  auto it = j.is_object() ? j.find("test") : j.end();
  if (!j.is_object() || it == j.end() || !it->is_string()) {
    error = assetName + ": expected {\"test\": text}";
    return nullptr;
  }
  auto d = std::make_shared<Demo数据>();
  d->test = it->get<std::string>();
  return d;
}

void TestDemo::Start() { Run(eng::Ref<TestDemo>(this)).Forget(); }

eng::Task<> TestDemo::Run(eng::Ref<TestDemo> self) {
  KABManager& lib = KABManager::Instance();
  co_await lib.aInit(std::make_shared<TestEditor>(), 0);
  std::shared_ptr<Demo数据> d = co_await lib.Load<Demo数据>("data", "Demo", "");
  eng::Log::Info(d->test);
  // The component may be destroyed during the awaits, so the reference is tested before writing to
  // it.
  if (self) self->读到 = d->test;
}

}  // namespace 启动::kAB
