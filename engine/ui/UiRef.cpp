/*
 * Finds objects relative to another one, either by names or by a route of parent steps and sibling
 * indices. RouteBetween records a route in one tree and FollowRoute replays it in a copy with the
 * same structure.
 */
#include "engine/ui/UiRef.h"

#include <algorithm>

namespace eng::ui_detail {

GameObject* ResolveNamePath(GameObject* from, std::string_view path) {
  GameObject* cur = from;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view part = path.substr(start, slash - start);
    start = slash + 1;
    // Empty parts are skipped like ".", so "a//b" equals "a/b" here.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent();
      continue;
    }
    GameObject* next = nullptr;
    // Takes the first living child with exactly this name; a "(Clone)" suffix is not overlooked.
    for (auto& c : cur->children())
      if (c->alive() && c->name() == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return cur;
}

namespace {
std::vector<const GameObject*> Chain(const GameObject* g) {
  std::vector<const GameObject*> out;
  for (; g; g = g->parent()) out.push_back(g);
  std::reverse(out.begin(), out.end());
  return out;
}
}  // namespace

bool RouteBetween(const GameObject* from, const GameObject* to, int& up, std::vector<int>& down) {
  auto a = Chain(from), b = Chain(to);
  // Null on either side or different roots leave no route.
  if (a.empty() || b.empty() || a.front() != b.front()) return false;
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  // From Slider/Handle to Slider/Area/Fill the chains share only Slider, so up is 1 and down holds
  // the indices of Area and Fill.
  up = static_cast<int>(a.size() - common);
  down.clear();
  for (size_t i = common; i < b.size(); ++i) down.push_back(b[i]->GetSiblingIndex());
  return true;
}

GameObject* FollowRoute(GameObject* from, int up, const std::vector<int>& down) {
  GameObject* cur = from;
  for (int i = 0; i < up && cur; ++i) cur = cur->parent();
  for (int idx : down) {
    if (!cur) return nullptr;
    cur = cur->GetChild(idx);
  }
  return cur;
}

}  // namespace eng::ui_detail
