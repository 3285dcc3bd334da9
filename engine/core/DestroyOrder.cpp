#include "engine/core/DestroyOrder.h"

#include <memory>

namespace eng {

namespace {

// One list per nesting depth, kept with its capacity: the frames destroy
// objects by the thousand, and a list per destroy would cost an allocation
// each.
std::vector<std::unique_ptr<std::vector<GameObject*>>>& Lists() {
  static auto* lists = new std::vector<std::unique_ptr<std::vector<GameObject*>>>;
  return *lists;
}
size_t g_depth = 0;

}  // namespace

DestroyOrder::DestroyOrder() : outer_(innermost_), destroys_seen_(destroys_) {
  auto& lists = Lists();
  if (g_depth == lists.size()) lists.push_back(std::make_unique<std::vector<GameObject*>>());
  list_ = lists[g_depth++].get();
  list_->clear();
  innermost_ = this;
}

DestroyOrder::~DestroyOrder() {
  list_->clear();
  --g_depth;
  innermost_ = outer_;
}

}  // namespace eng
