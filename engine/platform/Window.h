#pragma once

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

// The game's window on SDL2. Open fails cleanly when no display is there,
// and the application then runs headless.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;

  bool Open(const std::string& title, int width, int height, std::string& error);
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  // Handles pending platform events; false once the user closed the window.
  bool PumpEvents();
  void Present();

  // Every SDL event pumped by a window goes to these listeners (input).
  using EventListener = std::function<void(const SDL_Event&)>;
  static int AddEventListener(EventListener fn);
  static void RemoveEventListener(int id);

  // Told just before a window's renderer goes (Close or destruction), so
  // textures made for it can be dropped first.
  using CloseListener = std::function<void(Window&)>;
  static int AddCloseListener(CloseListener fn);
  static void RemoveCloseListener(int id);

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool video_inited_ = false;
};

}  // namespace eng
