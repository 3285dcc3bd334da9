#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace eng {

class Canvas;
class RectTransform;
class UiDrawHost;

// One vertex of an element's mesh, in the element's rectangle space.
struct UIVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// The triangles an element draws, before it is placed on screen.
struct UiMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int AddVertex(Vec2 pos, Color color, Vec2 uv) {
    vertices.push_back({pos, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Corners lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const Vec2 pos[4], const Vec2 uv[4], Color color);
  // Total area of the triangles (for checks and tools).
  float Area() const;
};

// Base of the interface elements that draw (Image, Text). It draws its mesh
// in its canvas's order (the canvas sorting order as the layer, hierarchy
// order within), with its colour times the canvas groups above it, clipped
// by the masks above it, and takes part in pointer raycasts when
// raycastTarget is set.
class Graphic : public Drawable {
 public:
  Graphic() = default;
  Graphic(const Graphic& o);

  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Multiplies the alpha on top of the colour (toggles fade their mark this way).
  float rendererAlpha() const { return renderer_alpha_; }
  void set_rendererAlpha(float a) { renderer_alpha_ = a; }
  // The alpha it shows with now: colour × renderer alpha × canvas groups.
  float effectiveAlpha() const;

  // Grey, washed-out look (locked or disabled buttons).
  void SetGrey(bool grey) { grey_ = grey; }
  bool isGrey() const { return grey_; }

  // The material it draws with (shared; none: the plain look). Its main
  // colour and effects tint the element (Material::DrawTint); "_Glow" g in
  // [0, 1] brightens it toward "_GlowColor" (white by default) by g; "_Grey"
  // 1 gives the grey look of SetGrey.
  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }

  // The mesh in the rectangle's space, after the mesh effects.
  void GetMesh(UiMesh& out) const;
  // Whether the screen point hits this element (its rectangle, by default).
  virtual bool Raycast(Vec2 screenPoint) const;

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  // Inherited state of the last interface pass (order, groups, clipping).
  const GraphicState& state() const { return state_; }
  bool stateCurrent() const;
  void SetState(const GraphicState& st, uint64_t pass) {
    state_ = st;
    pass_ = pass;
  }

  // Kept for code written against other toolkits; geometry is rebuilt on every draw.
  void SetAllDirty() {}
  void SetVerticesDirty() {}

 protected:
  // Fills the mesh in the rectangle's space (default: a quad of the colour).
  virtual void PopulateMesh(UiMesh& mesh) const;
  virtual TextureId mainTexture() const { return 0; }
  // Adds what this element draws; the default places the mesh.
  virtual void EmitDraw(DrawList& out);
  // The colour after the grey look and the alpha of the pass.
  Color DrawColor(Color c) const;
  // Where the element's rectangle space lands on screen.
  struct Placement {
    Transform::Matrix world;
    const Canvas* root = nullptr;
    float screenHeight = 0;
    Vec2 ToScreen(Vec2 local) const;  // screen point, y up
    Vec2 ToSdl(Vec2 local) const;     // SDL pixel, y down
    // Screen pixels per unit of the rectangle space along its y axis.
    float PixelScale() const;
    // Counterclockwise screen rotation of the rectangle's x axis, in degrees.
    float Rotation() const;
  };
  Placement MakePlacement() const;
  // Adds the triangles (SDL pixels) as a quad or a mesh, clipped by the masks above.
  void SubmitTriangles(DrawList& out, std::vector<Vec2>& pos, std::vector<Vec2>& uv, std::vector<Color>& col,
                       std::vector<int>& idx, TextureId texture) const;
  void Awake() override;
  // The interface pass lists it (UiSystem), not the render system.
  bool listedForDraw() const override { return false; }

 private:
  friend class UiDrawHost;

  Color color_ = Color::White();
  float renderer_alpha_ = 1.f;
  bool grey_ = false;
  std::shared_ptr<Material> material_;
  GraphicState state_;
  uint64_t pass_ = 0;
  // rectTransform() as of the object's components version rect_version_
  // (none yet: no version has that value).
  mutable RectTransform* rect_kept_ = nullptr;
  mutable uint64_t rect_version_ = ~uint64_t{0};
};

// Changes an element's mesh before it is drawn (gradients, mirroring,
// outlines). Effects on one object run in component order.
class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh, const Graphic& graphic) const = 0;
};

}  // namespace eng
