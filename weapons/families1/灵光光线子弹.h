#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

class 灵光阵;
class 灵光阵子弹;
class 龙头;

// A beam of a light orb: drawn from one of the orb's muzzles to a dragon
// head's picture; while the head stays in range it strikes the first
// carriage behind the head every 攻击间隔 seconds, may stun the dragon, mark
// the carriage toward the combined stun and release split balls once.
class 灵光光线子弹 : public 子弹 {
  ENG_COMPONENT(灵光光线子弹)

 public:
  灵光光线子弹() = default;
  灵光光线子弹(const 灵光光线子弹& o);

  // editor: the drawn beam, stretched from the beam's own place (the
  // muzzle) along its up axis to the head.
  场景引用<eng::RectTransform> 光线;
  场景引用<eng::GameObject> Hit光效;  // editor: the glow on the head
  eng::Ref<eng::GameObject> 枪口;
  eng::Ref<龙头> 目标;
  灵光阵* 专属 = nullptr;
  // The orb it serves (a pooled beam may serve another orb next time).
  灵光阵子弹* 光球 = nullptr;
  float 普通眩晕保护时间 = 1;  // editor
  bool 有效 = false;
  bool 灵光标记 = false;
  float 分裂子弹速度 = 0.1f;  // editor
  float 手动攻击间隔 = 0;

  void Init() override;
  void 子弹运行() override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void Set目标(eng::GameObject* 枪口, 龙头* 目标);
  void 无效();
  // One strike on the head's first carriage.
  void 手动攻击();

 private:
  void 激活激光(bool on);
  // Places the drawing between the muzzle and the head's picture.
  void 绑定激光(eng::Vec2 from, eng::Vec2 to);
};

ENG_FIELDS_DERIVED(灵光光线子弹, 子弹, 光线, Hit光效, 普通眩晕保护时间, 分裂子弹速度)
