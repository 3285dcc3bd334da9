#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/LineRenderer.h"

// The line between two ends of a laser-like bullet: while active, its two
// points follow the ends every frame; switched off it collapses to the
// origin and hides.
class 简单绑定激光 : public eng::Component {
  ENG_COMPONENT(简单绑定激光)

 public:
  简单绑定激光() = default;
  简单绑定激光(const 简单绑定激光& o);

  场景引用<eng::GameObject> tran1;
  场景引用<eng::GameObject> tran2;
  场景引用<eng::LineRenderer> 激光;
  bool 激活 = false;

  void 激活激光(bool b);
  void 归0();
  void 绑定激光();

 protected:
  void Update() override;
};

ENG_FIELDS(简单绑定激光, tran1, tran2, 激光, 激活)
