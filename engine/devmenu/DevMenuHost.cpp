/*
 * Runs the developer panels inside ImGui, driven by hooks registered in the constructor. On a
 * window, the render overlay starts ImGui at the first visible frame and draws a full ImGui frame
 * each time. Without a running ImGui, the update hook draws the panels into a separate context,
 * and only while a scripted press is waiting. Both paths end in DrawPanels, and Button is where a
 * waiting press is matched and used up.
 */
#include "engine/devmenu/DevMenuHost.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <exception>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Fonts.h"

namespace eng {

// The callbacks capture this, so each registration's id is kept for the destructor to take back.
DevMenuHost::DevMenuHost() {
  listener_ = Window::AddEventListener([this](const SDL_Event& e) { OnEvent(e); });
  // ImGui's textures belong to the window's renderer: stop before it goes.
  close_listener_ = Window::AddCloseListener([this](Window&) { StopImGui(); });
  overlay_ = Context::Current().Service<RenderSystem>().AddOverlay(
      [this](SDL_Renderer* r, RenderBackend b) { DrawOverlay(r, b); });
  frame_hook_ = Context::Current().AddFrameHook(FramePhase::Update, [this] { DrawHeadless(); });
}

DevMenuHost::~DevMenuHost() {
  Window::RemoveEventListener(listener_);
  Window::RemoveCloseListener(close_listener_);
  // The context may already be gone when this runs, so the overlay and the frame hook are removed
  // only if it still exists.
  if (Context::Exists())
    if (auto* rs = Context::Current().FindService<RenderSystem>()) rs->RemoveOverlay(overlay_);
  if (Context::Exists()) Context::Current().RemoveFrameHook(frame_hook_);
  StopImGui();
  if (headless_imgui_) ImGui::DestroyContext(static_cast<ImGuiContext*>(headless_imgui_));
}

bool DevMenuHost::Button(const std::string& label) { return Button(label, 0, 0); }

bool DevMenuHost::Button(const std::string& label, float width, float height) {
  // Called even for a scripted press, so the button is laid out as usual and a press by hand still
  // counts.
  bool pressed = ImGui::Button(label.c_str(), ImVec2(width, height));
  if (!Context::Exists()) return pressed;
  DevMenuHost* host = Context::Current().FindService<DevMenuHost>();
  if (host && !host->scripted_press_.empty() && host->scripted_press_ == label) {
    // Cleared at the first match, so one request presses one button once, even if several panels
    // share the label.
    host->scripted_press_.clear();
    pressed = true;
  }
  return pressed;
}

void DevMenuHost::DrawHeadless() {
  // Only for a scripted press: without one, a headless menu draws nothing.
  if (imgui_ || !visible_ || scripted_press_.empty()) return;
  // ImGui works on one global current context; the previous one is put back at the end so the
  // windowed menu isn't disturbed.
  ImGuiContext* was = ImGui::GetCurrentContext();
  if (!headless_imgui_) {
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(720.f, 1280.f);
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect: it builds the font atlas, which NewFrame needs and which a
    // render backend would otherwise have built. The pixels go unused.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    headless_imgui_ = ctx;
  }
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(headless_imgui_));
  // No platform backend measures time here, and ImGui expects a positive step.
  ImGui::GetIO().DeltaTime = 1.f / 60.f;
  ImGui::NewFrame();
  DrawPanels();
  // EndFrame without Render: the widgets have run and there is nowhere to draw them.
  ImGui::EndFrame();
  ImGui::SetCurrentContext(was);
}

void DevMenuHost::AddPanel(const std::string& name, std::function<void()> draw) {
  // A replaced panel keeps its place in the order.
  for (Panel& p : panels_)
    if (p.name == name) {
      p.draw = std::move(draw);
      return;
    }
  panels_.push_back({name, std::move(draw)});
}

bool DevMenuHost::RemovePanel(const std::string& name) {
  auto it = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.name == name; });
  if (it == panels_.end()) return false;
  panels_.erase(it);
  return true;
}

bool DevMenuHost::HasPanel(const std::string& name) const {
  return std::any_of(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.name == name; });
}

std::vector<std::string> DevMenuHost::panelNames() const {
  std::vector<std::string> out;
  for (const Panel& p : panels_) out.push_back(p.name);
  return out;
}

bool DevMenuHost::wantsMouse() const { return imgui_ && visible_ && ImGui::GetIO().WantCaptureMouse; }

bool DevMenuHost::wantsKeyboard() const { return imgui_ && visible_ && ImGui::GetIO().WantCaptureKeyboard; }

void DevMenuHost::OnEvent(const SDL_Event& e) {
  // Key repeats are left out, or holding the key would flip the menu on and off. The second key is
  // matched by scancode, so by its position whatever the keyboard layout.
  if (e.type == SDL_KEYDOWN && !e.key.repeat &&
      (e.key.keysym.sym == SDLK_F1 || e.key.keysym.scancode == SDL_SCANCODE_GRAVE)) {
    // Nothing to show while no panel is registered.
    if (!panels_.empty()) ToggleVisible();
    return;
  }
  if (imgui_) {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(imgui_));
    ImGui_ImplSDL2_ProcessEvent(&e);
  }
}

bool DevMenuHost::StartImGui(RenderSystem& rs) {
  Window* w = rs.window();
  if (!w || !w->sdlWindow() || !rs.sdlRenderer()) return false;
  IMGUI_CHECKVERSION();
  ImGuiContext* ctx = ImGui::CreateContext();
  ImGui::SetCurrentContext(ctx);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // panel placement is not worth a file in the user's folder
  // The default font has no Chinese; panel texts are mostly Chinese.
  if (Fonts::Available()) {
    ImFontConfig cfg;
    cfg.FontNo = 0;
    // Loads only the common simplified Chinese glyphs, to keep the atlas small; if the font can't
    // be loaded, ImGui's built-in one takes over.
    if (!io.Fonts->AddFontFromFileTTF(Fonts::FontPath().c_str(), 18.f, &cfg,
                                      io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
      io.Fonts->AddFontDefault();
  }
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForSDLRenderer(w->sdlWindow()) || !ImGui_ImplSDLRenderer_Init(rs.sdlRenderer())) {
    Log::Warning("开发者菜单无法启动");
    ImGui::DestroyContext(ctx);
    return false;
  }
  imgui_ = ctx;
  return true;
}

void DevMenuHost::StopImGui() {
  // Reached from the window's close listener, the overlay and the destructor, so a repeated call
  // must do nothing.
  if (!imgui_) return;
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(imgui_));
  // The backends go in reverse order of their start and before the context, which holds their
  // data.
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(static_cast<ImGuiContext*>(imgui_));
  imgui_ = nullptr;
}

void DevMenuHost::DrawOverlay(SDL_Renderer*, RenderBackend backend) {
  if (backend != RenderBackend::Window) {
    // Headless: ImGui never runs (and stops if the window went away).
    StopImGui();
    return;
  }
  if (!visible_) return;
  // A failed start is remembered, so it is neither retried nor logged again each frame.
  if (!imgui_ && !start_failed_) start_failed_ = !StartImGui(Context::Current().Service<RenderSystem>());
  if (!imgui_) return;
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(imgui_));
  // The backends' NewFrame calls come first because they supply the display size and time step
  // that ImGui::NewFrame reads.
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawPanels();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void DevMenuHost::DrawPanels() {
  // A panel may add or remove panels while it draws.
  std::vector<Panel> panels = panels_;
  float y = 10.f;
  for (const Panel& p : panels) {
    // Staggers the first placement: y is 10, 50, 90 and so on. FirstUseEver leaves a panel where
    // the user dragged it.
    ImGui::SetNextWindowPos(ImVec2(10.f, y), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320.f, 0.f), ImGuiCond_FirstUseEver);
    y += 40.f;
    if (ImGui::Begin(p.name.c_str())) {
      // A panel that throws is removed, so it can't fail again every frame. The removal edits
      // panels_, not the copy being walked, and End below still runs, as ImGui requires after
      // every Begin, collapsed windows included.
      try {
        if (p.draw) p.draw();
      } catch (const std::exception& e) {
        Log::Error("开发者面板 " + p.name + " 出错: " + e.what());
        RemovePanel(p.name);
      }
    }
    ImGui::End();
  }
}

}  // namespace eng
