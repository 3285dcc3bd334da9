/*
 * Gathers draw items from registered drawables and collectors, sorts them, joins neighbours with
 * the same texture into one geometry call and lets overlays draw on top. The picture goes to a
 * window, to an offscreen surface or nowhere, in which case only the counts are made. A texture
 * keeps its pixels in main memory under an id and gets its device copy when first drawn, so a
 * change of backend loses only device copies. Rasterised texts are textures too, held in a cache
 * that is trimmed at the end of a frame. Offscreen frames are normally put off until something
 * reads them, which is why the reading methods call DrawIfStale.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRaster.h"

namespace eng {

namespace {

SDL_Color ToSdl(Color c) {
  Rgba8 b = ToRgba8(c);
  return {b.r, b.g, b.b, b.a};
}

// Share of the spare width that goes left of the text: 0 for left, 0.5 for centre, 1 for the right
// alignments, which fall to the default.
float AlignX(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft:
      return 0.f;
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
      return 0.5f;
    default:
      return 1.f;
  }
}

// The same for the spare height above the text; the lower alignments fall to the default.
float AlignY(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight:
      return 0.f;
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
      return 0.5f;
    default:
      return 1.f;
  }
}

void ImageInit() {
  static bool done = false;
  if (!done) {
    // Set before the call, so a failed start is not repeated; the load functions report the
    // decoding error instead.
    done = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
}

// Compares the bounding box of the points with the screen. It reads p[0] first, so n must be at
// least 1. A box that just touches an edge counts as visible, and so does a slanted shape whose
// box alone overlaps the screen.
bool OffScreen(const Vec2* p, size_t n, Vec2 screen) {
  float minx = p[0].x, maxx = p[0].x, miny = p[0].y, maxy = p[0].y;
  for (size_t i = 1; i < n; ++i) {
    minx = std::min(minx, p[i].x), maxx = std::max(maxx, p[i].x);
    miny = std::min(miny, p[i].y), maxy = std::max(maxy, p[i].y);
  }
  return maxx < 0 || maxy < 0 || minx > screen.x || miny > screen.y;
}

// SDL's software rasteriser overflows, and reads outside the texture (or
// crashes), once twice a textured triangle's area times the texture's side
// reaches about 2^29. Triangles are kept well under that.
constexpr float kSoftwareTriangleBudget = static_cast<float>(1 << 27);

// Twice the triangle's area, from the cross product of two edges. The absolute value makes the
// winding order irrelevant.
float Area2(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (b.position.y - a.position.y) * (c.position.x - a.position.x));
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  // The sum is computed as int, so it cannot overflow a byte, and rounding up keeps equal ends
  // equal: 255 and 255 give (255 + 255 + 1) / 2 = 255.
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Cuts a triangle in two until each piece has at most maxArea2 of doubled area, and appends the
// pieces with vertices of their own. A cut through an edge's midpoint halves the area, and colours
// and texture coordinates are averaged there, so the pieces continue the same picture.
void SplitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float maxArea2, Vec2 screen,
                   int depth, std::vector<SDL_Vertex>& verts, std::vector<int>& indices) {
  float minx = std::min({a.position.x, b.position.x, c.position.x});
  float maxx = std::max({a.position.x, b.position.x, c.position.x});
  float miny = std::min({a.position.y, b.position.y, c.position.y});
  float maxy = std::max({a.position.y, b.position.y, c.position.y});
  // Tested again at each level, so a huge triangle is refined only where it meets the screen.
  if (maxx < 0 || maxy < 0 || minx > screen.x || miny > screen.y) return;  // nothing of it shows
  if (Area2(a, b, c) <= maxArea2) {
    int base = static_cast<int>(verts.size());
    verts.push_back(a);
    verts.push_back(b);
    verts.push_back(c);
    indices.insert(indices.end(), {base, base + 1, base + 2});
    return;
  }
  if (depth >= 24) return;  // dropping a sliver beats crashing on it
  // Halve across the longest edge.
  auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
    return dx * dx + dy * dy;
  };
  // Cutting the longest edge keeps the pieces compact; cutting a short one would make ever thinner
  // slivers. Both halves keep the corner order of the whole.
  float ab = len2(a, b), bc = len2(b, c), ca = len2(c, a);
  if (ab >= bc && ab >= ca) {
    SDL_Vertex m = Midpoint(a, b);
    SplitTriangle(a, m, c, maxArea2, screen, depth + 1, verts, indices);
    SplitTriangle(m, b, c, maxArea2, screen, depth + 1, verts, indices);
  } else if (bc >= ca) {
    SDL_Vertex m = Midpoint(b, c);
    SplitTriangle(a, b, m, maxArea2, screen, depth + 1, verts, indices);
    SplitTriangle(a, m, c, maxArea2, screen, depth + 1, verts, indices);
  } else {
    SDL_Vertex m = Midpoint(c, a);
    SplitTriangle(a, b, m, maxArea2, screen, depth + 1, verts, indices);
    SplitTriangle(m, b, c, maxArea2, screen, depth + 1, verts, indices);
  }
}

// Replaces the triangles from firstIndex on that are too large for the
// software rasteriser by smaller ones covering the same on-screen part.
void KeepTrianglesSmall(std::vector<SDL_Vertex>& verts, std::vector<int>& indices, size_t firstIndex, float maxArea2,
                        Vec2 screen) {
  // Most batches have nothing to split, so a scan comes first and the index list is copied only
  // when needed.
  bool any = false;
  for (size_t i = firstIndex; i + 2 < indices.size() && !any; i += 3)
    any = Area2(verts[indices[i]], verts[indices[i + 1]], verts[indices[i + 2]]) > maxArea2;
  if (!any) return;
  std::vector<int> tris(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
  indices.resize(firstIndex);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    // Copies, not references: SplitTriangle appends to verts, which may move its storage.
    SDL_Vertex a = verts[tris[i]], b = verts[tris[i + 1]], c = verts[tris[i + 2]];
    if (Area2(a, b, c) <= maxArea2) {
      // Small triangles keep their shared vertices. The old corners of split ones stay in verts
      // without an index pointing at them.
      indices.insert(indices.end(), {tris[i], tris[i + 1], tris[i + 2]});
    } else {
      SplitTriangle(a, b, c, maxArea2, screen, 0, verts, indices);
    }
  }
}

}  // namespace

RenderSystem::RenderSystem() {
  // Texture 0: plain white, so untextured items draw in their colour.
  TextureEntry white;
  white.pixels = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (white.pixels) SDL_FillRect(white.pixels, nullptr, 0xFFFFFFFFu);
  white.w = white.h = 1;
  white.used = true;
  textures_.push_back(white);
  hook_ = Context::Current().AddFrameHook(FramePhase::Draw, [this] { OnDrawPhase(); });
}

RenderSystem::~RenderSystem() {
  // The hook's lambda holds this, so it must not outlive the system. The Context may already be
  // gone at shutdown.
  if (Context::Exists()) Context::Current().RemoveFrameHook(hook_);
  if (close_listener_) Window::RemoveCloseListener(close_listener_);
  // Drawables that live longer see slot -1, and a later Unregister returns at once.
  for (Drawable* d : drawables_)
    if (d) d->draw_slot_ = -1;
  // Device textures go before the renderer they were made for; SDL frees them along with it, and
  // destroying them afterwards would touch freed memory.
  DropDeviceTextures();
  for (TextureEntry& t : textures_)
    if (t.pixels) SDL_FreeSurface(t.pixels);
  textures_.clear();
  DestroyOffscreen();
}

// ---- backends ----

void RenderSystem::DestroyOffscreen() {
  // Only a renderer made here is destroyed; a window's renderer belongs to the window. The
  // renderer goes before the surface it draws into.
  if (backend_ != RenderBackend::Window && renderer_) SDL_DestroyRenderer(renderer_);
  if (backend_ != RenderBackend::Window) renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

void RenderSystem::DropDeviceTextures() {
  for (TextureEntry& t : textures_)
    if (t.texture) {
      SDL_DestroyTexture(t.texture);
      t.texture = nullptr;
    }
}

// Switches where frames go. Registered textures survive with their ids, because only device copies
// are dropped and DeviceTexture makes them again from the stored pixels.
void RenderSystem::SetBackend(RenderBackend b, SDL_Renderer* renderer, Window* window, Vec2 size) {
  target_pending_ = false;
  if (close_listener_) {
    Window::RemoveCloseListener(close_listener_);
    close_listener_ = 0;
  }
  DropDeviceTextures();
  // Must run before backend_ changes: DestroyOffscreen looks at the old value to tell whether the
  // renderer is its own.
  DestroyOffscreen();
  backend_ = b;
  renderer_ = renderer;
  window_ = window;
  const float limit = static_cast<float>(kMaxTextureSide);
  // Sizes become whole pixels within the limits: 800.9 turns into 800, and 0.4 into 1.
  size_ = {std::clamp(std::floor(size.x), 1.f, limit), std::clamp(std::floor(size.y), 1.f, limit)};
  if (b == RenderBackend::Offscreen) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size_.x), static_cast<int>(size_.y), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
      Log::Error(std::string("无法创建离屏绘制: ") + SDL_GetError());
      DestroyOffscreen();
      return;
    }
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 255));
  }
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A window can have a software renderer as well, so its flags are asked below. The flag decides
  // the texture format and whether large triangles are split.
  software_ = b == RenderBackend::Offscreen;
  SDL_RendererInfo info;
  if (b == RenderBackend::Window && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Creates a postponed offscreen target at its first use and tells whether there is anything to
// draw into. If creation fails, it is not tried again until a backend or size is set anew.
bool RenderSystem::EnsureTarget() {
  if (target_pending_) {
    target_pending_ = false;
    SetBackend(RenderBackend::Offscreen, nullptr, nullptr, size_);
  }
  return backend_ != RenderBackend::NoDraw && renderer_;
}

void RenderSystem::UseWindow(Window& window) {
  if (!window.sdlRenderer()) {
    Log::Error("窗口没有渲染器，改用离屏绘制");
    UseOffscreen(size_);
    return;
  }
  SetBackend(RenderBackend::Window, window.sdlRenderer(), &window, size_);
  // Closing the window takes its renderer and every texture made for it.
  close_listener_ = Window::AddCloseListener([this](Window& w) {
    // The argument is worked out before the switch, so the offscreen picture takes over the size
    // the window had.
    if (&w == window_ && backend_ == RenderBackend::Window) UseOffscreen(screenSize());
  });
}

void RenderSystem::UseOffscreen(Vec2 size) { SetBackend(RenderBackend::Offscreen, nullptr, nullptr, size); }

void RenderSystem::UseNoDraw(Vec2 size) { SetBackend(RenderBackend::NoDraw, nullptr, nullptr, size); }

Vec2 RenderSystem::screenSize() const {
  // The window's real output size is asked each time, so resizing needs no notice here; size_ is
  // the fallback when SDL gives none.
  if (backend_ == RenderBackend::Window && renderer_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
      return {static_cast<float>(w), static_cast<float>(h)};
  }
  return size_;
}

void RenderSystem::SetScreenSize(Vec2 size) {
  // A window sets its own size, so the request is ignored.
  if (backend_ == RenderBackend::Window) return;
  if (size.x < 1 || size.y < 1 || size.x > kMaxTextureSide || size.y > kMaxTextureSide) {
    Log::Warning("屏幕尺寸无效，保持原尺寸");
    return;
  }
  // The target does not exist yet; noting the size is enough, and EnsureTarget builds it later.
  if (target_pending_) {
    size_ = {std::floor(size.x), std::floor(size.y)};
    return;
  }
  SetBackend(backend_, nullptr, nullptr, size);
}

// ---- textures ----

TextureId RenderSystem::RegisterTexture(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return kNoTexture;
  if (surface->w > kMaxTextureSide || surface->h > kMaxTextureSide) {
    Log::Warning("图片过大，已拒绝: " + std::to_string(surface->w) + "x" + std::to_string(surface->h));
    return kNoTexture;
  }
  // The conversion always makes a new surface owned by the entry, so callers free their own right
  // after registering. RGBA32 means the byte order R, G, B, A on any machine.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!copy) {
    Log::Warning(std::string("无法转换图片: ") + SDL_GetError());
    return kNoTexture;
  }
  TextureEntry e;
  e.pixels = copy;
  e.w = copy->w;
  e.h = copy->h;
  e.used = true;
  // Released ids are used again before the list grows, so an id kept after its release may come to
  // name another picture.
  if (!free_ids_.empty()) {
    TextureId id = free_ids_.back();
    free_ids_.pop_back();
    textures_[id] = e;
    return id;
  }
  textures_.push_back(e);
  return static_cast<TextureId>(textures_.size() - 1);
}

TextureId RenderSystem::LoadTextureFromMemory(const void* data, size_t size) {
  // SDL takes the length as an int, hence the upper bound.
  if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return kNoTexture;
  ImageInit();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes IMG_Load_RW close rw, whether or not decoding works.
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    Log::Warning(std::string("无法解码图片: ") + IMG_GetError());
    return kNoTexture;
  }
  TextureId id = RegisterTexture(s);
  SDL_FreeSurface(s);
  return id;
}

TextureId RenderSystem::LoadTextureFile(const std::filesystem::path& file) {
  ImageInit();
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) {
    Log::Warning("无法读取图片 " + file.string() + ": " + IMG_GetError());
    return kNoTexture;
  }
  TextureId id = RegisterTexture(s);
  SDL_FreeSurface(s);
  return id;
}

void RenderSystem::ReleaseTexture(TextureId id) {
  // Id 0, the white texture, stays for the life of the system; unknown and already released ids
  // are ignored, so no id enters the free list twice.
  if (id <= 0 || !HasTexture(id)) return;
  TextureEntry& e = textures_[id];
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.pixels) SDL_FreeSurface(e.pixels);
  e = TextureEntry{};
  free_ids_.push_back(id);
}

bool RenderSystem::HasTexture(TextureId id) const {
  return id >= 0 && static_cast<size_t>(id) < textures_.size() && textures_[id].used;
}

Vec2 RenderSystem::TextureSize(TextureId id) const {
  if (!HasTexture(id)) return {};
  return {static_cast<float>(textures_[id].w), static_cast<float>(textures_[id].h)};
}

// The white texture is included in the count.
size_t RenderSystem::textureCount() const { return textures_.size() - free_ids_.size(); }

SDL_Texture* RenderSystem::DeviceTexture(TextureId id) {
  // Id 0 gives null on purpose: SDL_RenderGeometry without a texture fills with the vertex
  // colours.
  if (id <= 0 || !renderer_ || !HasTexture(id)) return nullptr;
  TextureEntry& e = textures_[id];
  if (!e.texture && e.pixels) {
    if (software_) {
      // Software drawing gets the pixels in the offscreen surface's own format, which spares a
      // change of channel order while drawing.
      SDL_Surface* same = SDL_ConvertSurfaceFormat(e.pixels, SDL_PIXELFORMAT_ARGB8888, 0);
      e.texture = same ? SDL_CreateTextureFromSurface(renderer_, same) : nullptr;
      if (same) SDL_FreeSurface(same);
    } else {
      e.texture = SDL_CreateTextureFromSurface(renderer_, e.pixels);
    }
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
  }
  return e.texture;
}

// ---- texts ----

void RenderSystem::SetTextCacheLimits(size_t entries, size_t bytes) {
  // Limits of zero are raised to one. Trimming starts at once, without waiting for the next frame.
  text_max_entries_ = std::max<size_t>(1, entries);
  text_max_bytes_ = std::max<size_t>(1, bytes);
  EvictTexts();
}

// Finds the picture of a text or makes it. The key holds the text and the settings that shape its
// picture; red, unwrapped, left-aligned text without outline ends in "/0/0/ff0000". The colour's
// alpha is left out because the quad applies it when drawn, so a fading text keeps using one
// entry.
const RenderSystem::TextEntry* RenderSystem::TextTexture(const DrawText& t) {
  Rgba8 c = ToRgba8(t.color), oc = ToRgba8(t.outlineColor);
  std::string key = t.text;
  key += '\x1f';
  key += std::to_string(FontPixelSize(t.fontSize));
  key += '/';
  // The wrap width counts only when wrapping is on; otherwise texts in boxes of different widths
  // share a picture.
  key += std::to_string(t.wrap ? static_cast<int>(std::lround(std::max(0.f, t.boxSize.x))) : 0);
  key += '/';
  // Gives 0, 1 or 2. Vertical alignment is missing because it only moves the finished picture.
  key += std::to_string(static_cast<int>(AlignX(t.align) * 2));
  char buf[48];
  std::snprintf(buf, sizeof buf, "/%02x%02x%02x", c.r, c.g, c.b);
  key += buf;
  if (t.outline) {
    std::snprintf(buf, sizeof buf, "/o%02x%02x%02x%02x/%d", oc.r, oc.g, oc.b, oc.a,
                  static_cast<int>(std::ceil(t.outlineWidth)));
    key += buf;
  }
  auto it = text_cache_.find(key);
  if (it != text_cache_.end()) {
    // Moves the key to the front of the list. splice relinks the node, so the iterator stored in
    // the entry stays valid.
    text_lru_.splice(text_lru_.begin(), text_lru_, it->second.lru);
    return &it->second;
  }
  TextStyle style;
  style.fontSize = t.fontSize;
  style.color = t.color;
  style.outline = t.outline;
  style.outlineColor = t.outlineColor;
  style.outlineWidth = t.outlineWidth;
  style.wrapWidth = t.wrap ? std::max(0.f, t.boxSize.x) : 0.f;
  style.lineAlign = AlignX(t.align);
  RasterizedText r = RasterizeText(t.text, style);
  TextEntry e;
  e.block = r.block;
  e.padding = {r.padding, r.padding};
  // A text without a surface is cached too, with its measured block, so it is not rasterised again
  // each frame.
  if (r.surface) {
    e.texture = RegisterTexture(r.surface);
    e.size = {static_cast<float>(r.surface->w), static_cast<float>(r.surface->h)};
    // Four bytes per pixel: a 200 × 50 text counts as 40000.
    e.bytes = static_cast<size_t>(r.surface->w) * r.surface->h * 4;
    SDL_FreeSurface(r.surface);
  }
  text_lru_.push_front(key);
  e.lru = text_lru_.begin();
  text_bytes_ += e.bytes;
  // The pointer holds until the entry is evicted. The limits are not applied here, so the cache
  // may exceed them until the frame ends.
  return &text_cache_.emplace(std::move(key), e).first->second;
}

void RenderSystem::EvictTexts() {
  // The back of the list is the text unused for longest. Both limits must hold before the loop
  // stops, and the texture is released together with its entry.
  while (!text_lru_.empty() && (text_cache_.size() > text_max_entries_ || text_bytes_ > text_max_bytes_)) {
    auto it = text_cache_.find(text_lru_.back());
    text_lru_.pop_back();
    if (it == text_cache_.end()) continue;
    text_bytes_ -= it->second.bytes;
    ReleaseTexture(it->second.texture);
    text_cache_.erase(it);
  }
}

// ---- drawables ----

void RenderSystem::Register(Drawable* d) {
  // A slot of 0 or more means already registered, so a second call changes nothing.
  if (d->draw_slot_ >= 0) return;
  d->draw_slot_ = static_cast<int>(drawables_.size());
  drawables_.push_back(d);
}

void RenderSystem::Unregister(Drawable* d) {
  int slot = d->draw_slot_;
  // The slot must really hold this drawable; otherwise a stale number would clear someone else's
  // place.
  if (slot < 0 || static_cast<size_t>(slot) >= drawables_.size() || drawables_[slot] != d) return;
  // A hole keeps the submission order of the others; filled at the next frame.
  drawables_[slot] = nullptr;
  ++drawable_holes_;
  d->draw_slot_ = -1;
}

void RenderSystem::CompactDrawables() {
  if (drawable_holes_ == 0) return;
  // Moves the survivors forward in place, in order, and renews their slots: A, hole, B, hole, C
  // becomes A, B, C with slots 0, 1, 2. w cannot pass the reading position, so nothing unread is
  // overwritten.
  size_t w = 0;
  for (Drawable* d : drawables_)
    if (d) {
      d->draw_slot_ = static_cast<int>(w);
      drawables_[w++] = d;
    }
  drawables_.resize(w);
  drawable_holes_ = 0;
}

void RenderSystem::RegisterCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::UnregisterCamera(Camera* c) { std::erase(cameras_, c); }

int RenderSystem::AddOverlay(Overlay fn) {
  // The id comes from a counter, not from the position, so removing one overlay leaves the ids of
  // the others valid.
  overlays_.push_back({next_overlay_, std::move(fn)});
  return next_overlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& o) { return o.id == id; });
}

int RenderSystem::AddCollector(Collector fn) {
  collectors_.push_back({next_collector_, std::move(fn)});
  return next_collector_++;
}

void RenderSystem::RemoveCollector(int id) {
  std::erase_if(collectors_, [id](const CollectorEntry& c) { return c.id == id; });
}

// ---- the frame ----

void RenderSystem::OnDrawPhase() {
  // Only the offscreen backend postpones its frames; the others run RenderFrame in every draw
  // phase.
  const bool onDemand = backend_ == RenderBackend::Offscreen;
  if (!onDemand || draw_every_frame_ || draw_requested_) {
    draw_requested_ = false;
    RenderFrame();
    return;
  }
  // Nobody looks at this frame: its picture is made only if it is read.
  // The holes of drawables gone still close, so a long run of short-lived
  // ones does not grow the list.
  CompactDrawables();
  stale_ = true;
}

void RenderSystem::DrawIfStale() {
  // While a frame is being made, a reader called from it gets the unfinished lists instead of
  // starting a second frame.
  if (stale_ && !rendering_) RenderFrame();
}

const FrameStats& RenderSystem::lastFrameStats() {
  DrawIfStale();
  return stats_;
}

const DrawList& RenderSystem::lastDrawList() {
  DrawIfStale();
  return list_;
}

// Makes one frame: collect, sort, batch, overlays, trim the text cache. Without a target the same
// path runs and skips the SDL calls, so the statistics are still filled.
void RenderSystem::RenderFrame() {
  if (rendering_) return;
  rendering_ = true;
  stale_ = false;
  CompactDrawables();
  list_.Clear();
  stats_ = {};
  Camera* cam = Camera::main();
  // Drawables enabled while collecting join at the end and are asked too;
  // ones disabled leave a hole.
  for (size_t i = 0; i < drawables_.size(); ++i) {
    // Reached by index, because CollectDraw may register drawables and so move the vector's
    // storage.
    Drawable* d = drawables_[i];
    if (d && d->isActiveAndEnabled()) d->CollectDraw(list_, cam);
  }
  for (size_t i = 0; i < collectors_.size(); ++i) {
    // A copy is called, since a collector may remove itself or add others, which would destroy or
    // move the function while it runs.
    auto fn = collectors_[i].fn;
    if (fn) fn(list_);
  }
  // Counts all collected items; stats_.drawn counts those left after the invisible and invalid
  // ones are skipped.
  stats_.items = static_cast<int>(list_.size());
  std::vector<DrawList::Item> order = list_.Sorted();

  // Comes before screenSize, because creating a postponed target settles the size.
  const bool raster = EnsureTarget();
  const Vec2 screen = screenSize();
  if (raster) {
    // The background is made opaque, whatever alpha the camera's colour has.
    SDL_Color bg = ToSdl((cam ? cam->backgroundColor : clear_color_).WithAlpha(1.f));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }

  // The batch lists keep their storage from frame to frame (one render
  // system draws at a time, on the main thread): a frame allocates none.
  static std::vector<SDL_Vertex> verts;
  static std::vector<int> indices;
  verts.clear();
  indices.clear();
  verts.reserve(4096);
  indices.reserve(6144);
  // No texture has this id, so the first item always sets the batch texture.
  TextureId batchTexture = INT_MIN;
  // Draws the collected triangles in one call and empties the lists. It must run before
  // batchTexture changes, since the whole batch is drawn with that one texture.
  auto flush = [&] {
    if (indices.empty()) return;
    if (raster)
      SDL_RenderGeometry(renderer_, DeviceTexture(batchTexture), verts.data(), static_cast<int>(verts.size()),
                         indices.data(), static_cast<int>(indices.size()));
    // Counted without a target as well, so the no-draw mode reports calls too.
    ++stats_.drawCalls;
    stats_.vertices += static_cast<int>(verts.size());
    verts.clear();
    indices.clear();
  };
  auto useTexture = [&](TextureId t) {
    if (t != batchTexture) {
      flush();
      batchTexture = t;
    }
  };
  // Runs after an item's indices are added and looks only at those. Untextured triangles are left
  // whole, as there is no texture to read.
  auto guard = [&](size_t firstIndex) {
    if (!software_ || batchTexture <= 0 || !HasTexture(batchTexture)) return;
    const TextureEntry& e = textures_[batchTexture];
    // For a texture side of 1024 the limit is 2^27 / 1024 = 131072. Half of a 1920 × 1080 quad has
    // a doubled area of 2073600, so four rounds of halving give up to 16 pieces of 129600.
    KeepTrianglesSmall(verts, indices, firstIndex, kSoftwareTriangleBudget / static_cast<float>(std::max(e.w, e.h)),
                       screen);
  };
  auto addQuad = [&](const Vec2* corners, const Vec2* uv, Color color) {
    SDL_Color c = ToSdl(color);
    // Indices count from the vertices already in the batch, so each item's own numbering is
    // shifted by base.
    int base = static_cast<int>(verts.size());
    size_t first = indices.size();
    for (int k = 0; k < 4; ++k) verts.push_back({{corners[k].x, corners[k].y}, c, {uv[k].x, uv[k].y}});
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    guard(first);
  };

  int pseudoTexture = -2;  // no-draw mode: each text is its own texture
  for (const DrawList::Item& item : order) {
    switch (item.kind) {
      case DrawList::Item::Kind::Quad: {
        const DrawQuad& q = list_.quads()[item.index];
        // Skipped before useTexture, so an invisible quad does not break up the batch around it.
        if (q.color.a <= 0.f || !HasTexture(q.texture) || OffScreen(q.corners, 4, screen)) continue;
        useTexture(q.texture);
        addQuad(q.corners, q.uv, q.color);
        ++stats_.drawn;
        break;
      }
      case DrawList::Item::Kind::Mesh: {
        const DrawMesh& m = list_.meshes()[item.index];
        size_t n = m.positions.size();
        // Indices must form whole triangles. The check on n also has to precede OffScreen, which
        // reads the first point.
        if (n == 0 || m.indices.size() % 3 != 0 || m.indices.empty()) continue;
        // Texture coordinates and colours may be absent, but if given there must be one for each
        // vertex.
        if ((!m.uvs.empty() && m.uvs.size() != n) || (!m.colors.empty() && m.colors.size() != n)) continue;
        if (!HasTexture(m.texture) || OffScreen(m.positions.data(), n, screen)) continue;
        // A bad index would make SDL read outside the vertices.
        bool ok = std::all_of(m.indices.begin(), m.indices.end(),
                              [n](int i) { return i >= 0 && static_cast<size_t>(i) < n; });
        if (!ok) continue;
        useTexture(m.texture);
        int base = static_cast<int>(verts.size());
        SDL_Color plain = ToSdl(m.color);
        for (size_t i = 0; i < n; ++i) {
          // Vertex colours are tinted by the mesh colour; without them the mesh colour is used
          // alone.
          SDL_Color c = m.colors.empty() ? plain : ToSdl(m.colors[i] * m.color);
          Vec2 uv = m.uvs.empty() ? Vec2{0, 0} : m.uvs[i];
          verts.push_back({{m.positions[i].x, m.positions[i].y}, c, {uv.x, uv.y}});
        }
        size_t first = indices.size();
        for (int i : m.indices) indices.push_back(base + i);
        guard(first);
        ++stats_.drawn;
        break;
      }
      case DrawList::Item::Kind::Text: {
        const DrawText& t = list_.texts()[item.index];
        ++stats_.texts;
        if (t.color.a <= 0.f || t.text.empty()) continue;
        if (!raster) {
          // The number falls with each text, so each starts a new batch as a real text texture
          // would. Being negative it matches no registered texture, and guard leaves it alone.
          useTexture(pseudoTexture--);
          Vec2 c[4] = {};
          Vec2 uv[4] = {};
          addQuad(c, uv, t.color);
          ++stats_.drawn;
          break;
        }
        const TextEntry* e = TextTexture(t);
        if (!e || e->texture == kNoTexture) continue;
        // Alignment uses the text block without its padding, and the padding is then taken off so
        // the letters sit right. A centred block of 100 in a box of 200 with padding 2 starts at
        // 50 - 2 = 48 from the box's left edge.
        float x0 = t.boxTopLeft.x + (t.boxSize.x - e->block.x) * AlignX(t.align) - e->padding.x;
        float y0 = t.boxTopLeft.y + (t.boxSize.y - e->block.y) * AlignY(t.align) - e->padding.y;
        Vec2 corners[4] = {{x0, y0 + e->size.y}, {x0, y0}, {x0 + e->size.x, y0}, {x0 + e->size.x, y0 + e->size.y}};
        if (std::fabs(t.rotation) > 1e-3f) {
          Vec2 centre = t.boxTopLeft + t.boxSize * 0.5f;
          // Degrees become radians. At 90 degrees a corner 10 to the right of the box's centre has
          // d = (10, 0) and lands at (0, -10), which is above it on screen.
          float r = t.rotation * 0.017453292519943295f, cs = std::cos(r), sn = std::sin(r);
          for (Vec2& p : corners) {
            Vec2 d = p - centre;
            // Counterclockwise on screen, where y points down.
            p = {centre.x + d.x * cs + d.y * sn, centre.y - d.x * sn + d.y * cs};
          }
        } else {
          // Whole pixels keep glyphs crisp.
          for (Vec2& p : corners) p = {std::round(p.x), std::round(p.y)};
        }
        // Tested only here, as the place depends on the measured size and rotation.
        if (OffScreen(corners, 4, screen)) continue;
        static const Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        useTexture(e->texture);
        // The texture already holds the text in its colour, so white leaves it unchanged and only
        // alpha is applied.
        addQuad(corners, kUv, Color(1, 1, 1, t.color.a));
        ++stats_.drawn;
        break;
      }
    }
  }
  // The last batch has no following texture change to send it off.
  flush();

  if (raster) {
    for (size_t i = 0; i < overlays_.size(); ++i) {
      // Copied for the same reason as the collectors: an overlay may change the list while it
      // runs.
      auto fn = overlays_[i].fn;
      if (fn) fn(renderer_, backend_);
    }
    // SDL may queue drawing commands; flushing puts them into the target, so code that reads the
    // surface directly sees the finished picture.
    SDL_RenderFlush(renderer_);
    ++frames_drawn_;
  }
  // Texts unused for longest go only now: the batches above used their textures.
  EvictTexts();
  rendering_ = false;
}

void RenderSystem::Present() {
  // Only a window has something to show; an offscreen picture simply stays in its surface.
  if (backend_ == RenderBackend::Window && renderer_) SDL_RenderPresent(renderer_);
}

// ---- reading the frame ----

Color RenderSystem::ReadPixel(int x, int y) {
  // Without a target there is no pixel to read, so the result is the clear colour, as it is for
  // places outside the picture.
  if (!EnsureTarget()) return Color::Clear();
  DrawIfStale();
  Vec2 s = screenSize();
  if (x < 0 || y < 0 || x >= static_cast<int>(s.x) || y >= static_cast<int>(s.y)) return Color::Clear();
  uint8_t r = 0, g = 0, b = 0, a = 0;
  if (backend_ == RenderBackend::Offscreen && surface_) {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t px;
    // Copying the bytes avoids reading them through a pointer of another type. SDL_GetRGBA then
    // sorts out the channels by the surface's format.
    std::memcpy(&px, row + x * 4, 4);
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
  } else {
    SDL_Rect rect{x, y, 1, 1};
    uint8_t px[4] = {};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return Color::Clear();
    r = px[0], g = px[1], b = px[2], a = px[3];
  }
  return Color::FromBytes(r, g, b, a);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  if (!EnsureTarget()) {
    Log::Error("没有可保存的画面: " + file.string());
    return false;
  }
  DrawIfStale();
  std::error_code ec;
  // With ec the call does not throw; if the folder cannot be made, saving fails below and is
  // logged there.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* shot = nullptr;
  bool owned = false;
  if (backend_ == RenderBackend::Offscreen) {
    // Borrowed from the system, so it is not freed at the end; owned marks the copy made for a
    // window.
    shot = surface_;
  } else {
    Vec2 s = screenSize();
    shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(s.x), static_cast<int>(s.y), 32, SDL_PIXELFORMAT_RGBA32);
    owned = true;
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      // A failed read leaves no picture, so ok becomes false and the surface is not freed twice.
      shot = nullptr;
    }
  }
  bool ok = shot && IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) Log::Error("截图保存失败 " + file.string() + ": " + IMG_GetError());
  if (owned && shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng
