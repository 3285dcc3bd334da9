#pragma once

#include "engine/core/Component.h"

// Logs its object being shown, hidden and destroyed.
class TestEnable : public eng::Component {
  ENG_COMPONENT(TestEnable)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
