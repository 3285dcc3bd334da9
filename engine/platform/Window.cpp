/*
 * Opens an SDL window with a renderer, pumps its events and takes everything down again, telling
 * listeners on the way. The listener lists are shared by all windows, and both kinds draw their
 * ids from one counter. Open undoes partial work through Close, which handles whichever pieces
 * exist and does nothing more when called again.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/DisplayLoss.h"

namespace eng {

namespace {
struct Listener {
  int id;
  Window::EventListener fn;
};
std::vector<Listener>& Listeners() {
  // Built on first use, so listeners can be added even from another file's static initialisers.
  static std::vector<Listener> list;
  return list;
}
int g_next_listener = 1;

struct CloseEntry {
  int id;
  Window::CloseListener fn;
};
std::vector<CloseEntry>& CloseListeners() {
  static std::vector<CloseEntry> list;
  return list;
}
}  // namespace

int Window::AddCloseListener(CloseListener fn) {
  CloseListeners().push_back({g_next_listener, std::move(fn)});
  return g_next_listener++;
}

void Window::RemoveCloseListener(int id) {
  auto& l = CloseListeners();
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->id == id) {
      l.erase(it);
      return;
    }
}

int Window::AddEventListener(EventListener fn) {
  Listeners().push_back({g_next_listener, std::move(fn)});
  return g_next_listener++;
}

void Window::RemoveEventListener(int id) {
  auto& l = Listeners();
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->id == id) {
      l.erase(it);
      return;
    }
}

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  video_inited_ = true;
  // Shrink to the display, keeping the shape, so a portrait game fits.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // The margins keep 40 by 60 pixels of the usable area free. Asking for 720x1280 where
    // 1920x1040 is usable gives a fit of 980/1280 = 0.765625, hence 551x980. A fit of 0.2 or less
    // leaves the requested size alone.
    float fit = std::min({1.f, (usable.w - 40) / static_cast<float>(width), (usable.h - 60) / static_cast<float>(height)});
    if (fit > 0.2f && fit < 1.f) {
      width = static_cast<int>(width * fit);
      height = static_cast<int>(height * fit);
    }
  }
  // No high-DPI drawable: mouse coordinates then equal drawing pixels.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer that syncs to the display, drawing falls back to software
  // before Open gives up.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  width_ = width;
  height_ = height;
  // Watch asks SDL which video driver is current, so it has to come after the video subsystem is
  // up.
  DisplayLoss::Watch();
  return true;
}

void Window::Close() {
  if (renderer_) {
    // A listener may remove itself while being told.
    auto listeners = CloseListeners();
    for (auto& l : listeners) l.fn(*this);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  // Tracked apart from the window because Open can fail between the two. SDL counts
  // initialisations per subsystem, so each successful one needs exactly one quit.
  if (video_inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_inited_ = false;
}

bool Window::PumpEvents() {
  bool keep = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Quitting only changes the result: the queue is still drained, and listeners receive the quit
    // event as well.
    if (e.type == SDL_QUIT) keep = false;
    for (auto& l : Listeners()) l.fn(e);
    // Recorded after the listeners ran, so during a size change event they still read the old
    // width() and height().
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      width_ = e.window.data1;
      height_ = e.window.data2;
    }
  }
  return keep;
}

void Window::Present() {
  // The render system has drawn the frame into the renderer.
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace eng
