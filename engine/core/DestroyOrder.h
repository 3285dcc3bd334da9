#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class GameObject;

// The objects of a subtree being destroyed, in the order the destroy's
// passes reach them (self, then the children depth-first). A world's
// objects lie scattered over far more memory than the caches hold, and each
// pass follows pointers from object to list to component: stepping through
// this list, a pass can ask the memory for objects many steps ahead, so
// their loads overlap instead of waiting one after another. Hints only:
// an object a callback adds is simply not in it, and once any destroy ran
// inside (its objects may be gone) the entries ahead are no longer read.
// Orders nest with the destroys; main thread only.
class DestroyOrder {
 public:
  DestroyOrder();
  ~DestroyOrder();
  DestroyOrder(const DestroyOrder&) = delete;
  DestroyOrder& operator=(const DestroyOrder&) = delete;

  // The innermost order open, or null.
  static DestroyOrder* Innermost() { return innermost_; }
  // A destroy is about to free objects or components: the entries of the
  // orders open may point at freed memory from now on.
  static void NoteDestroy() { ++destroys_; }

  void Add(GameObject* g) { list_->push_back(g); }
  // The next pass starts from the first object.
  void Rewind() { at_ = 0; }
  // The pass reached g: the objects after it (none when g is not the one
  // expected next, such as an object a callback added).
  std::span<GameObject* const> Ahead(const GameObject* g) {
    const std::vector<GameObject*>& l = *list_;
    if (at_ >= l.size() || l[at_] != g) return {};
    ++at_;
    return {l.data() + at_, l.size() - at_};
  }
  // Whether the entries may still be read (only asked for when not).
  bool Readable() const { return destroys_ == destroys_seen_; }

 private:
  static inline DestroyOrder* innermost_ = nullptr;
  static inline uint64_t destroys_ = 0;
  DestroyOrder* outer_;
  std::vector<GameObject*>* list_;
  size_t at_ = 0;
  uint64_t destroys_seen_;
};

}  // namespace eng
