#include "battle/buff/阴阳剑buff.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"

void 阴阳剑buff::设特效(bool show) {
  if (!车) return;
  const size_t n = 车->All小怪.size();
  if (n < 2) return;
  // The yin side takes the back half, the yang side the front half.
  const size_t from = 阴剑 ? n / 2 : 0;
  const size_t to = 阴剑 ? n : n / 2;
  for (size_t k = from; k < to; ++k) 车->All小怪[k]->设阴阳特效(阴剑, show);
}

void 阴阳剑buff::处理特效() { 设特效(true); }

void 阴阳剑buff::解除特效() { 设特效(false); }
