#pragma once

#include "engine/core/Component.h"

namespace M0 {

// Marks its object as kept across scene loads. It sits on the persistent
// root "永不删除", under which missing managers are created.
class CompNoDestory : public eng::Component {
  ENG_COMPONENT(CompNoDestory)

 protected:
  void Awake() override;
};

}  // namespace M0
