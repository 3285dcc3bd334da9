#pragma once

#include "engine/core/Component.h"

// Marks an object that should never be shown, hidden or destroyed: each of
// those logs an error.
class 检查删除 : public eng::Component {
  ENG_COMPONENT(检查删除)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
