#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UiSystem.h"

namespace eng {

class DrawList;
class Graphic;

// An element that draws the pictures of its own small subtree. The
// interface pass visits the host itself as any element, then, instead of
// walking the host's children, lets the host hand their state out
// (WalkSubtree) and, at its turn in the draw order, add their items
// (EmitSubtree). Thousands of look-alike elements of a fixed shape (a
// dragon's segments, each with its hit area, body and glow) are so laid out
// and collected without the pass's general walk over each of their objects.
//
// The orders the host gives must be the ones the walk would have given (one
// per active object of the subtree, in tree order), so the items sort
// exactly as before; a host whose subtree is not in its known shape returns
// false from WalkSubtree and the pass walks it as ever.
class UiDrawHost : public Component {
 public:
  UiDrawHost() = default;
  UiDrawHost(const UiDrawHost& o) : Component(o) {}

  // With the host's state (its own order in st.sort.order), gives every
  // picture of the subtree its state for this pass and advances order past
  // every active object below the host. False: not in its known shape now
  // (nothing given, order untouched); the pass walks the children itself.
  virtual bool WalkSubtree(const GraphicState& st, int& order, uint64_t pass) = 0;
  // Adds the items of the pictures WalkSubtree gave a state, in tree order.
  virtual void EmitSubtree(DrawList& out) = 0;

 protected:
  // What the pass does for one picture: its state, and its items when its
  // turn comes (for a picture under no mask graphic of its own).
  static void GiveState(Graphic& g, const GraphicState& st, uint64_t pass);
  static void Emit(Graphic& g, DrawList& out);
  // Whether the pass would treat the object as a plain element: none of its
  // components a picture, canvas, canvas group, mask or host.
  static bool PlainObject(const GameObject& g);
  // Whether the object holds exactly its rectangle and this picture.
  static bool OnlyPicture(const GameObject& g, const Graphic& picture);
};

}  // namespace eng
