#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace eng {

// A ribbon along a polyline in screen pixels: per point a width (pixels)
// and a colour; corners are mitred (limited, so sharp turns do not spike).
// Repeated points are skipped; fewer than two distinct points give an empty
// mesh. `closed` joins the last point back to the first.
DrawMesh BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                    bool closed = false);
// The same into `m`, whose lists are emptied first and keep their capacity.
void BuildStrip(DrawMesh& m, const std::vector<Vec2>& points, const std::vector<float>& widths,
                const std::vector<Color>& colors, bool closed = false);

}  // namespace eng
