#include "startup/loading/加载管理.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(加载管理)

void 加载管理::转场1(bool 开始) {
  if (开始) {
    加载中 = true;
    放弃加载 = false;
    加载进度 = 0.f;
    唯一ID = eng::Context::Current().random().NewGuid();
  } else {
    加载中 = false;
  }
}
