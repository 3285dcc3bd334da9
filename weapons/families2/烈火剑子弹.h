#pragma once

#include "battle/weapon/子弹.h"

// The blazing sword's bullet: the base bullet with a vertical band.
class 烈火剑子弹 : public 子弹 {
  ENG_COMPONENT(烈火剑子弹)

 public:
  烈火剑子弹() = default;
  烈火剑子弹(const 烈火剑子弹& o) : 子弹(o), 最小y(o.最小y), 最大y(o.最大y) {}

  float 最小y = 0;  // editor
  float 最大y = 0;  // editor
};

ENG_FIELDS_DERIVED(烈火剑子弹, 子弹, 最小y, 最大y)
