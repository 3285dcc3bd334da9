/*
 * Measures a label, fits it to its rectangle and hands it to the draw list as text, and builds
 * outline meshes for other graphics. Preferred sizes, the best-fit search and the layout all rest
 * on Measure and its cache of one result. PopulateMesh makes a quad round the text block; EmitDraw
 * uses that mesh only to read back the colour, then submits the string with its scaled size and
 * box.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Both helpers rely on alignments numbered row by row, three to a row: 5 gives column 2 (1.0,
// right) and row 1 (0.5, middle).
float AlignX(TextAlign a) { return (static_cast<int>(a) % 3) * 0.5f; }
float AlignRow(TextAlign a) { return (static_cast<int>(a) / 3) * 0.5f; }  // 0 top, 1 bottom
}  // namespace

Vec2 Text::Measure(int size, float wrapWidth) const {
  if (text_.empty()) return {};
  // The string is compared last, so a different size or width costs no string comparison.
  if (size == cache_size_ && wrapWidth == cache_wrap_ && text_ == cache_text_) return cache_result_;
  cache_result_ = Fonts::MeasureText(text_, static_cast<float>(size), wrapWidth);
  cache_text_ = text_;
  cache_size_ = size;
  cache_wrap_ = wrapWidth;
  return cache_result_;
}

float Text::WrapWidth() const {
  if (horizontalOverflow != HorizontalWrapMode::Wrap) return 0.f;
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 0.f;
  // A rectangle of no width does not wrap at every letter.
  return w > 0 ? w : 0.f;
}

// The preferred sizes take fontSize even with best fit on, so they do not depend on the size that
// the search picks.
float Text::preferredWidth() const { return Measure(fontSize, 0).x; }
float Text::preferredHeight() const { return Measure(fontSize, WrapWidth()).y; }

int Text::drawnFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  RectTransform* rt = rectTransform();
  if (!rt) return fontSize;
  Rect r = rt->rect();
  float wrap = WrapWidth();
  int hi = std::max(resizeTextMinSize, resizeTextMaxSize), lo = std::min(resizeTextMinSize, resizeTextMaxSize);
  // Searches downwards with one measurement a step: limits of 10 and 40 try 40 to 11, and 10 is
  // returned unmeasured, whether or not it fits.
  for (int s = hi; s > lo; --s) {
    Vec2 m = Measure(s, wrap);
    // When wrapping, lines are already broken at the rectangle's width, so only the height
    // decides.
    if (m.y <= r.height && (wrap > 0 || m.x <= r.width)) return s;
  }
  return lo;
}

Vec2 Text::LaidOutSize() const { return Measure(drawnFontSize(), WrapWidth()); }

void Text::PopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Rect r = rt->rect();
  Vec2 block = LaidOutSize();
  // The alignment factor shares out the spare space: a block 60 wide in a rectangle 100 wide
  // starts 0, 20 or 40 in from the left.
  float x0 = r.x + (r.width - block.x) * AlignX(alignment);
  float yTop = r.yMax() - (r.height - block.y) * AlignRow(alignment);
  Vec2 pos[4] = {{x0, yTop - block.y}, {x0, yTop}, {x0 + block.x, yTop}, {x0 + block.x, yTop - block.y}};
  // Corners run bottom left, top left, top right, bottom right, with v = 0 at the top.
  Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh.AddQuad(pos, uv, color());
}

void Text::EmitDraw(DrawList& out) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  // The frame's many labels share one mesh: a label costs no allocation.
  thread_local UiMesh mesh;
  GetMesh(mesh);
  // Glyphs take one colour: the mean of what the mesh effects left.
  Color c = color();
  if (!mesh.vertices.empty()) {
    Color sum{0, 0, 0, 0};
    for (const UIVertex& v : mesh.vertices) sum = {sum.r + v.color.r, sum.g + v.color.g, sum.b + v.color.b, sum.a + v.color.a};
    float n = static_cast<float>(mesh.vertices.size());
    c = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
  }
  Placement pl = MakePlacement();
  float s = pl.PixelScale();
  // Written this way round so that a NaN scale stops here as well.
  if (!(s > 0)) return;
  Rect r = rt->rect();
  int size = drawnFontSize();
  DrawText t;
  t.text = text_;
  t.fontSize = size * s;
  t.align = alignment;
  t.rotation = pl.Rotation();
  if (std::fabs(t.rotation) < 1e-3f) t.rotation = 0;
  Vec2 centre = pl.ToSdl(r.center());
  Vec2 box = r.size() * s;
  // y runs down in this space, so taking half the box off the centre gives the top left corner.
  Vec2 topLeft = centre - box * 0.5f;
  if (horizontalOverflow == HorizontalWrapMode::Overflow) {
    // Wider than its rectangle: a wider box, still aligned to the rectangle.
    float w = Measure(size, 0).x * s + 1.f;
    if (w > box.x) {
      // The difference is negative here: a box of 100 and a text of 160 shift the left edge by 0,
      // -30 or -60.
      topLeft.x += (box.x - w) * AlignX(alignment);
      box.x = w;
    }
  }
  t.boxTopLeft = topLeft;
  t.boxSize = box;
  t.color = DrawColor(c);
  // The label's own outline fields win over an Outline component.
  if (outline) {
    t.outline = true;
    t.outlineColor = DrawColor(outlineColor);
    t.outlineWidth = outlineWidth * s;
  } else if (auto* o = GetComponent<Outline>(); o && o->enabled()) {
    t.outline = true;
    Color oc = o->effectColor;
    if (o->useGraphicAlpha) oc.a *= c.a;
    t.outlineColor = DrawColor(oc);
    // Glyphs take one outline width, so the larger distance counts: (1, -3) gives 3 times the
    // scale.
    t.outlineWidth = std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y)) * s;
  }
  t.sort = state().sort;
  if (state().clipped) {
    const Rect& cr = state().clipRect;
    float h = pl.screenHeight;
    // Flips the clip rectangle to y down to match the box: on a screen 600 high, y from 100 to 300
    // becomes 300 to 500.
    Rect clip{cr.x, h - cr.yMax(), cr.width, cr.height};
    Rect boxRect{topLeft.x, topLeft.y, box.x, box.y};
    if (!clip.Overlaps(boxRect)) return;
  }
  if (t.color.a <= 0) return;
  out.Add(std::move(t));
}

void Outline::ModifyMesh(UiMesh& mesh, const Graphic& graphic) const {
  // A text outlines its glyphs itself.
  if (dynamic_cast<const Text*>(&graphic)) return;
  if (mesh.vertices.empty()) return;
  UiMesh out;
  const Vec2 offsets[4] = {{effectDistance.x, effectDistance.y},
                           {effectDistance.x, -effectDistance.y},
                           {-effectDistance.x, effectDistance.y},
                           {-effectDistance.x, -effectDistance.y}};
  for (const Vec2& off : offsets) {
    // Indices count from the start of their own copy, so each copy adds the vertices already
    // written: for a quad 0, 4, 8 and 12, then 16 for the original.
    int base = static_cast<int>(out.vertices.size());
    for (const UIVertex& v : mesh.vertices) {
      Color c = effectColor;
      if (useGraphicAlpha) c.a *= v.color.a;
      out.vertices.push_back({v.position + off, c, v.uv});
    }
    for (int i : mesh.indices) out.indices.push_back(base + i);
  }
  int base = static_cast<int>(out.vertices.size());
  // The original goes in last so that it draws over the shifted copies.
  out.vertices.insert(out.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (int i : mesh.indices) out.indices.push_back(base + i);
  mesh = std::move(out);
}

}  // namespace eng
