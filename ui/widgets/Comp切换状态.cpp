/*
 * Forwards a key to the elements of each state with the given name; copying rebuilds every element
 * through ForCopy, and an unknown name changes nothing.
 */
#include "ui/widgets/Comp切换状态.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(Comp切换状态)

Comp切换状态::Comp切换状态(const Comp切换状态& o) : eng::Component(o) {
  for (const auto& s : o.All状态) {
    组合类<std::string, std::vector<Comp状态组件详情>> copy;
    copy.t1 = s.t1;
    for (const auto& e : s.t2) copy.t2.push_back(e.ForCopy(o));
    All状态.push_back(std::move(copy));
  }
}

void Comp切换状态::SetUp(const std::string& str, const std::string& key) {
  for (auto& s : All状态)
    if (s.t1 == str)
      for (auto& e : s.t2) e.SetUp(key, this);
}
