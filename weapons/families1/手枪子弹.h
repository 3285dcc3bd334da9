#pragma once

#include "battle/weapon/子弹.h"

class 手枪;

// The pistol's bullet: splits on its first carriage hit into bullets of the
// split template (their damage the pistol's secondary damage), and with ice
// power may slow the hit dragon's head once per flight.
class 手枪子弹 : public 子弹 {
  ENG_COMPONENT(手枪子弹)

 public:
  手枪子弹() = default;
  手枪子弹(const 手枪子弹& o);

  float 子弹间距 = 0;       // editor: spacing of the bullets of one volley
  float 子弹连发冷却 = 0.2f;  // editor: burst delay handed to the weapon
  ::手枪* 手枪 = nullptr;
  bool 寒冰之力 = false;
  float 寒冰减速 = 0;
  float 寒冰时间 = 0;
  int 寒冰概率 = 0;
  bool 触发寒冰之力 = false;
  float 间隔 = 35;  // editor: spacing of the bullet's own children

  void Init() override;
  // Back to the pool; the battle's record notes how far it flew and what it hit.
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 小怪, 车厢* 车厢) override;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void Set寒冰之力(bool 发动金色寒冰之力, float 寒冰之力减速, float 寒冰之力时间, int 发动寒冰之力概率);
  // Slows the carriage's head when the roll succeeds (once per flight).
  void 寒冰之力触发(车厢* 车);
  // Lays the bullet's children out on the world x axis, 间隔 apart.
  void 整理子弹();
  // Logs whether the bullet's rectangle lies within 范围.
  void test范围(const eng::RectTransform* 范围) const;
};

ENG_FIELDS_DERIVED(手枪子弹, 子弹, 子弹间距, 子弹连发冷却, 间隔)
