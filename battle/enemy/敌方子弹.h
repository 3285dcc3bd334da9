#pragma once

#include "engine/core/Component.h"

// Marks a template as enemy fire; nothing reads it.
class 敌方子弹 : public eng::Component {
  ENG_COMPONENT(敌方子弹)
};
