#pragma once

#include "engine/ui/Graphic.h"

namespace eng {

// Colours the mesh from one side to the other: bottom to top (vertical) or
// left to right (horizontal), by each vertex's place between the mesh's
// extremes. The gradient replaces the vertex colours, or multiplies them.
class VertexGradient : public BaseMeshEffect {
 public:
  ENG_COMPONENT(VertexGradient)
  enum class Direction { Vertical, Horizontal };
  Direction direction = Direction::Vertical;
  Color topColor = Color::White();
  Color bottomColor = Color::Black();
  Color leftColor = Color::White();
  Color rightColor = Color::Black();
  bool multiply = false;

  void ModifyMesh(UiMesh& mesh, const Graphic& graphic) const override;
};

// Builds a symmetric picture from part of a sprite: Horizontal draws the
// picture in the left half and its mirror image in the right half,
// Vertical the picture in the top half and its mirror below, Quarter the
// picture in the top-left quarter mirrored into the other three.
class MirrorEffect : public BaseMeshEffect {
 public:
  ENG_COMPONENT(MirrorEffect)
  enum class Type { Horizontal, Vertical, Quarter };
  Type mirrorType = Type::Horizontal;

  void ModifyMesh(UiMesh& mesh, const Graphic& graphic) const override;
};

// Turns the whole mesh over through the rectangle's centre.
class FlipEffect : public BaseMeshEffect {
 public:
  ENG_COMPONENT(FlipEffect)
  enum class Type { Horizontal, Vertical, HorizontalAndVertical };
  Type flipType = Type::Horizontal;

  void ModifyMesh(UiMesh& mesh, const Graphic& graphic) const override;
};

}  // namespace eng
