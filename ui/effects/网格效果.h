#pragma once

#include <vector>

#include "config/config_enums.h"
#include "engine/core/Color.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Graphic.h"

// Mesh modifiers of interface graphics, run whenever the graphic builds its
// mesh.

// Colours every vertex from bottomColor at the lowest to topColor at the
// highest, in whole bytes, replacing the vertex colours. Meshes of fewer
// than six vertices, or all at one height, are left as they are.
class TextGradient : public eng::BaseMeshEffect {
  ENG_COMPONENT(TextGradient)

 public:
  eng::Color topColor = eng::Color::White();
  eng::Color bottomColor = eng::Color::Black();

  void ModifyMesh(eng::UiMesh& mesh, const eng::Graphic& graphic) const override;
};

ENG_FIELDS(TextGradient, topColor, bottomColor)

#define UI_FLIP_TYPE_(X) X(Horizontal, 0) X(Vertical, 1) X(HorizontalAndVertical, 2)
CFG_DEFINE_ENUM(EFlipType, UI_FLIP_TYPE_)

// Mirrors the mesh through the centre of the graphic's rectangle.
class Flip : public eng::BaseMeshEffect {
  ENG_COMPONENT(Flip)

 public:
  EFlipType m_FlipType = EFlipType::Horizontal;

  EFlipType FlipType() const { return m_FlipType; }
  // The mesh is rebuilt at every draw, so the new kind shows at once.
  void FlipType(EFlipType t) { m_FlipType = t; }

  void ModifyMesh(eng::UiMesh& mesh, const eng::Graphic& graphic) const override;

 private:
  mutable std::vector<eng::UIVertex> vertexCache;
};

ENG_FIELDS(Flip, m_FlipType)
