#pragma once

#include <algorithm>

#include "engine/core/Component.h"

namespace eng {

class GameObject;

// Fades and gates a whole subtree: its alpha multiplies every element below
// it, interactable=false makes the buttons, toggles and sliders below it
// ignore input (they still block what lies under them), and
// blocksRaycasts=false lets the pointer pass through the subtree.
class CanvasGroup final : public Component {
 public:
  ENG_COMPONENT(CanvasGroup)

  bool interactable = true;
  bool blocksRaycasts = true;
  // The groups above this one are not applied below it.
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

  // The combined effect of every enabled group at the object and above.
  static float AlphaAt(const GameObject* g);
  static bool InteractableAt(const GameObject* g);
  static bool BlocksRaycastsAt(const GameObject* g);

 private:
  float alpha_ = 1.f;
};

}  // namespace eng
