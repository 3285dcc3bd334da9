#pragma once

#include <string>
#include <vector>

#include "core/persisted_record/组合类.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp状态组件详情.h"

// Named states over a set of texts, images and objects: SetUp(state, key)
// has every element of every state of that name take its look for the key.
class Comp切换状态 : public eng::Component {
  ENG_COMPONENT(Comp切换状态)

 public:
  Comp切换状态() = default;
  Comp切换状态(const Comp切换状态& o);

  std::vector<组合类<std::string, std::vector<Comp状态组件详情>>> All状态;

  void SetUp(const std::string& str, const std::string& key);
};

ENG_FIELDS(Comp切换状态, All状态)
