/*
 * Swaps the list out before destroying, so anything 销毁 does to the original list cannot disturb
 * the loop.
 */
#include "weapons/families2/I死亡清除.h"

#include "battle/weapon/子弹.h"

void I死亡清除::清除(std::vector<eng::Ref<子弹>>& list) {
  std::vector<eng::Ref<子弹>> copy;
  copy.swap(list);
  for (auto& r : copy)
    if (子弹* b = r.Get(); b && !b->已经销毁) b->销毁();
}
