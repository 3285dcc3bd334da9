#pragma once

#include "engine/core/Component.h"

namespace 微信组件 {

// Marks the element over which the host's native user-info button would
// lie. It holds nothing: no host-native button exists on this platform.
class 微信获取用户信息按钮 : public eng::Component {
  ENG_COMPONENT(微信获取用户信息按钮)
};

}  // namespace 微信组件
