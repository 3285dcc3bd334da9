#include "engine/platform/Window.h"

#include <SDL.h>

namespace eng {

namespace {
struct Listener {
  int id;
  Window::EventListener fn;
};
std::vector<Listener>& Listeners() {
  static std::vector<Listener> list;
  return list;
}
int g_next_listener = 1;
}  // namespace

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
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    Close();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void Window::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (video_inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_inited_ = false;
}

bool Window::PumpEvents() {
  bool keep = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) keep = false;
    for (auto& l : Listeners()) l.fn(e);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      width_ = e.window.data1;
      height_ = e.window.data2;
    }
  }
  return keep;
}

void Window::Present() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 24, 28, 40, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace eng
