#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "weapons/families2/I死亡清除.h"

class 小怪列车;
class 龙头;
class 战场管理;
class 神兽喷火子弹;
class 神兽监听子弹;
namespace eng {
class RectTransform;
}

// A beast companion's fire breath (weapon 16000): while no dragon is near
// it walks its companion toward a random head; when a head or trains come
// inside the companion's rectangle it waits for its cooldown, breathes one
// flame from each muzzle ("枪口0", …) of the companion's picture and drifts
// to a nearby point between breaths.
//
// Its tuning (walking step, flames per breath, fan shape, hit interval,
// sway) comes from a grandparent of the second design; under the beast
// that the game fields it has no source: one straight flame, hit-interval
// factor 1, no sway, and a walking step from the beast weapon's own speed
// (hundredths of a unit a frame).
class 神兽喷火 : public Base武器, public I死亡清除 {
 public:
  战场管理* 战场 = nullptr;
  int 喷火子弹 = 0;
  eng::Ref<小怪列车> 喷火目标;
  float 随机移动范围 = 1;
  float 喷火时间 = 1;
  std::vector<eng::Ref<小怪列车>> 监听列车;
  eng::Ref<龙头> 监听龙头;
  eng::Ref<龙头> 目标;
  bool 这次不移动了 = false;
  eng::Vec2 lastPos;
  std::optional<eng::Vec2> 攻击冷却时候的位移;
  // A range probe riding along keeps the near lists in place of the
  // companion's own rectangle.
  eng::Ref<神兽监听子弹> 监听子弹;
  // The defaults of the missing tuning.
  int 火焰数量 = 1;
  bool 扇形火焰 = false;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  const std::vector<eng::Ref<子弹>>& 贴身子弹s() const override { return 基类流落在外; }
  void 死亡清除子弹() override;

  void 神兽喷火处理();
  void 喷火3(int index);
  神兽喷火子弹* 发射一把剑();
  std::string Get路径() const {
    return 扇形火焰 ? "武器/神兽/神兽2代喷火子弹扇形" : "武器/神兽/神兽2代喷火子弹";
  }
  // One walking step: the beast weapon's speed with its flight-speed bonus,
  // in hundredths of a unit, times the game's speed.
  float Get移动距离() const;
  void 向目标坐标移动(float f);
  void 向目标移动(float f);
  void 确认方向();
  bool 附近有人() const { return 监听龙头 || !监听列车.empty(); }
  bool Get附近有人() const { return 这次不移动了 || (附近有人() && 喷火子弹 != 0); }
  // Keeps 监听龙头 and 监听列车 against area: a picture counts as near when
  // it lies inside area, or (重叠) when it overlaps area.
  void 监听(eng::RectTransform* area, bool 重叠);
  神兽监听子弹* 创建监听子弹();
  static std::string Get路径监听范围() { return "武器/神兽/神兽监听子弹"; }
  static std::string Get监听路径() { return "武器/神兽/神兽监听"; }
};
