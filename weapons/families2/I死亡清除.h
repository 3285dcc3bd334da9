#pragma once

#include <vector>

#include "engine/core/Ref.h"

class 子弹;

// A companion's weapon that attached bullets to its companion: when the
// companion dies, its recycle asks the weapon to destroy them.
class I死亡清除 {
 public:
  virtual ~I死亡清除() = default;
  virtual const std::vector<eng::Ref<子弹>>& 贴身子弹s() const = 0;
  // Destroys every listed bullet, in list order, and empties the list.
  virtual void 死亡清除子弹() = 0;

 protected:
  static void 清除(std::vector<eng::Ref<子弹>>& list);
};
