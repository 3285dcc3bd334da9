/*
 * Prepares three hidden straight bullets, then shows and aims them together when the firing call
 * comes. 发射龙子弹 must run first: it fills 子弹s and takes 延迟 and 角度偏移 from the first bullet it gets.
 * 龙子弹开始发射 wakes the survivors, empties the list and hands over to 计算交点, which finds the live
 * bullets again through 基类流落在外.
 */
#include "battle/enemy/龙散射.h"

#include "battle/enemy/龙直线子弹.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void 龙散射::发射龙子弹() {
  子弹s.clear();
  战场管理* field = 战场管理::GetInstance();
  const bool ring = field && field->Type == 战场类型::环形;
  eng::GameObject* muzzle = 龙枪口();
  for (int k = 0; k < 3; ++k) {
    auto* b = 隐藏子弹<龙直线子弹>(参数路径);
    if (!b) continue;
    if (muzzle) {
      b->transform().set_position(muzzle->transform().position());
    } else {
      放到龙头(b);
    }
    装上子弹回收(b);
    if (eng::GameObject* m = 取预警(true)) b->预警Obj.Set(m);
    b->枪口.Reset(muzzle);
    b->时刻更新 = !ring;
    // Counted by list size, not by k, so a failed creation leaves no gap in the pattern. With a
    // split of 15 the offsets are 0, -15 and 15.
    if (子弹s.empty()) {
      b->偏移 = 0;
      延迟 = b->发射间隔;
      角度偏移 = b->分裂角度偏移;
    } else {
      b->偏移 = 子弹s.size() == 1 ? -角度偏移 : 角度偏移;
    }
    子弹s.emplace_back(b);
  }
  pointP.Reset(muzzle);
}

void 龙散射::龙子弹开始发射() {
  for (auto& r : 子弹s)
    if (龙直线子弹* b = r.Get(); b && !b->已经销毁) {
      b->gameObject()->SetActive(true);
      b->朝向目标2();
    }
  子弹s.clear();
  计算交点();
}

std::vector<龙直线子弹*> 龙散射::活着的() const {
  std::vector<龙直线子弹*> out;
  for (const auto& r : 基类流落在外)
    if (auto* b = dynamic_cast<龙直线子弹*>(r.Get()); b && !b->已经销毁) out.push_back(b);
  return out;
}

void 龙散射::计算交点() {
  const std::vector<龙直线子弹*> live = 活着的();
  战场管理* field = 战场管理::GetInstance();
  if (field && field->Type == 战场类型::环形) {
    if (!live.empty())
      if (eng::GameObject* m = live.front()->预警Obj.Get(live.front())) {
        m->SetActive(true);
        m->transform().set_position(主角位置());
      }
    return;
  }
  const eng::Vec2 hero = 主角位置();
  lineB = hero.y;
  eng::Transform* p = pointP ? &pointP->transform() : nullptr;
  // Without a muzzle the first live bullet serves as the origin of the lines.
  if (!p && !live.empty()) p = &live.front()->transform();
  const float a = p ? Common::朝向目标的角度(hero, p->position()) : 0.f;
  // For a = 180 and a split of 15 the lines lie at 75, 90 and 105.
  子弹角度 = {a - 角度偏移 - 90, a - 90, a + 角度偏移 - 90};
  std::vector<eng::Transform*> markers;
  for (龙直线子弹* b : live)
    if (eng::GameObject* m = b->预警Obj.Get(b)) markers.push_back(&m->transform());
  eng::Log::Info("散射预警数量 " + std::to_string(markers.size()));
  if (markers.empty()) eng::Log::Error("==================");
  // Shown before they are placed: a hidden marker is laid out again when shown.
  for (龙直线子弹* b : live) b->预警();
  if (p) Common::计算交点({子弹角度.begin(), 子弹角度.end()}, markers, *p, lineB);
}
