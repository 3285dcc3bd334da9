#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (while interactable), its graphic (the
// check mark) shows only while it is on. In a group, turning one on turns
// the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ENG_COMPONENT(Toggle)

  Toggle() = default;
  Toggle(const Toggle& o);

  UiEvent<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const;
  void set_group(ToggleGroup* g);
  void set_groupPath(std::string path) { group_.SetPath(std::move(path)); }

  // The mark shown while on.
  Graphic* graphic() const;
  void set_graphic(Graphic* g);
  void set_graphicPath(std::string path) { graphic_.SetPath(std::move(path)); }

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowMark() const;

  bool is_on_ = false;
  UiRef<ToggleGroup> group_;
  UiRef<Graphic> graphic_;
  Ref<ToggleGroup> registered_;
};

// Keeps at most one of its toggles on; with allowSwitchOff false, exactly one
// stays on once any is.
class ToggleGroup : public Component {
 public:
  ENG_COMPONENT(ToggleGroup)

  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns the others off.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // No toggle on without allowSwitchOff: the first one goes on; several on:
  // all but the first go off.
  void EnsureValidState();
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
