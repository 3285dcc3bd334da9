/*
 * Forwards left-button pointer events to the button's UiEvents while it is interactable; a pointer
 * click goes through Press, so clicks from input and from code obey the same check.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left && IsInteractable()) onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left && IsInteractable()) onPointerUp.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

}  // namespace eng
