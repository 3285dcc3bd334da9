#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Camera;
class Drawable;
class Window;

enum class RenderBackend {
  Window,     // the window's SDL renderer (hardware when available); every frame
  Offscreen,  // software renderer into a surface (headless runs, tests); on demand
  NoDraw,     // collect and sort every frame, never rasterise (benchmarks)
};

struct FrameStats {
  int items = 0;      // items collected
  int drawn = 0;      // items that reached the renderer (not culled or invisible)
  int drawCalls = 0;  // SDL_RenderGeometry calls (one per run of one texture)
  int vertices = 0;
  int texts = 0;
};

// Draws the frame. In the Draw phase it asks every active, enabled drawable
// for its items, sorts them (layer, order, submission) and draws them in
// batches: consecutive items with one texture go in one geometry call.
// Per context (Context::Current().Service<RenderSystem>()); starts on the
// offscreen backend at 720×1280 until the application gives it a window.
//
// A window is drawn every frame. The offscreen picture is drawn only when
// someone looks at it: in the Draw phase of a frame asked for (RequestDraw,
// or every frame with set_drawEveryFrame), or, when frames ran since it was
// last drawn, at once by the calls that read the frame (ReadPixel,
// SaveScreenshot, lastFrameStats, lastDrawList). Such a late picture shows
// the world as it is when read: the state the last frame left, and any
// change made since (to read a frame and then change the world, ask for
// the frame with RequestDraw). Headless runs and tests thus pay for
// software rasterising only for the pictures they read.
class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;

  // Backends. Textures are kept as pixels and made again for a new renderer.
  void UseWindow(Window& window);
  void UseOffscreen(Vec2 size = {720, 1280});
  void UseNoDraw(Vec2 size = {720, 1280});
  RenderBackend backend() const { return backend_; }
  // Screen size in pixels: the window's drawable size, or the one set.
  Vec2 screenSize() const;
  // Offscreen and no-draw sizes; a window keeps its own.
  void SetScreenSize(Vec2 size);

  Color clearColor() const { return clear_color_; }
  void set_clearColor(Color c) { clear_color_ = c; }

  // Collects, sorts and draws one frame now (the Draw phase runs it when
  // the frame is to be drawn).
  void RenderFrame();
  // Shows the drawn frame in the window; nothing on other backends.
  void Present();
  // Offscreen: the coming frame's Draw phase draws the picture (once).
  void RequestDraw() { draw_requested_ = true; }
  // Offscreen: draw in every frame's Draw phase, as a window does (off by
  // default; benchmarks of the drawing cost turn it on).
  void set_drawEveryFrame(bool on) { draw_every_frame_ = on; }
  bool drawEveryFrame() const { return draw_every_frame_; }
  // Frames rasterised so far into the window or the offscreen picture.
  int64_t framesDrawn() const { return frames_drawn_; }
  // Whether frames ran since the offscreen picture was last drawn.
  bool pictureStale() const { return stale_; }

  // Statistics of the last drawn frame (drawn now if it is stale).
  const FrameStats& lastFrameStats();
  // What the last frame drew, in draw order after Sorted() (drawn now if
  // it is stale).
  const DrawList& lastDrawList();

  // Writes the last frame as PNG (drawn now if it is stale); false (logged)
  // on failure or with nothing to read (no-draw). With a window, call it
  // before Present.
  bool SaveScreenshot(const std::filesystem::path& file);
  // A pixel of the last frame in SDL coordinates (origin top left), drawn
  // now if it is stale; transparent black outside the screen or without
  // pixels.
  Color ReadPixel(int x, int y);

  // Textures. 0 is plain white; kNoTexture marks a failure.
  static constexpr TextureId kNoTexture = -1;
  // Copies the pixels (the caller keeps the surface); kNoTexture on null or
  // oversized surfaces.
  TextureId RegisterTexture(SDL_Surface* surface);
  // Decodes image bytes (PNG, JPEG…); kNoTexture, logged, when they are not
  // a picture or are larger than the texture limit.
  TextureId LoadTextureFromMemory(const void* data, size_t size);
  TextureId LoadTextureFromMemory(const std::vector<uint8_t>& bytes) {
    return LoadTextureFromMemory(bytes.data(), bytes.size());
  }
  TextureId LoadTextureFile(const std::filesystem::path& file);
  void ReleaseTexture(TextureId id);
  bool HasTexture(TextureId id) const;
  Vec2 TextureSize(TextureId id) const;
  size_t textureCount() const;
  // Largest accepted width or height of a texture.
  static constexpr int kMaxTextureSide = 8192;

  // Rendered texts are cached by look; the least recently used go first.
  void SetTextCacheLimits(size_t entries, size_t bytes);
  size_t textCacheSize() const { return text_cache_.size(); }

  // Drawing after the game's items and before presenting (developer menu).
  using Overlay = std::function<void(SDL_Renderer*, RenderBackend)>;
  int AddOverlay(Overlay fn);
  void RemoveOverlay(int id);

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  Window* window() const { return window_; }

  // Drawable and camera bookkeeping (called from their enable / disable).
  void Register(Drawable* d);
  void Unregister(Drawable* d);
  size_t drawableCount() const { return drawables_.size() - drawable_holes_; }
  void RegisterCamera(Camera* c);
  void UnregisterCamera(Camera* c);
  // Adds items of drawables kept elsewhere (the interface's elements, which
  // its own pass lists in draw order), after the listed drawables' items.
  using Collector = std::function<void(DrawList&)>;
  int AddCollector(Collector fn);
  void RemoveCollector(int id);
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  struct TextureEntry {
    SDL_Surface* pixels = nullptr;  // owned, RGBA32
    SDL_Texture* texture = nullptr;  // for renderer_, made on demand
    int w = 0, h = 0;
    bool used = false;
  };
  struct TextEntry {
    TextureId texture = kNoTexture;
    Vec2 size;      // texture size
    Vec2 padding;   // outline margin around the laid-out block
    Vec2 block;     // laid-out size (without padding)
    size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };

  void SetBackend(RenderBackend b, SDL_Renderer* renderer, Window* window, Vec2 size);
  // The offscreen target is made on first need, so a render system that
  // only answers camera questions costs nothing.
  bool EnsureTarget();
  void DropDeviceTextures();
  void DestroyOffscreen();
  SDL_Texture* DeviceTexture(TextureId id);
  void CompactDrawables();
  // The Draw phase: draws, or marks the offscreen picture stale.
  void OnDrawPhase();
  // Draws a stale offscreen picture before it is read.
  void DrawIfStale();
  const TextEntry* TextTexture(const DrawText& t);
  void EvictTexts();

  RenderBackend backend_ = RenderBackend::Offscreen;
  SDL_Renderer* renderer_ = nullptr;  // owned only for the offscreen backend
  SDL_Surface* surface_ = nullptr;    // offscreen target
  Window* window_ = nullptr;
  Vec2 size_{720, 1280};
  Color clear_color_ = Color::FromBytes(24, 28, 40);

  std::vector<TextureEntry> textures_;
  std::vector<TextureId> free_ids_;

  std::unordered_map<std::string, TextEntry> text_cache_;
  std::list<std::string> text_lru_;
  size_t text_bytes_ = 0;
  size_t text_max_entries_ = 512;
  size_t text_max_bytes_ = 64u << 20;

  std::vector<Drawable*> drawables_;
  size_t drawable_holes_ = 0;
  std::vector<Camera*> cameras_;

  struct OverlayEntry {
    int id;
    Overlay fn;
  };
  std::vector<OverlayEntry> overlays_;
  int next_overlay_ = 1;
  struct CollectorEntry {
    int id;
    Collector fn;
  };
  std::vector<CollectorEntry> collectors_;
  int next_collector_ = 1;

  DrawList list_;
  // The frame's draw order and batch buffers, kept so a warm frame allocates
  // nothing for them.
  std::vector<DrawList::Item> order_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  FrameStats stats_;
  int hook_ = 0;
  int close_listener_ = 0;
  bool rendering_ = false;
  bool draw_requested_ = false;
  bool draw_every_frame_ = false;
  bool stale_ = false;
  int64_t frames_drawn_ = 0;
  bool target_pending_ = true;
  bool software_ = false;  // SDL's software rasteriser draws (its limits apply)
};

}  // namespace eng
