#pragma once

#include <string>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

class 小怪列车;
class 龙头;
class 战场管理;
class 神兽2代;

// A beast unit of the second design: it walks toward a head inside the
// battle area (or the nearest train), breathes its weapon's flames from
// its muzzles ("枪口0", … under its picture) and dies through "die",
// taking its flames with it.
class 神兽带人子弹 : public 子弹 {
  ENG_COMPONENT(神兽带人子弹)

 public:
  float 喷火冷却 = 1;
  float 喷火时间 = 1;
  神兽2代* 爷爷武器 = nullptr;
  eng::Vec2 lastPos;
  float cur冷却 = 0;
  float 死亡跳帧 = 0.5f;
  bool 角色存活 = true;
  float f喷火延迟 = 0.5f;
  float 随机移动范围 = 1;
  eng::Ref<小怪列车> 小怪目标;
  std::string state = "idle";
  eng::Ref<小怪列车> 喷火目标;
  bool 这次不移动了 = false;
  std::vector<eng::Ref<小怪列车>> 监听列车;
  eng::Ref<龙头> 监听龙头;
  eng::Ref<龙头> 目标;
  int 喷火子弹 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  void 重新找目标();
  eng::Task<> 神兽喷火处理();
  void 喷火3(int index);
  void 向目标移动(float f);
  void 向小怪列车移动(float f);
  void 确认方向();
  bool 附近有人() const { return 监听龙头 || !监听列车.empty(); }

 private:
  eng::RectTransform* 区域() const;
  void 走向(eng::Vec2 to, float f, bool head);
  void 循环(const std::string& name);
};
