/*
 * Keeps one entry per component name, settling duplicates by their replaces flags and recording
 * the unresolved ones.
 */
#include "engine/core/ComponentRegistry.h"

#include <cstdio>

namespace eng {

ComponentRegistry& ComponentRegistry::Global() {
  // Built on the first call, so registrars in any source file can use it during static
  // initialisation.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(Entry e) {
  auto it = entries_.find(e.name);
  if (it == entries_.end()) {
    std::string key = e.name;
    entries_.emplace(std::move(key), std::move(e));
    return;
  }
  if (e.replaces != it->second.replaces) {
    // A plain entry arriving after a replacing one is dropped without a report.
    if (e.replaces) it->second = std::move(e);
    return;
  }
  // Static initialisation: the log may not exist yet.
  std::fprintf(stderr, "组件重名: %s\n", e.name.c_str());
  clashes_.push_back(e.name);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace eng
