/*
 * Looks elements up by path, reads them through UiQuery and acts on them through injected input.
 * It keeps no state of its own: each call with a path searches again, and the result goes straight
 * to the reader.
 */
#include "engine/ui/UiDriver.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"

namespace eng {

GameObject* UiDriver::Find(const std::string& path) { return UiQuery::Find(path); }
bool UiDriver::IsActive(const std::string& path) { return UiQuery::IsActive(Find(path)); }
std::string UiDriver::Text(const std::string& path) { return UiQuery::TextOf(Find(path)); }
std::string UiDriver::SpriteKey(const std::string& path) { return UiQuery::SpriteKeyOf(Find(path)); }
float UiDriver::Alpha(const std::string& path) { return UiQuery::AlphaOf(Find(path)); }
Vec2 UiDriver::Scale(const std::string& path) { return UiQuery::ScaleOf(Find(path)); }

Vec2 UiDriver::ScreenCenter(const std::string& path) { return ScreenCenter(Find(path)); }

Vec2 UiDriver::ScreenCenter(const GameObject* g) {
  // Canvases are updated first, or the centre could be one from before the latest changes.
  Canvas::ForceUpdateCanvases();
  return UiQuery::ScreenCenterOf(g);
}

GameObject* UiDriver::PressTarget(const GameObject* g) {
  // An inactive element is ruled out before the raycast, which could otherwise report whatever
  // else lies at that point.
  if (!UiQuery::IsActive(g)) return nullptr;
  return EventSystem::Get().Raycast(ScreenCenter(g)).gameObject.Get();
}

bool UiDriver::TakesOwnPress(const GameObject* g) {
  GameObject* h = PressTarget(g);
  // A hit on a button's label counts for the button, and the reverse; a sibling lying on top does
  // not.
  return h && (h == g || h->IsChildOf(g) || g->IsChildOf(h));
}

void UiDriver::Press(Vec2 screen, int fingerId) { Input::InjectPointerDown(screen, fingerId); }
void UiDriver::MoveTo(Vec2 screen, int fingerId) { Input::InjectPointerMove(screen, fingerId); }
void UiDriver::Release(int fingerId) { Input::InjectPointerUp(fingerId); }

bool UiDriver::Key(const std::string& name, bool down) {
  // SDL ignores case in key names, so "space" finds "Space".
  const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k == SDLK_UNKNOWN) return false;
  Input::InjectKey(k, down);
  return true;
}

}  // namespace eng
