/*
 * Steers a bullet toward the hero's offered target while its carriage has hit points. Init picks
 * the target and fills the carriage, 子弹运行 turns the bullet and checks the carriage each step, and
 * 销毁 hands the warning marker back to the pool.
 */
#include "battle/enemy/小怪跟踪子弹.h"

#include <cmath>

#include "battle/dragon/龙头.h"
#include "battle/enemy/移动车厢.h"
#include "battle/enemy/龙主动触发武器.h"
#include "battle/enemy/龙跟踪多个.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(小怪跟踪子弹)

小怪跟踪子弹::小怪跟踪子弹() { 主角子弹 = false; }

小怪跟踪子弹::小怪跟踪子弹(const 小怪跟踪子弹& o)
    : 子弹(o),
      发射数量(o.发射数量),
      启动召唤(o.启动召唤),
      召唤火球速度(o.召唤火球速度),
      最高点偏移(o.最高点偏移),
      龙召唤子弹路径(o.龙召唤子弹路径),
      召唤时停止(o.召唤时停止),
      龙召唤用时(o.龙召唤用时),
      嘴角上扬(o.嘴角上扬),
      车厢(场景引用<移动车厢>::ForCopy(o.车厢, o)),
      延迟发射(o.延迟发射),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间) {}

void 小怪跟踪子弹::Init() {
  子弹::Init();
  cur转弯时间 = 0;
  寻找目标();
  // Null when the bullet was fired by any other weapon, as by a minion; the cast then selects the
  // template's hit points below.
  专属 = dynamic_cast<龙跟踪多个*>(我的武器);
  移动车厢* car = 车厢.Get(this);
  if (car) car->挂上(this);
  if (专属) {
    龙头* head = 专属->龙.Get();
    // A skill bullet whose head is gone or has no carriages left ends before it flies.
    if (!head || head->龙龙车厢.empty()) {
      销毁();
      return;
    }
    // The head's attack becomes the hit points: 37.8 gives 37. A result of 0 would end the bullet
    // on its first step.
    if (car) car->set生命(static_cast<int>(std::trunc(head->攻击力())));
  } else if (car) {
    // A pooled bullet starts every flight whole, as its template is; a
    // carriage shot down in an earlier flight would end it at once.
    car->set生命(car->初始生命);
  }
}

void 小怪跟踪子弹::寻找目标() {
  战场管理* b = 战场管理::GetInstance();
  Player* p = b ? b->主角.Get(b) : nullptr;
  eng::Transform* t = p ? p->给敌人一个目标() : nullptr;
  目标.Reset(t ? t->gameObject() : nullptr);
}

void 小怪跟踪子弹::预警() {
  if (eng::GameObject* m = 预警Obj.Get(this)) m->SetActive(true);
}

void 小怪跟踪子弹::Rotate() {
  if (eng::GameObject* t = 目标.Get())
    Common::旋转找目标换方向(t->transform().position(), transform(), 转弯时间1, 转弯时间2, -1, 满转弯时间, cur转弯时间);
}

void 小怪跟踪子弹::子弹运行() {
  子弹::子弹运行();
  if (已经销毁) return;
  eng::GameObject* t = 目标.Get();
  // A target that vanished or was switched off is replaced before turning; with no hero the bullet
  // just keeps its heading.
  if (!t || !t->activeInHierarchy()) 寻找目标();
  Rotate();
  移动车厢* car = 车厢.Get(this);
  // A missing carriage counts as a dead one, so a template without it cannot keep a bullet in
  // flight.
  if (!car || car->cur生命 <= 0) {
    销毁();
    gameObject()->SetActive(false);
    return;
  }
  if (eng::GameObject* m = 预警Obj.Get(this)) m->transform().set_position(transform().position());
}

void 小怪跟踪子弹::销毁() {
  // Read before the base call, so a repeated 销毁 stops short of the marker code.
  const bool was = 已经销毁;
  子弹::销毁();
  if (was) return;
  if (eng::GameObject* m = 预警Obj.Get(this)) {
    龙主动触发武器::还预警(m);
    预警Obj.Set(nullptr);
  }
}
