#pragma once

#include <string>

#include "battle/weapon/子弹.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

// One thunder axe: flies straight and pierces. The first carriage it hits
// calls down the weapon's lightning strikes at the axe, one 0.1 s after
// another; it can call them again once its lightning cooldown is over. It
// may release one roaming ball and stop once, at its first hit. Below the
// effects frame rate it shows its plain picture instead of the animated one.
class 雷霆战斧子弹 : public 子弹 {
  ENG_COMPONENT(雷霆战斧子弹)

 public:
  雷霆战斧子弹() = default;
  雷霆战斧子弹(const 雷霆战斧子弹& o);

  eng::Ref<eng::GameObject> 目标;
  场景引用<eng::GameObject> 无特效;  // editor: the plain picture
  场景引用<eng::Animator> 携带中毒特效;  // editor; not read
  bool 留下毒池 = false;
  float 限制特效帧率 = 40;  // editor
  bool 雷电冷却 = false;
  float 雷电冷却时间 = 1;  // editor
  float cur雷电冷却时间 = 0;
  bool 打出雷霆巨力 = false;
  bool 触发停留 = false;
  float 停留时长 = 0;
  float 转弯时间1 = 0, 转弯时间2 = 0, 满转弯时间 = 0, cur转弯时间 = 0;  // not read

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  // c strikes of `path` at the axe, 0.1 s of game time apart.
  eng::Task<> 随机打出雷霆之力(int c, std::string path, 车厢* 车);
  // One roaming ball at the axe, unless the weapon's limit is reached.
  void 随机打出雷霆巨力(const std::string& path);
  void set目标(eng::Transform* t);
  void Rotate();

 private:
  static eng::Task<> 落雷(eng::Ref<雷霆战斧子弹> self, int c, std::string path, eng::Ref<车厢> 车);
};

ENG_FIELDS_DERIVED(雷霆战斧子弹, 子弹, 无特效, 携带中毒特效, 限制特效帧率, 雷电冷却时间)
