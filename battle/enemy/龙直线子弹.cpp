/*
 * Aims a bullet once and looks after its warning marker while it flies. Init clears the muzzle and
 * the offset, so both must be set after it. 朝向目标2 stores the target, 预警 then derives y差 from it,
 * and 子弹运行 compares against that sign in each run.
 */
#include "battle/enemy/龙直线子弹.h"

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(龙直线子弹)

namespace {
eng::Vec2 英雄位置() {
  战场管理* b = 战场管理::GetInstance();
  Player* p = b ? b->主角.Get(b) : nullptr;
  return p ? p->transform().position() : eng::Vec2{0, 0};
}
}  // namespace

龙直线子弹::龙直线子弹() { 主角子弹 = false; }

龙直线子弹::龙直线子弹(const 龙直线子弹& o) : 子弹(o), 时刻更新(o.时刻更新) {}

void 龙直线子弹::Init() {
  子弹::Init();
  M1::CompLayer* layer = 我的武器 ? 我的武器->子弹层级.Get() : nullptr;
  子弹层级.Reset(layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr);
  lineB = 英雄位置().y;
  枪口.Reset(nullptr);
  偏移 = 0;
  y差 = 0;
}

void 龙直线子弹::朝向目标(float f) { 偏移 = f; }

void 龙直线子弹::朝向目标2() {
  目标 = 英雄位置();
  if (!枪口) 枪口.Reset(gameObject());
  transform().set_rotation(Common::朝向目标的角度(目标, 枪口->transform().position()) + 偏移);
}

void 龙直线子弹::预警() {
  if (eng::GameObject* m = 预警Obj.Get(this)) m->SetActive(true);
  const float from = 枪口 ? 枪口->transform().position().y : transform().position().y;
  y差 = 目标.y - from;
}

void 龙直线子弹::子弹运行() {
  子弹::子弹运行();
  eng::GameObject* m = 预警Obj.Get(this);
  if (!m || !m->activeSelf()) return;
  angle = transform().localRotation() - 90;
  // A change of sign means the hero's height is passed: muzzle at 800 and target at 300 give -500,
  // and a bullet at 200 gives 100, so the product is negative.
  if (y差 * (目标.y - transform().position().y) < 0) {
    m->SetActive(false);
    return;
  }
  if (时刻更新) Common::计算交点(transform().rotation() - 90, m->transform(), transform(), lineB);
}
