#include "weapons/families1/无双剑气.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(无双剑气)

无双剑气::无双剑气(const 无双剑气& o) : 子弹(o), Icon(o.Icon), 时间停止(o.时间停止), 配置射程(o.配置射程) {}

void 无双剑气::Init() {
  子弹::Init();
  cur时间停止 = 0;
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) {
    sk->ClearState();
    sk->timeScale = 1;
    if (eng::AnimationState* st = sk->AnimationState()) {
      st->SetAnimation(0, "animation", false);
      sk->Update(0);
    }
  }
  Set进度(0);
  开始发射 = false;
  穿透 = 9999;
  累计射程 = 0;
}

void 无双剑气::子弹运行() {
  Common::冷却触发事件(
      时间停止, cur时间停止,
      [this] {
        if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) sk->timeScale = 0;
      },
      true);
  子弹::子弹运行();
  if (!已经销毁 && 累计射程 > 剑气攻击射程) 销毁();
}

void 无双剑气::Set射程(float 剑气射程百分比) { 剑气攻击射程 = 基础射程() * 剑气射程百分比; }

void 无双剑气::Set进度(float i) {
  if (eng::Image* img = Icon.Get(this)) img->set_fillAmount(i);
}

void 无双剑气::Set方向(bool 从左往右) {
  const float s = transform().localScale().x;
  const float a = s < 0 ? -s : s;
  transform().set_localScale(从左往右 ? eng::Vec2{a, a} : eng::Vec2{-a, a});
}
