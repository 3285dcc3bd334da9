/*
 * Raises the head's 禁止狂暴 flag on joining and lowers it on ending; other holders are left
 * untouched.
 */
#include "battle/buff/Buff减狂暴.h"

#include "battle/dragon/龙头.h"

void Buff减狂暴::SetUp(float 减速幅度, std::optional<float> t) {
  幅度 = 减速幅度;
  时间 = t;
  if (t) 持续几秒 = *t;
}

void Buff减狂暴::处理特效() {
  if (龙) 龙->禁止狂暴 = true;
}

void Buff减狂暴::回收buff(bool 并移除) {
  if (!激活) return;
  龙头* head = 龙;
  BaseBuff::回收buff(并移除);
  if (head) head->禁止狂暴 = false;
}
