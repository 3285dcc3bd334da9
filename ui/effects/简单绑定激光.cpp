/*
 * Copies the positions of two objects into the first two points of a line renderer on each update
 * while 激活 is set.
 */
#include "ui/effects/简单绑定激光.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(简单绑定激光)

简单绑定激光::简单绑定激光(const 简单绑定激光& o)
    : eng::Component(o),
      tran1(场景引用<eng::GameObject>::ForCopy(o.tran1, o)),
      tran2(场景引用<eng::GameObject>::ForCopy(o.tran2, o)),
      激光(场景引用<eng::LineRenderer>::ForCopy(o.激光, o)),
      激活(o.激活) {}

void 简单绑定激光::激活激光(bool b) {
  激活 = b;
  // Without this, the old line could show between a later switch-on and the next update.
  if (!b) 归0();
  if (eng::LineRenderer* l = 激光.Get(this)) l->set_enabled(b);
}

void 简单绑定激光::归0() {
  eng::LineRenderer* l = 激光.Get(this);
  if (!l) return;
  if (l->positionCount() < 2) l->set_positionCount(2);
  l->SetPosition(0, {0, 0});
  l->SetPosition(1, {0, 0});
}

void 简单绑定激光::绑定激光() {
  eng::LineRenderer* l = 激光.Get(this);
  eng::GameObject* a = tran1.Get(this);
  eng::GameObject* b = tran2.Get(this);
  // With an end missing, the points keep their last places.
  if (!l || !a || !b) return;
  // A line with more points keeps the extra ones.
  if (l->positionCount() < 2) l->set_positionCount(2);
  l->SetPosition(0, a->transform().position());
  l->SetPosition(1, b->transform().position());
}

void 简单绑定激光::Update() {
  if (激活) 绑定激光();
}
