#include "core/singleton/CompNoDestory.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

namespace M0 {

ENG_REGISTER_COMPONENT(CompNoDestory)

void CompNoDestory::Awake() { eng::Context::Current().scenes().DontDestroyOnLoad(gameObject()); }

}  // namespace M0
