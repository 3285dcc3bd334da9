#pragma once

#include <string>

#include "core/buttons/GameButton.h"

// The radio button of the interface kit, as far as the core framework uses
// it: a GameButton that belongs to the group named by its Key. The group's
// selection belongs to the interface kit.
class 单选按钮 : public M0::GameButton {
  ENG_COMPONENT(单选按钮)

 public:
  std::string Key;
};

ENG_FIELDS_DERIVED(单选按钮, M0::GameButton, Key)
