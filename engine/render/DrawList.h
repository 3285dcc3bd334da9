#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace eng {

// Texture id of the render system; 0 is a plain white texture, so an
// untextured quad is drawn in its colour.
using TextureId = int;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Ordering of what is drawn: lower keys are drawn first (behind). Sorting
// layer, then order in layer, then submission order.
//
// World renderers use their sorting layer as is; a renderer whose material
// queue is above 3000 adds kOverlayQueueLayer so it draws over every world
// layer; screen-space interface sorts from kInterfaceLayerBase up, over the
// world.
inline constexpr int kOverlayQueueLayer = 1 << 20;
inline constexpr int kInterfaceLayerBase = 1 << 24;

struct SortKey {
  int layer = 0;
  int order = 0;
  bool operator<(const SortKey& o) const { return layer != o.layer ? layer < o.layer : order < o.order; }
};

// One textured quad in screen pixels (y down, origin at the top left).
// Corners in the order lower-left, upper-left, upper-right, lower-right.
struct DrawQuad {
  Vec2 corners[4];
  Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  Color color;
  TextureId texture = 0;
  SortKey sort;
};

// Arbitrary triangles (fill shapes: radial fills, lines, trails).
struct DrawMesh {
  std::vector<Vec2> positions;  // screen pixels
  std::vector<Vec2> uvs;        // same length as positions, or empty
  std::vector<Color> colors;    // same length as positions, or empty (then `color`)
  std::vector<int> indices;     // triangles
  Color color;
  TextureId texture = 0;
  SortKey sort;
};

// Text laid out in a box. Rich-text colour tags in `text` are honoured.
struct DrawText {
  std::string text;
  Vec2 boxTopLeft;   // screen pixels
  Vec2 boxSize;      // width 0 = no wrapping
  bool wrap = true;  // false: lines break only at "\n" (overflowing the box), still aligned in it
  float fontSize = 24.f;
  Color color;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1.f;
  TextAlign align = TextAlign::MiddleCenter;
  float rotation = 0.f;  // degrees, counterclockwise, about the box centre
  SortKey sort;
};

// Everything one frame draws; filled by drawables, sorted and batched by the
// render system.
class DrawList {
 public:
  void Add(const DrawQuad& q);
  void Add(DrawMesh m);
  void Add(DrawText t);
  void Clear();
  // A mesh or text to fill and Add: one a past frame added, its lists and
  // text emptied but keeping their capacity, so a drawable that submits
  // the same shapes every frame allocates nothing once warm.
  DrawMesh TakeMesh();
  DrawText TakeText();
  // Where the list stands, and back to it: the items added since go.
  struct Mark {
    size_t items = 0, quads = 0, meshes = 0, texts = 0;
  };
  Mark mark() const { return {items_.size(), quads_.size(), meshes_.size(), texts_.size()}; }
  void Rewind(const Mark& m);

  struct Item {
    enum class Kind { Quad, Mesh, Text } kind;
    int index;
    SortKey sort;
    uint64_t sequence;
  };
  // Items in draw order (stable by submission within equal keys).
  std::vector<Item> Sorted() const;
  // The same order into a list the caller keeps, so a frame's sort reuses
  // its storage.
  void SortInto(std::vector<Item>& out) const;

  const std::vector<DrawQuad>& quads() const { return quads_; }
  const std::vector<DrawMesh>& meshes() const { return meshes_; }
  const std::vector<DrawText>& texts() const { return texts_; }
  size_t size() const { return items_.size(); }

 private:
  std::vector<DrawQuad> quads_;
  std::vector<DrawMesh> meshes_;
  std::vector<DrawText> texts_;
  std::vector<Item> items_;
  uint64_t sequence_ = 0;
  // What Clear took back from the frame before, for Take*.
  std::vector<DrawMesh> spareMeshes_;
  std::vector<DrawText> spareTexts_;
};

}  // namespace eng
