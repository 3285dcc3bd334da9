/*
 * Looses a timed volley of arrows whenever the cooldown fires. The volley is logged up front with
 * the requested count, then a coroutine creates, places and aims one arrow at a time.
 */
#include "weapons/families2/追踪.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/追踪子弹.h"

namespace {
const 武器工厂::注册器 k注册(10000, [] { return std::make_unique<追踪>(); });

eng::Task<> 连发(追踪* self, int count) {
  for (int i = 0; i < count; ++i) {
    // Checked before each arrow, because the battle may end or the weapon be switched off during
    // the half-second wait.
    if (!战场管理::GetInstance() || !self->武器状态) co_return;
    if (追踪子弹* a = self->发射一把剑()) self->不可继承子子弹词条(a);
    co_await eng::WaitSeconds(0.5f);
  }
}
}  // namespace

void 追踪::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(数量).Forget(); }, true);
}

eng::Task<> 追踪::开局2把剑(int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", count}});
  eng::Task<> t = 连发(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

追踪子弹* 追踪::发射一把剑() {
  auto* a = static_cast<追踪子弹*>(创建并初始化子弹(Get子弹路径(), false, 子弹类型::Of<追踪子弹>()));
  if (!a || a->已经销毁) return nullptr;
  if (主人) a->transform().set_position(主人->transform().position());
  // Must follow the placement: the angle is computed from the arrow's own position.
  a->再次改坐标();
  return a;
}

子弹* 追踪::创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) {
  if (!爷爷武器) return Base武器::创建并初始化子弹(path, 显示等待, 类型);
  M1::CompLayer* layer = 子弹层级.Get();
  子弹* b = layer && 类型.创建或加载 ? 类型.创建或加载(path, layer->gameObject(), 显示等待) : nullptr;
  if (!b) return nullptr;
  b->我的武器 = this;
  b->gameObject()->set_name(path);
  // Needed on this path because the base creation, which is bypassed here, does not get to set the
  // arrow up.
  爷爷武器->简单处理子弹词条(b);
  return b;
}

void 追踪::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}
