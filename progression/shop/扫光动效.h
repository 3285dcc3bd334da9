#pragma once

#include "engine/json/FieldTable.h"
#include "engine/ui/Graphic.h"

// The sweep light of a shop card, on its light band: once per flash of the
// band's material ("_GlowTimeOffset", offset 0 without one, every
// "_GlowPeriod" seconds) the band crosses its parent from left to right,
// leant by 斜度 of its height and fading in and out, so cards given
// staggered offsets light up one after another. Between flashes the band
// draws nothing. It works on the mesh the graphic builds at every draw:
// nothing moves, nothing is laid out again.
class 扫光动效 : public eng::BaseMeshEffect {
  ENG_COMPONENT(扫光动效)

 public:
  // How far the band's top leans right of its bottom, as a share of its height.
  float 斜度 = 0.25f;

  void ModifyMesh(eng::UiMesh& mesh, const eng::Graphic& graphic) const override;
  // The band as drawn at that unscaled time.
  void 变形(eng::UiMesh& mesh, const eng::Graphic& graphic, double unscaledTime) const;
};

ENG_FIELDS(扫光动效, 斜度)
