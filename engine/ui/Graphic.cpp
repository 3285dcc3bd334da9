#include "engine/ui/Graphic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCollection.h"

namespace eng {

namespace {

struct ClipVertex {
  Vec2 p, uv;
  Color c;
};

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  return {Vec2::Lerp(a.p, b.p, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.c, b.c, t)};
}

// Keeps the part of the polygon on the inner side of one clip edge.
template <class Inside, class Cut>
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& in, Inside inside, Cut cut) {
  std::vector<ClipVertex> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % in.size()];
    bool ia = inside(a.p), ib = inside(b.p);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(Lerp(a, b, cut(a.p, b.p)));
  }
  return out;
}

std::vector<ClipVertex> ClipToRect(std::vector<ClipVertex> poly, const Rect& r) {
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  poly = ClipEdge(poly, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 a, Vec2 b) { return (x0 - a.x) / (b.x - a.x); });
  if (poly.empty()) return poly;
  poly = ClipEdge(poly, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 a, Vec2 b) { return (x1 - a.x) / (b.x - a.x); });
  if (poly.empty()) return poly;
  poly = ClipEdge(poly, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 a, Vec2 b) { return (y0 - a.y) / (b.y - a.y); });
  if (poly.empty()) return poly;
  poly = ClipEdge(poly, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 a, Vec2 b) { return (y1 - a.y) / (b.y - a.y); });
  return poly;
}

// Whether any component of the object is a Mask (a final class: only its
// exact type is one). Pictures ask it every frame and very few hold one: a
// small table of the last types met answers without the general search.
bool HoldsMask(const GameObject& g) {
  struct Recent {
    const std::type_info* type = nullptr;
    bool mask = false;
  };
  thread_local Recent recent[8];
  for (const auto& c : g.components()) {
    const std::type_info* type = &typeid(*c);
    Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 7];
    if (slot.type != type) slot = {type, *type == typeid(Mask)};
    if (slot.mask) return true;
  }
  return false;
}

}  // namespace

void UiMesh::AddQuad(const Vec2 pos[4], const Vec2 uv[4], Color color) {
  int b = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) AddVertex(pos[i], color, uv[i]);
  AddTriangle(b, b + 1, b + 2);
  AddTriangle(b + 2, b + 3, b);
}

float UiMesh::Area() const {
  float a = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 p0 = vertices[indices[i]].position, p1 = vertices[indices[i + 1]].position, p2 = vertices[indices[i + 2]].position;
    a += std::fabs(Vec2::Cross(p1 - p0, p2 - p0)) * 0.5f;
  }
  return a;
}

Graphic::Graphic(const Graphic& o)
    : Drawable(o), raycastTarget(o.raycastTarget), color_(o.color_), renderer_alpha_(o.renderer_alpha_), grey_(o.grey_), material_(o.material_) {}

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
  // The object's own components changed, or the rectangle is going with
  // its object: looked up again. Bullets and labels made and destroyed
  // elsewhere every frame leave the answer as it was.
  const GameObject* g = gameObject();
  if (!g) return nullptr;
  if (rect_version_ != g->componentsVersion() || (rect_kept_ && !rect_kept_->alive())) {
    rect_kept_ = GetComponent<RectTransform>();
    rect_version_ = g->componentsVersion();
  }
  return rect_kept_;
}

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

float Graphic::effectiveAlpha() const {
  return color_.a * renderer_alpha_ * (gameObject() ? CanvasGroup::AlphaAt(gameObject()) : 1.f);
}

bool Graphic::stateCurrent() const {
  auto* ui = Context::Current().FindService<UiSystem>();
  return ui && pass_ != 0 && pass_ == ui->pass();
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Vec2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh.AddQuad(pos, uv, color_);
}

void Graphic::GetMesh(UiMesh& out) const {
  out.Clear();
  PopulateMesh(out);
  if (!gameObject()) return;
  const auto& comps = gameObject()->components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (auto* fx = dynamic_cast<BaseMeshEffect*>(comps[i].get()); fx && fx->enabled() && fx->alive())
      fx->ModifyMesh(out, *this);
}

bool Graphic::Raycast(Vec2 screenPoint) const {
  RectTransform* rt = rectTransform();
  if (!rt || !gameObject()) return false;
  Canvas* c = canvas();
  Vec2 world = c ? c->ScreenToWorldPoint(screenPoint) : screenPoint;
  Transform::Matrix m = transform().WorldMatrix();
  if (std::fabs(m.Det()) < 1e-12f) return false;  // scaled to nothing
  return rt->rect().Contains(m.Inverse().Apply(world));
}

Vec2 Graphic::Placement::ToSdl(Vec2 local) const {
  Vec2 s = ToScreen(local);
  return {s.x, screenHeight - s.y};
}

float Graphic::Placement::PixelScale() const { return (ToScreen({0, 1}) - ToScreen({0, 0})).Length(); }

float Graphic::Placement::Rotation() const {
  Vec2 d = ToScreen({1, 0}) - ToScreen({0, 0});
  return std::atan2(d.y, d.x) * 57.29577951308232f;
}

namespace {

// A local matrix as Transform::LocalMatrix makes it; an unturned one
// (rotation +0: cosine 1, sine 0 exactly) without the trigonometry.
Transform::Matrix LocalOf(const Transform& t) {
  const float r = t.localRotation();
  if (std::bit_cast<uint32_t>(r) == 0u) return Transform::Compose(t.localPosition(), 1.f, 0.f, t.localScale());
  return t.LocalMatrix();
}

// The ancestors' local matrices of the last picture placed during the
// interface's collection, root first: the next picture's chain mostly
// shares them (the segments of one carriage, siblings of one panel). An
// entry holds while its transform's change stamp does, within one
// collection (nothing is destroyed during it).
struct ChainEntry {
  const Transform* t = nullptr;
  uint64_t stamp = 0;
  Transform::Matrix local;
};
constexpr size_t kChainCache = 24;
ChainEntry g_chain[kChainCache];
size_t g_chain_depth = 0;
uint64_t g_chain_epoch = 0;
uint64_t g_collect_epoch = 0;  // 0: not collecting

}  // namespace

void BeginUiCollection() {
  static uint64_t next = 0;
  g_collect_epoch = ++next;
}

void EndUiCollection() { g_collect_epoch = 0; }

bool UiCollecting() { return g_collect_epoch != 0; }

namespace {

// The screen of one collection: its height, and the projection of the
// root canvas placed last, taken once instead of at every corner (nothing
// moves or resizes while the items are made). Canvas::WorldToScreenPoint
// is the camera's projection().ToScreen, so each corner is the same float.
struct ScreenOfCollection {
  uint64_t epoch = 0;  // the collection it holds for
  float height = 0;
  const Canvas* root = nullptr;
  bool projected = false;  // the root has a camera
  Camera::Projection projection;
};
ScreenOfCollection g_screen;

ScreenOfCollection& CollectionScreen() {
  if (g_screen.epoch != g_collect_epoch) {
    g_screen = {};
    g_screen.epoch = g_collect_epoch;
    g_screen.height = Screen::height();
  }
  return g_screen;
}

}  // namespace

namespace {

// What a material makes of a picture's colour (its tint at this time, its
// glow, its grey look), read once per collection for the material met last:
// the pictures of one look (a dragon's segments) share one material, and
// nothing writes a material while the items are made.
struct MaterialLook {
  uint64_t epoch = 0;  // the collection it holds for
  const Material* material = nullptr;
  Color tint;
  float glow = 0;
  Color glowColor;
  bool grey = false;
};
MaterialLook g_look;

MaterialLook ReadLook(const Material& m) {
  MaterialLook look;
  look.material = &m;
  look.tint = m.DrawTint(Context::Current().time().unscaledTime());
  look.glow = std::clamp(m.GetFloat("_Glow", 0.f), 0.f, 1.f);
  if (look.glow > 0) look.glowColor = m.GetColor("_GlowColor", Color::White());
  look.grey = m.GetFloat("_Grey", 0.f) >= 0.5f;
  return look;
}

const MaterialLook& LookOf(const Material& m, MaterialLook& scratch) {
  if (g_collect_epoch == 0) return scratch = ReadLook(m);
  if (g_look.epoch != g_collect_epoch || g_look.material != &m) {
    g_look = ReadLook(m);
    g_look.epoch = g_collect_epoch;
  }
  return g_look;
}

}  // namespace

Color Graphic::DrawColor(Color c) const {
  bool grey = grey_;
  if (const Material* m = material_.get()) {
    MaterialLook scratch;
    const MaterialLook& look = LookOf(*m, scratch);
    const Color t = look.tint;
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    if (const float g = look.glow; g > 0) {
      const Color to = look.glowColor;
      c = {c.r + (to.r - c.r) * g, c.g + (to.g - c.g) * g, c.b + (to.b - c.b) * g, c.a};
    }
    grey = grey || look.grey;
  }
  if (grey) {
    float l = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 0.8f;
    c = {l, l, l, c.a};
  }
  c.a *= renderer_alpha_ * state_.groupAlpha;
  return c;
}

Vec2 Graphic::Placement::ToScreen(Vec2 local) const {
  Vec2 w = world.Apply(local);
  if (!root) return w;
  if (g_collect_epoch == 0) return root->WorldToScreenPoint(w);
  ScreenOfCollection& s = CollectionScreen();
  if (s.root != root) {
    s.root = root;
    const Camera* cam = root->eventCamera();
    s.projected = cam != nullptr;
    if (cam) s.projection = cam->projection();
  }
  return s.projected ? s.projection.ToScreen(w) : w;
}

Transform::Matrix UiWorldMatrix(const Transform& self) {
  if (g_collect_epoch == 0) return self.WorldMatrix();
  if (g_chain_epoch != g_collect_epoch) {
    g_chain_epoch = g_collect_epoch;
    g_chain_depth = 0;
  }
  // The chain above, root first (the same product as WorldMatrix: each
  // ancestor's local matrix times the running one, from the object up).
  const Transform* up[kChainCache];
  size_t n = 0;
  for (const GameObject* p = self.gameObject() ? self.gameObject()->parent() : nullptr; p; p = p->parent()) {
    if (n == kChainCache) return self.WorldMatrix();
    up[n++] = &p->transform();
  }
  size_t j = 0;
  for (; j < n && j < g_chain_depth; ++j) {
    const Transform* t = up[n - 1 - j];
    if (g_chain[j].t != t || g_chain[j].stamp != t->changeStamp()) break;
  }
  for (size_t k = j; k < n; ++k) {
    const Transform* t = up[n - 1 - k];
    g_chain[k] = {t, t->changeStamp(), LocalOf(*t)};
  }
  g_chain_depth = n;
  Transform::Matrix m = LocalOf(self);
  for (size_t k = n; k-- > 0;) m = g_chain[k].local * m;
  return m;
}

Graphic::Placement Graphic::MakePlacement() const {
  Placement p;
  p.world = UiWorldMatrix(transform());
  p.root = state_.root;
  p.screenHeight = g_collect_epoch != 0 ? CollectionScreen().height : Screen::height();
  return p;
}

void Graphic::CollectDraw(DrawList& out, const Camera*) {
  // The interface's own collection hands out only pictures its pass has
  // just given their state.
  if (!UiCollecting()) {
    UiSystem::Get().Prepare();
    if (!stateCurrent()) return;
  }
  if (!state_.root) return;  // not under a live canvas
  if (const GameObject* go = gameObject(); go && HoldsMask(*go))
    if (auto* m = GetComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) return;
  EmitDraw(out);
}

void Graphic::EmitDraw(DrawList& out) {
  // The frame's thousands of pictures share one set of lists: a quad then
  // costs no allocation (a mesh kept by the draw list takes its lists along).
  thread_local UiMesh mesh;
  thread_local std::vector<Vec2> pos, uv;
  thread_local std::vector<Color> col;
  GetMesh(mesh);
  if (mesh.vertices.empty() || mesh.indices.empty()) return;
  Placement pl = MakePlacement();
  pos.clear();
  uv.clear();
  col.clear();
  for (const UIVertex& v : mesh.vertices) {
    pos.push_back(pl.ToSdl(v.position));
    uv.push_back(v.uv);
    col.push_back(DrawColor(v.color));
  }
  SubmitTriangles(out, pos, uv, col, mesh.indices, mainTexture());
}

void Graphic::SubmitTriangles(DrawList& out, std::vector<Vec2>& pos, std::vector<Vec2>& uv, std::vector<Color>& col,
                              std::vector<int>& idx, TextureId texture) const {
  if (pos.empty() || idx.empty()) return;
  bool anyVisible = false;
  for (const Color& c : col) anyVisible = anyVisible || c.a > 0;
  if (!anyVisible) return;
  if (state_.clipped) {
    float h = Screen::height();
    Rect clip{state_.clipRect.x, h - state_.clipRect.yMax(), state_.clipRect.width, state_.clipRect.height};
    Vec2 mn = pos[0], mx = pos[0];
    for (Vec2 p : pos) {
      mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
      mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    if (mx.x <= clip.xMin() || mn.x >= clip.xMax() || mx.y <= clip.yMin() || mn.y >= clip.yMax()) return;
    bool inside = mn.x >= clip.xMin() && mx.x <= clip.xMax() && mn.y >= clip.yMin() && mx.y <= clip.yMax();
    if (!inside) {
      std::vector<Vec2> np, nuv;
      std::vector<Color> ncol;
      std::vector<int> nidx;
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        std::vector<ClipVertex> tri;
        for (int k = 0; k < 3; ++k) tri.push_back({pos[idx[i + k]], uv[idx[i + k]], col[idx[i + k]]});
        auto poly = ClipToRect(std::move(tri), clip);
        if (poly.size() < 3) continue;
        int base = static_cast<int>(np.size());
        for (auto& v : poly) {
          np.push_back(v.p);
          nuv.push_back(v.uv);
          ncol.push_back(v.c);
        }
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
          nidx.push_back(base);
          nidx.push_back(base + static_cast<int>(k));
          nidx.push_back(base + static_cast<int>(k) + 1);
        }
      }
      if (nidx.empty()) return;
      DrawMesh m;
      m.positions = std::move(np);
      m.uvs = std::move(nuv);
      m.colors = std::move(ncol);
      m.indices = std::move(nidx);
      m.color = Color::White();
      m.texture = texture;
      m.sort = state_.sort;
      out.Add(std::move(m));
      return;
    }
  }
  bool quad = pos.size() == 4 && idx.size() == 6 && idx[0] == 0 && idx[1] == 1 && idx[2] == 2 && idx[3] == 2 &&
              idx[4] == 3 && idx[5] == 0 && col[0] == col[1] && col[0] == col[2] && col[0] == col[3];
  if (quad) {
    DrawQuad q;
    for (int i = 0; i < 4; ++i) {
      q.corners[i] = pos[i];
      q.uv[i] = uv[i];
    }
    q.color = col[0];
    q.texture = texture;
    q.sort = state_.sort;
    out.Add(q);
    return;
  }
  DrawMesh m;
  m.positions = std::move(pos);
  m.uvs = std::move(uv);
  m.colors = std::move(col);
  m.indices = std::move(idx);
  m.color = Color::White();
  m.texture = texture;
  m.sort = state_.sort;
  out.Add(std::move(m));
}

}  // namespace eng
