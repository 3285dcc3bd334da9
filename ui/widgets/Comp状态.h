#pragma once

#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// Shows exactly one object of a list by its index (none for an index
// outside the list).
class Comp状态 : public eng::Component {
  ENG_COMPONENT(Comp状态)

 public:
  Comp状态() = default;
  Comp状态(const Comp状态& o);

  std::vector<场景引用<eng::GameObject>> ListGameObj;

  int State() const { return state; }
  void State(int value);

 protected:
  int state = 0;
};

ENG_FIELDS(Comp状态, ListGameObj)
