#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"

union SDL_Event;

namespace eng {

// Developer panels drawn with Dear ImGui over the game, after the game's
// drawing and before the frame is shown. Each panel is a window of its own,
// filled by its function every frame while the menu is visible. F1 (or the
// key left of 1) shows and hides the menu. Only a real window runs ImGui:
// headless (offscreen or no-draw) the panels are kept but never called.
// Per context: Context::Current().Service<DevMenuHost>().
class DevMenuHost {
 public:
  DevMenuHost();
  ~DevMenuHost();
  DevMenuHost(const DevMenuHost&) = delete;

  // Adds a panel, or replaces the function of the one with that name.
  void AddPanel(const std::string& name, std::function<void()> draw);
  // False when there was no such panel.
  bool RemovePanel(const std::string& name);
  bool HasPanel(const std::string& name) const;
  // In the order they were added.
  std::vector<std::string> panelNames() const;

  void SetVisible(bool on) { visible_ = on; }
  bool visible() const { return visible_; }
  void ToggleVisible() { visible_ = !visible_; }

  // True while ImGui is running on a window.
  bool imguiActive() const { return imgui_ != nullptr; }
  // ImGui wants the pointer / keyboard (game input should leave them).
  bool wantsMouse() const;
  bool wantsKeyboard() const;

  // A panel's button: true when pressed by hand, or when it is the one a
  // script asked to press (PressScripted). Panels draw their buttons with it.
  static bool Button(const std::string& label);
  // The same at that size in pixels (0: fitted to the label on that axis).
  static bool Button(const std::string& label, float width, float height);
  // Asks for the button of that label to be pressed the next time a panel
  // draws it; while the menu is visible and no window runs ImGui, the
  // panels are then drawn headless so it can be. scriptedPressPending()
  // stays true until some panel drew the button.
  void PressScripted(const std::string& label) { scripted_press_ = label; }
  bool scriptedPressPending() const { return !scripted_press_.empty(); }
  void CancelScriptedPress() { scripted_press_.clear(); }

 private:
  struct Panel {
    std::string name;
    std::function<void()> draw;
  };
  void OnEvent(const SDL_Event& e);
  void DrawOverlay(SDL_Renderer* renderer, RenderBackend backend);
  bool StartImGui(RenderSystem& rs);
  void StopImGui();
  void DrawPanels();
  void DrawHeadless();

  std::vector<Panel> panels_;
  bool visible_ = false;
  void* imgui_ = nullptr;  // ImGuiContext while running
  int listener_ = 0;
  int close_listener_ = 0;
  int overlay_ = 0;
  bool start_failed_ = false;
  std::string scripted_press_;
  void* headless_imgui_ = nullptr;  // ImGuiContext of the scripted presses without a window
  int frame_hook_ = 0;
};

}  // namespace eng
