/*
 * Keeps a toggle's state, its mark and its group in step. A toggle registers with its group on
 * enabling and leaves on disabling. Later changes of state run through Toggle::Set, which lets an
 * active group refuse a switch-off or turn the other toggles off, then shows the mark and calls
 * the listeners. The group does its part by calling back into Set on the others.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace eng {

// registered_ stays empty, so the copy is in no group's list until it registers itself.
Toggle::Toggle(const Toggle& o)
    : Selectable(o),
      is_on_(o.is_on_),
      group_(UiRef<ToggleGroup>::ForCopy(o.group_, o)),
      graphic_(UiRef<Graphic>::ForCopy(o.graphic_, o)) {}

ToggleGroup* Toggle::group() const { return group_.Get(this); }
Graphic* Toggle::graphic() const { return graphic_.Get(this); }

void Toggle::OnEnable() {
  if (ToggleGroup* g = group()) {
    g->RegisterToggle(this);
    registered_ = g;
    // Joining while on turns the others of the group off.
    if (is_on_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
  }
  ShowMark();
}

void Toggle::OnDisable() {
  // Leaves the group actually joined, since group_ may name another one by now.
  if (ToggleGroup* g = registered_.Get()) g->UnregisterToggle(this);
  registered_.Reset();
}

void Toggle::Start() { ShowMark(); }

void Toggle::set_group(ToggleGroup* g) {
  if (ToggleGroup* old = registered_.Get()) old->UnregisterToggle(this);
  registered_.Reset();
  group_.Set(g);
  // A disabled toggle only stores the group; OnEnable registers it later.
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    registered_ = g;
    if (is_on_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
  }
}

void Toggle::set_graphic(Graphic* g) {
  graphic_.Set(g);
  ShowMark();
}

void Toggle::Set(bool on, bool notify) {
  if (is_on_ == on) return;
  // Stored before the group is told: the toggles then switched off find this one on through
  // AnyTogglesOn, so they may go off.
  is_on_ = on;
  ToggleGroup* g = group();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Switching off the last toggle that is on is undone here unless allowSwitchOff is set.
    if (is_on_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      is_on_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowMark();
  if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::ShowMark() const {
  if (Graphic* g = graphic()) g->set_rendererAlpha(is_on_ ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  set_isOn(!is_on_);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Walks a copy, as listeners run by set_isOn may register or unregister toggles, which would
  // invalidate iterators into toggles_.
  std::vector<Ref<Toggle>> list = toggles_;
  for (auto& r : list) {
    Toggle* other = r.Get();
    if (!other || other == t) continue;
    if (sendCallback) {
      other->set_isOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.Get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Raised during the loop, or Set would put the last toggle back on.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> list = toggles_;
  for (auto& r : list) {
    if (!r) continue;
    if (sendCallback) {
      r->set_isOn(false);
    } else {
      r->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  // Dead entries go first, so front() below is a live toggle.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->set_isOn(true);
  auto on = ActiveToggles();
  // Several can be on because toggles that join or switch on while the group is inactive do not
  // turn the others off.
  if (on.size() > 1) {
    Toggle* first = on.front();
    for (Toggle* t : on)
      if (t != first) t->set_isOn(false);
  }
}

}  // namespace eng
