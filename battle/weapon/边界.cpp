/*
 * Reacts when a bullet enters an arena edge: filters by layer, finds the bullet component, checks
 * the side mask, then lets the bullet's own rule pick the outcome. A mirror bounce reads the
 * bullet's up vector, reflects it at this side's normal and writes the result back as a rotation.
 * The battle manager is looked up at the first bullet contact and kept in gl.
 */
#include "battle/weapon/边界.h"

#include <cmath>

#include "battle/weapon/碰撞层.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

ENG_REGISTER_COMPONENT(边界)

边界::边界(const 边界& o) : eng::Component(o), Type(o.Type), 对面(场景引用<边界>::ForCopy(o.对面, o)) {}

bool 边界::子弹层(const eng::GameObject* g) {
  return g && (g->layer() == 碰撞层::主角子弹 || g->layer() == 碰撞层::敌人子弹);
}

子弹* 边界::找子弹(eng::Collider2D* other) {
  eng::GameObject* g = other ? other->gameObject() : nullptr;
  if (!g) return nullptr;
  auto it = 缓存子弹.find(g);
  if (it != 缓存子弹.end()) return it->second;
  子弹* b = g->GetComponent<子弹>();
  if (b) 缓存子弹.emplace(g, b);
  return b;
}

void 边界::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !子弹层(other->gameObject())) return;
  if (!gl) gl = 战场管理::GetInstance();
  子弹* b = 找子弹(other);
  if (!b || b->已经销毁) return;
  if ((Type & b->反应边界类型) != Type) return;
  switch (b->触发边界) {
    case ::触发边界::销毁:
      // On the ring battlefield only the bullets that ask for it end here.
      if (gl && gl->Type == 战场类型::环形 && !b->环形边界销毁()) return;
      b->销毁();
      return;
    case ::触发边界::反弹:
      // When 修改反弹 returns false the bullet keeps its heading and is not destroyed here.
      if (b->修改反弹()) 处理子弹反弹(b);
      return;
    case ::触发边界::原路返回:
      if (b->修改反弹()) b->transform().set_localRotation(b->transform().localRotation() + 180);
      return;
    case ::触发边界::特殊逻辑:
      if (b->特殊反弹处理(this)) b->销毁();
      return;
    default:
      return;
  }
}

void 边界::处理子弹反弹(子弹* b) {
  if (!b) return;
  const eng::Vec2 d = b->transform().up();
  const eng::Vec2 r = CalculateReflection(d, Type);
  const eng::Vec2 p = b->transform().position();
  const float angle = Common::朝向目标的角度(p + r, p);
  b->transform().set_localRotation(angle);
}

eng::Vec2 边界::CalculateReflection(eng::Vec2 direction, 边界类型 side) {
  eng::Vec2 n{0, 0};
  switch (side) {
    case 边界类型::上:
      n = {0, -1};
      break;
    case 边界类型::下:
      n = {0, 1};
      break;
    case 边界类型::左:
      n = {1, 0};
      break;
    case 边界类型::右:
      n = {-1, 0};
      break;
    default:
      break;
  }
  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  const eng::Vec2 d = len > 0.00001f ? direction * (1.f / len) : eng::Vec2{0, 0};
  const float dot = d.x * n.x + d.y * n.y;
  // The normals point into the arena. At the right side n = (-1, 0), so a heading of (0.6, 0.8)
  // gives dot = -0.6 and comes out as (-0.6, 0.8).
  return d + n * (-2 * dot);
}
