/*
 * Finds a game object by a path of names and reads back what it shows on screen, such as its text,
 * alpha, rectangle and whether a press reaches it. Find splits the path, then walks the loaded
 * scenes depth first until an object's own name and those of its ancestors fit. The readers take
 * that object, or null, which they answer with a default value. No result is cached, so a lookup
 * can cost a walk of the whole tree.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// Only one suffix is accepted: "Ok(Clone)" answers to "Ok", but "Ok(Clone)(Clone)" and "Ok (1)" do
// not.
bool NameIs(std::string_view n, std::string_view part) {
  if (n == part) return true;
  static constexpr std::string_view kClone = "(Clone)";
  return n.size() == part.size() + kClone.size() && n.compare(0, part.size(), part) == 0 &&
         n.compare(part.size(), kClone.size(), kClone) == 0;
}

bool NameMatches(const GameObject* g, std::string_view part) {
  std::string_view n = g->name();
  if (NameIs(n, part)) return true;
  // An object named after its template path ("Window/主界面", as the pool
  // names windows) answers to the path's last name too.
  const size_t slash = n.rfind('/');
  return slash != std::string_view::npos && NameIs(n.substr(slash + 1), part);
}

// Compares names from the last part upwards, climbing one parent per part. After "Window/Ok" has
// matched, cur is the parent of Window, so it is null just when Window is a root; that is the test
// fromRoot needs.
bool TailMatches(const GameObject* g, const std::vector<std::string_view>& parts, bool fromRoot) {
  const GameObject* cur = g;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || !NameMatches(cur, parts[i])) return false;
    cur = cur->parent();
  }
  return !fromRoot || cur == nullptr;
}

// The first match in depth-first order wins, so a parent comes before its children and an earlier
// sibling's subtree before a later sibling. A dead object hides its whole subtree.
GameObject* Search(GameObject* g, const std::vector<std::string_view>& parts, bool fromRoot) {
  if (!g->alive()) return nullptr;
  if (NameMatches(g, parts.back()) && TailMatches(g, parts, fromRoot)) return g;
  for (size_t i = 0; i < g->children().size(); ++i)
    if (GameObject* f = Search(g->children()[i].get(), parts, fromRoot)) return f;
  return nullptr;
}

// "a//b": the groups a path splits into at each "//", the last one first
// matched at the object, each earlier one at some ancestor above the
// object the later group started from.
bool GroupsMatch(const GameObject* g, const std::vector<std::vector<std::string_view>>& groups, size_t k,
                 bool fromRoot) {
  const auto& parts = groups[k];
  // Only the first group is held to a root; later groups are by definition somewhere below it.
  if (!TailMatches(g, parts, fromRoot && k == 0)) return false;
  if (k == 0) return true;
  // TailMatches has just climbed these parents, so none of them is null. A group of two parts
  // matched at g has its top at g's parent, and the earlier group must end above that.
  const GameObject* top = g;
  for (size_t i = 1; i < parts.size(); ++i) top = top->parent();
  // Every ancestor is tried, because the nearest one with the right name may fail higher up. For
  // "X/A//B" in the tree X/A/A/B, the inner A has no X as its parent, but the outer A does.
  for (const GameObject* a = top->parent(); a; a = a->parent())
    if (GroupsMatch(a, groups, k - 1, fromRoot)) return true;
  return false;
}

GameObject* SearchGroups(GameObject* g, const std::vector<std::vector<std::string_view>>& groups, bool fromRoot) {
  if (!g->alive()) return nullptr;
  if (GroupsMatch(g, groups, groups.size() - 1, fromRoot)) return g;
  for (size_t i = 0; i < g->children().size(); ++i)
    if (GameObject* f = SearchGroups(g->children()[i].get(), groups, fromRoot)) return f;
  return nullptr;
}

}  // namespace

GameObject* UiQuery::Find(std::string_view path) {
  // A path that begins with "//" may start at any depth, so its first slash does not ask for a
  // root.
  bool fromRoot = !path.empty() && path.front() == '/' && path.substr(0, 2) != "//";
  if (path.find("//") != std::string_view::npos) {
    std::vector<std::vector<std::string_view>> groups;
    size_t start = 0;
    // With "/Canvas//Ok" the first "//" is at 7, giving the group Canvas; start becomes 9 and the
    // rest gives Ok. The end then counts as a separator at 11, start becomes 13 and the loop
    // stops.
    while (start <= path.size()) {
      size_t at = path.find("//", start);
      if (at == std::string_view::npos) at = path.size();
      auto parts = GameObject::SplitPath(path.substr(start, at - start));
      if (!parts.empty()) groups.push_back(std::move(parts));
      start = at + 2;
    }
    if (groups.empty()) return nullptr;
    for (Scene* s : Context::Current().scenes().loadedScenes())
      for (auto& r : s->roots())
        if (GameObject* g = SearchGroups(r.get(), groups, fromRoot)) return g;
    return nullptr;
  }
  auto parts = GameObject::SplitPath(path);
  if (parts.empty()) return nullptr;
  for (Scene* s : Context::Current().scenes().loadedScenes())
    for (auto& r : s->roots())
      if (GameObject* g = Search(r.get(), parts, fromRoot)) return g;
  return nullptr;
}

// Climbs to the root, then joins the names in reverse. The result has no leading "/", and names go
// in unchanged, so a "(Clone)" suffix stays.
std::string UiQuery::PathOf(const GameObject* g) {
  std::vector<const GameObject*> chain;
  for (; g; g = g->parent()) chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name();
  }
  return out;
}

bool UiQuery::IsActive(const GameObject* g) { return g && g->activeInHierarchy(); }

std::string UiQuery::TextOf(const GameObject* g) {
  if (!g) return {};
  // The object's own Text decides even when its string is empty; the children are not asked then.
  if (auto* t = g->GetComponent<Text>()) return t->text();
  if (auto* t = g->GetComponentInChildren<Text>()) return t->text();
  return {};
}

std::string UiQuery::SpriteKeyOf(const GameObject* g) {
  auto* img = g ? g->GetComponent<Image>() : nullptr;
  return img ? img->spriteKey() : std::string();
}

float UiQuery::AlphaOf(const GameObject* g) {
  if (!g) return 0.f;
  if (auto* gr = g->GetComponent<Graphic>()) return gr->effectiveAlpha();
  return CanvasGroup::AlphaAt(g);
}

// Null reads as unscaled, while AlphaOf reads null as fully transparent.
Vec2 UiQuery::ScaleOf(const GameObject* g) { return g ? g->transform().localScale() : Vec2{1, 1}; }

Rect UiQuery::ScreenRectOf(const GameObject* g) {
  auto* rt = g ? g->GetComponent<RectTransform>() : nullptr;
  if (!rt) return {};
  Canvas* c = Canvas::Of(g);
  Canvas* root = c ? c->rootCanvas() : nullptr;
  auto corners = rt->GetWorldCorners();
  // The starting bounds are inverted so that the first corner replaces both. For a rotated
  // rectangle the result is the upright box around its four projected corners, larger than the
  // rectangle itself.
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (Vec2 p : corners) {
    Vec2 s = root ? root->WorldToScreenPoint(p) : p;
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return Rect::MinMax(mn, mx);
}

Vec2 UiQuery::ScreenCenterOf(const GameObject* g) {
  auto* rt = g ? g->GetComponent<RectTransform>() : nullptr;
  if (!rt) return {};
  Canvas* c = Canvas::Of(g);
  Canvas* root = c ? c->rootCanvas() : nullptr;
  // This comes before rect() and TransformPoint, so that both read the placement it leaves behind.
  rt->SyncUpward();
  Vec2 world = g->transform().TransformPoint(rt->rect().center());
  return root ? root->WorldToScreenPoint(world) : world;
}

// Tests a single point, so an element covered only away from its centre still counts as reachable.
// A hit on a child counts, as with a label on a button, but a hit on a parent does not.
bool UiQuery::IsReachable(const GameObject* g) {
  if (!IsActive(g)) return false;
  RaycastResult hit = EventSystem::Get().Raycast(ScreenCenterOf(g));
  GameObject* h = hit.gameObject.Get();
  return h && (h == g || h->IsChildOf(g));
}

}  // namespace eng
