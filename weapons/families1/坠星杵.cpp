/*
 * Launches four kinds of star and spawns the columns and fireballs they leave. 发射子弹 counts the
 * living stars by kind and advances the cooldown of each enabled kind that has none; the normal
 * kind fires a volley through 齐射, the others a single star. All four go through 发射一把剑, which picks
 * the spot, scales the damage and starts the fall. Stars call back into 蓝星减冷却, 产生火柱子弹 and 发射火球子弹
 * when they hit.
 */
#include "weapons/families1/坠星杵.h"

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/坠星杵子弹.h"
#include "weapons/families1/坠星火柱.h"
#include "weapons/families1/坠星火球.h"

namespace {
const 武器工厂::注册器 k注册(33000, [] { return std::make_unique<坠星杵>(); });
}  // namespace

void 坠星杵::发射子弹() {
  Base武器::发射子弹();
  int alive[4] = {0, 0, 0, 0};
  for (const auto& r : 基类流落在外)
    if (auto* s = dynamic_cast<坠星杵子弹*>(r.Get()); s && !s->已经销毁) ++alive[static_cast<int>(s->type)];
  // 发射完毕 covers the gaps inside a volley, when the stars so far may be gone but more are due.
  if (alive[0] == 0 && 发射完毕)
    Common::冷却触发事件(坠星冷却(), cur冷却, [this] {
      发射子弹触发逻辑();
      开局2把剑(一次发射数量()).Forget();
    }, true);
  if (alive[1] == 0 && 发射蓝星) Common::冷却触发事件(冷却(), cur蓝色冷却, [this] { 发射蓝星子弹(); }, true);
  if (alive[2] == 0 && 发射紫星) Common::冷却触发事件(冷却(), cur紫星冷却, [this] { 发射紫星子弹(); }, true);
  if (alive[3] == 0 && 发射黑星) Common::冷却触发事件(冷却(), cur黑星冷却, [this] { 发射黑星子弹(); }, true);
  if (启动蓝星减冷却)
    Common::冷却触发事件(蓝星减冷却时间, cur蓝星减冷却时间, [this] { 启动蓝星减冷却 = false; }, true);
}

eng::Task<> 坠星杵::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 坠星杵::齐射(坠星杵* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  self->发射完毕 = false;
  for (int i = 0; i < count; ++i) {
    坠星杵子弹* s = self->发射一把剑(self->Get子弹路径(), 坠星类型::普通, 1);
    // No wait after the last star, so 发射完毕 turns true as soon as it is launched.
    if (i + 1 == count) break;
    eng::Task<> w = Common::异步等待(s ? s->发射间隔 : 0.3f);
    co_await w;
    // An expired alive means the weapon is gone and self must not be touched; a weapon merely
    // disarmed still gets 发射完毕 set below.
    if (alive.expired()) co_return;
    if (!self->武器状态) break;
  }
  self->发射完毕 = true;
}

坠星杵子弹* 坠星杵::发射一把剑(const std::string& path1, 坠星类型 type, float 攻击加成) {
  auto* s = 创建并初始化子弹<坠星杵子弹>(path1, false);
  if (!s || s->已经销毁) return s;
  const eng::RectTransform* layer = 子弹层级 ? 子弹层级->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  eng::Vec2 at;
  小怪列车* seg = nullptr;
  // Only segments whose image lies within the bullet layer qualify; without one the star falls at
  // a random point of the layer.
  if (战场管理* field = 战场管理::GetInstance(); field && layer)
    seg = field->找目标([layer](小怪列车* m) {
      const eng::Image* look = m ? m->动画形象.Get(m) : nullptr;
      return look && look->rectTransform() && Common::是否在Image范围内(*look->rectTransform(), *layer);
    });
  if (seg) {
    at = seg->transform().position();
  } else {
    at = Common::获得范围内的随机坐标(layer);
  }
  s->攻击 = static_cast<int>(static_cast<float>(s->攻击) * 攻击加成);
  // Must come before 开始坠落, which plays the animation name chosen here.
  s->设置坠星类型(type);
  s->开始坠落(at);
  s->transform().set_localRotation(0);
  return s;
}

坠星杵子弹* 坠星杵::发射蓝星子弹() { return 发射一把剑("武器/坠星杵/蓝星", 坠星类型::蓝星, 蓝星伤害); }

坠星杵子弹* 坠星杵::发射紫星子弹() {
  坠星杵子弹* s = 发射一把剑("武器/坠星杵/紫星", 坠星类型::紫星, 紫星伤害);
  if (s) s->暴击 = 1;
  return s;
}

坠星杵子弹* 坠星杵::发射黑星子弹() { return 发射一把剑("武器/坠星杵/黑星", 坠星类型::黑星, 黑星伤害); }

void 坠星杵::蓝星减冷却() {
  // A hit during a running reduction neither rolls again nor extends it.
  if (启动蓝星减冷却) return;
  const float r = eng::Context::Current().random().Range(0.f, 1.f);
  if (r <= 蓝星减冷却概率) 启动蓝星减冷却 = true;
}

坠星火柱* 坠星杵::产生火柱子弹() {
  auto* c = 创建并初始化子弹<坠星火柱>("武器/坠星杵/火柱", false);
  if (!c) return nullptr;
  c->攻击 = static_cast<int>(static_cast<float>(c->攻击) * 火柱伤害);
  c->transform().set_rotation(0);
  return c;
}

坠星火球* 坠星杵::发射火球子弹() {
  auto* b = 创建并初始化子弹<坠星火球>("武器/坠星杵/坠星火球", false);
  if (!b) return nullptr;
  b->呆多久 = 火球存在时间;
  b->攻击 = static_cast<int>(static_cast<float>(b->攻击) * 火球伤害);
  return b;
}

void 坠星杵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Scaled by 100, so 150 becomes 1.5; affix 3300003 adds the raw values instead.
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 3300000:
      // Sets only the blue star's damage; 3300004 is what launches it.
      蓝星伤害 = p1;
      break;
    case 3300003:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数2);
      break;
    case 3300004:
      发射蓝星 = true;
      蓝星减冷却幅度 = p1;
      蓝星减冷却时间 = p2;
      蓝星减冷却概率 = p3;
      break;
    case 3300005:
      发射紫星 = true;
      紫星伤害 = p1;
      break;
    case 3300006:
      发射黑星 = true;
      黑星伤害 = p1;
      黑星灼烧伤害 = p2;
      黑星灼烧间隔 = p3;
      break;
    case 3300007:
      产生火柱 = true;
      火柱伤害 = p1;
      产生火柱时间 = p2;
      break;
    case 3300008:
      产生火球 = true;
      火球伤害 = p1;
      火球存在时间 = p2;
      break;
    default:
      break;
  }
}
