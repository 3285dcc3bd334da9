/*
 * Throws volleys of pooled swords on the clock cur冷却 and turns affix ids into entries of 词条效果.
 * Each sword takes the general affixes inside 发射一把剑; the split count is added afterwards by
 * 不可继承子子弹词条, at the volley level only. 整理子弹 is a separate coroutine that moves two yin-yang swords
 * through a gathering stage and a fanning stage.
 */
#include "weapons/families2/烈火剑.h"

#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "battle/hero/Player.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/烈火剑子弹.h"
#include "weapons/families2/阴阳剑子弹.h"

void 烈火剑::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(); }, true);
}

void 烈火剑::开局2把剑() {
  // A sword that could not be made comes back as null, which 不可继承子子弹词条 ignores, so the rest of the
  // volley still goes out.
  for (int i = 0; i < 连击次数; ++i) 不可继承子子弹词条(发射一把剑());
}

烈火剑子弹* 烈火剑::发射一把剑() {
  eng::GameObject* layer = 子弹层级 ? 子弹层级->gameObject() : nullptr;
  eng::GameObject* g = ResourceHelp::Instance()->F创建或加载<eng::GameObject>(Get子弹路径(), Get子弹路径(), layer, true);
  if (!g) return nullptr;
  g->set_name(Get子弹路径());
  // The bullet component is looked up on this child, not on the created root.
  eng::GameObject* part = g->FindChild("范围/子弹");
  auto* b = part ? part->GetComponent<烈火剑子弹>() : nullptr;
  if (!b) return nullptr;
  // Not a live bullet of the weapon: its Init does not run.
  b->我的武器 = this;
  简单处理子弹词条(b);
  return b;
}

void 烈火剑::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

void 烈火剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // 400001 and 400003 feed the same entry; ids outside the list get only the base's handling.
  switch (data.Id) {
    case 400001:
    case 400003:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      break;
    case 400002:
      Common::字典添加或叠加(词条效果, 词条枚举::飞行速度, data.参数1);
      break;
    case 400004:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数1);
      break;
    case 400005:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      break;
    default:
      break;
  }
}

eng::Task<> 烈火剑::整理子弹(阴阳剑子弹* 阴剑, 阴阳剑子弹* 阳剑) {
  // The swords may go during the waits, so they are held as refs and tested again after each one.
  eng::Ref<阴阳剑子弹> a(阴剑), b(阳剑);
  if (!a || !b || !主人) co_return;
  const eng::RectTransform* layer = 子弹层级 ? 子弹层级->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  const float w = layer ? layer->rect().width / 2 : 360.f;
  const eng::Vec2 h = 主人->transform().localPosition();
  const eng::Vec2 meet = h + eng::Vec2{0, 200};
  // With the hero at (0, 0) and a layer 720 wide, the swords start at (-360, -400) and (360, -400)
  // and meet at (0, 200).
  a->transform().set_localPosition(h + eng::Vec2{-w, -400});
  b->transform().set_localPosition(h + eng::Vec2{w, -400});
  for (阴阳剑子弹* s : {a.Get(), b.Get()})
    s->transform().set_localRotation(Common::朝向目标的角度(meet, s->transform().localPosition()));
  a->Set另一把(b.Get());
  b->Set另一把(a.Get());
  const eng::Vec2 a0 = a->transform().localPosition(), b0 = b->transform().localPosition();
  auto gather = [a, b, a0, b0, meet](float t) {
    if (a) a->transform().set_localPosition(a0 + (meet - a0) * t);
    if (b) b->transform().set_localPosition(b0 + (meet - b0) * t);
  };
  eng::Task<> first = Common::异步动画by时间(1, gather);
  co_await first;
  // The pair goes on only if both swords remain; in the fan below each is handled alone.
  if (!a || !b) co_return;
  a->开始发射 = b->开始发射 = true;
  // The turning goals in world space (the swords' parent holds the layer's).
  eng::GameObject* up = a->gameObject()->parent();
  const eng::Vec2 goalA = up ? up->transform().TransformPoint(meet + eng::Vec2{50, 3000}) : meet;
  const eng::Vec2 goalB = up ? up->transform().TransformPoint(meet + eng::Vec2{-50, 3000}) : meet;
  // These live in the coroutine frame, so the references fan holds stay valid while second is
  // awaited.
  float clockA = 0, clockB = 0;
  auto fan = [a, b, goalA, goalB, &clockA, &clockB](float t) {
    const float speed = 360 * t;
    if (a) {
      a->transform().set_localPosition({50 * t, a->transform().localPosition().y});
      Common::旋转找目标换方向(goalA, a->transform(), speed, speed, -1, 0.5f, clockA);
    }
    if (b) {
      b->transform().set_localPosition({-50 * t, b->transform().localPosition().y});
      Common::旋转找目标换方向(goalB, b->transform(), speed, speed, -1, 0.5f, clockB);
    }
  };
  eng::Task<> second = Common::异步动画by时间(0.5f, fan);
  co_await second;
  if (a) a->transform().set_localRotation(0);
  if (b) b->transform().set_localRotation(0);
}
