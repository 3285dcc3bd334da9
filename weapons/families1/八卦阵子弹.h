#pragma once

#include <string>

#include "battle/weapon/子弹.h"

namespace eng {
class AudioSource;
}

// The bagua formation's mark: sits on a segment of its carriage, strikes the
// carriage every 总攻击间隔 for 总攻击时间 (or until it dies) with its damage
// plus a share of the carriage's current hit points, and clears the
// carriage's marks when it ends.
class 八卦阵子弹 : public 子弹 {
  ENG_COMPONENT(八卦阵子弹)

 public:
  八卦阵子弹() = default;
  八卦阵子弹(const 八卦阵子弹& o) : 子弹(o), 初始攻击时间(o.初始攻击时间), 八卦阵音效(o.八卦阵音效) {}

  float 初始攻击时间 = 3;  // editor
  float 总攻击时间 = 0;
  float 总攻击比例 = 0;
  float 总每层增伤 = 0;
  float 总攻击间隔 = 0;
  int 总增伤层数 = 0;
  int cur增伤 = 0;
  float cur存活 = 0;
  float cur间隔 = 0;
  eng::Ref<车厢> 目标;
  eng::Ref<小怪列车> 目标小怪;
  int 初始攻击力 = 0;
  std::string 八卦阵音效;  // editor
  eng::Ref<eng::AudioSource> cur音效;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

  void Set目标(车厢* 车厢, 小怪列车* 怪);
  void Set攻击效果(float 持续时间, int 增加攻击力, int 增加攻击力int, int 最大增伤层数, float 每层增伤, float 伤害频率);
  void 攻击事件();
};

ENG_FIELDS_DERIVED(八卦阵子弹, 子弹, 初始攻击时间, 八卦阵音效)
