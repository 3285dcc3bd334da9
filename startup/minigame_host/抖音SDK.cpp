#include "startup/minigame_host/抖音SDK.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Ref.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(抖音SDK)

namespace {
// Per world, so a fresh world starts without one.
struct 抖音SDK位置 {
  eng::Ref<抖音SDK> instance;
};
抖音SDK位置& 位置() { return eng::Context::Current().Service<抖音SDK位置>(); }
}  // namespace

抖音SDK* 抖音SDK::Instance() { return eng::Context::Exists() ? 位置().instance.Get() : nullptr; }

// The holder placed last is the one in use.
void 抖音SDK::Awake() { 位置().instance = eng::Ref<抖音SDK>(this); }

void 抖音SDK::OnDestroy() {
  if (eng::Context::Exists() && 位置().instance.Get() == this) 位置().instance = eng::Ref<抖音SDK>();
}

}  // namespace 启动
