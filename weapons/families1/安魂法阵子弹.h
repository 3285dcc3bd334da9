#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/weapon/子弹.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Ref.h"

class Buff减攻击;
class Buff减狂暴;
class Buff禁止开枪;
class 安魂法阵;
class 龙头;
class 车厢;

// The requiem field: lies still for 呆多久 seconds and works on what lies
// inside its rectangle. A carriage it touches may be slowed (strength: the
// field's damage read as a percentage), the minion riding it loses attack
// and may not fire; heads inside it may not fire, may not rage and lose
// attack. A ban is lifted in the frame its holder leaves, and every ban it
// still holds when it ends — unless another field of the same weapon holds
// the same minion or head. It deals no damage unless its template says so,
// and it goes back to the pool as soon as its weapon is gone, disarmed or
// sealed.
class 安魂法阵子弹 : public 子弹 {
  ENG_COMPONENT(安魂法阵子弹)

 public:
  安魂法阵子弹() = default;
  安魂法阵子弹(const 安魂法阵子弹& o);

  bool 攻击无伤害 = true;      // editor
  bool 减速保护 = false;       // editor
  float 减速保护时间 = 1;      // editor
  float 呆多久 = 2;
  float cur呆多久 = 0;
  std::map<std::string, 组合类<eng::Ref<车厢>, std::shared_ptr<Buff禁止开枪>>> 专属Buff禁止开枪;
  安魂法阵* 专属 = nullptr;
  std::vector<组合类<eng::Ref<龙头>, std::shared_ptr<Buff减狂暴>>> 龙头减狂暴Buff;
  std::vector<组合类<eng::Ref<龙头>, std::shared_ptr<Buff禁止开枪>>> 龙头禁止开枪Buff;
  std::vector<组合类<eng::Ref<龙头>, std::shared_ptr<Buff减攻击>>> 龙头Buff减攻击Buff;
  场景引用<车厢> 测试车厢;               // editor
  场景引用<eng::RectTransform> 任意;     // editor

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  // Inside means: the head's picture, or a segment picture of the carriage,
  // lies within the field's rectangle.
  bool 在范围内(const 龙头* 龙头) const;
  bool 在范围内(const 车厢* 车) const;

  // Diagnostics a template may bind.
  void 判断重叠() const;
  void 判断范围内() const;
  void 判断重叠任意() const;

 private:
  void 解除小怪禁枪(const std::string& id, Buff禁止开枪& ban);
  void 解除全部();
};

ENG_FIELDS_DERIVED(安魂法阵子弹, 子弹, 攻击无伤害, 减速保护, 减速保护时间, 测试车厢, 任意)
