#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

namespace eng {
class BoxCollider2D;
}
class 寒冰剑;

// An ice sword: held in the fan until released, then flies straight; on
// its first hit it splits into small swords and may freeze the carriage or
// slow its dragon (a sword that froze never slows). Destroyed, it shatters.
class 寒冰剑子弹 : public 子弹 {
  ENG_COMPONENT(寒冰剑子弹)

 public:
  寒冰剑子弹() = default;
  寒冰剑子弹(const 寒冰剑子弹& o);

  float 寒冰剑角度间隔 = 15;  // editor
  bool 开始发射 = false;
  bool 触发寒冰之力 = false;
  bool 触发了冻结之力 = false;
  int 寒冰概率 = 100;
  float 寒冰时间 = 1;
  float 寒冰减速 = 0.1f;
  bool 触发冻结 = false;
  int 冻结概率 = 10;
  float 冻结时间 = 10;
  场景引用<eng::BoxCollider2D> 触发范围;  // editor
  float 子弹偏移Y = 0.5f;                 // editor (world units)

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void 直接销毁() { 子弹::销毁(); }
  bool 概率触发冻结(车厢* 车);
  void 寒冰之力触发(车厢* 车);
  void 开关触发范围(bool on);

 private:
  uint32_t 飞行代_ = 0;
};

ENG_FIELDS_DERIVED(寒冰剑子弹, 子弹, 寒冰剑角度间隔, 触发范围, 子弹偏移Y)
