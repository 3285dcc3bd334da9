/*
 * Gives the hero a timed invulnerability with a pooled visual, can extend it while it runs, and on
 * recycling returns the visual and then tells the battlefield.
 */
#include "battle/buff/无敌buff.h"

#include "battle/buff/Buff特效.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"

void 无敌buff::SetUp(float t, const eng::GameObject* 动画) {
  无敌时间 = t;
  持续几秒 = t;
  加载中毒特效(动画, buff名 + "特效");
}

void 无敌buff::智能补充时间(float t) {
  if (!激活 || 持续几秒 <= 0) return;
  if (持续几秒 - cur计时 >= t) return;
  // The life counts from the start, not from now: with 4 s of 5 elapsed and t = 3, it becomes 7.
  持续几秒 = cur计时 + t;
}

void 无敌buff::加载中毒特效(const eng::GameObject* 模型, const std::string& name) {
  特效名字 = name;
  ResourceHelp* pool = ResourceHelp::Instance();
  copy动画 = pool && 模型 ? pool->F创建<eng::GameObject>(name, 模型, nullptr, false) : nullptr;
}

void 无敌buff::处理特效() {
  // Without a pool or a template there is no visual, and only the display is skipped.
  if (!主角 || !copy动画) return;
  copy动画->SetParent(主角->gameObject(), false);
  copy动画->SetActive(true);
}

void 无敌buff::回收buff(bool 并移除) {
  if (!激活) return;
  BaseBuff::回收buff(并移除);
  if (copy动画) Buff特效::还(特效名字, copy动画.Get(), true);
  copy动画 = nullptr;
  if (战场管理* b = 战场管理::GetInstance()) b->无敌结束();
}
