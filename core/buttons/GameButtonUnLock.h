#pragma once

#include "core/buttons/单选按钮.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

namespace M0 {

enum class UnLockCondition { 通关 = 0, 等级 = 1 };

// A radio button locked until a level is cleared (通关, Param the level's
// 关卡序号) or the player reaches a level (等级, Param the level). Locked,
// it shows 未解锁Obj and a click toasts the unlock condition instead of
// acting. The condition is evaluated each time it becomes active and at
// Setup; it does not follow the player's progress while it stays visible.
class GameButtonUnLock : public 单选按钮 {
  ENG_COMPONENT(GameButtonUnLock)

 public:
  GameButtonUnLock() = default;
  GameButtonUnLock(const GameButtonUnLock& o);

  UnLockCondition Condition = UnLockCondition::通关;
  int Param = 0;
  场景引用<eng::GameObject> 解锁Obj;
  场景引用<eng::GameObject> 未解锁Obj;
  // Unlocked at the last Setup.
  bool b = false;

  void Setup();
  void Setup(int p) {
    Param = p;
    Setup();
  }
  bool isUnLock() const;
  void OnClick未解锁提示();

  void OnClick() override;

 protected:
  void OnEnable() override;
};

ENG_FIELDS_DERIVED(GameButtonUnLock, 单选按钮, Condition, Param, 解锁Obj, 未解锁Obj)

}  // namespace M0
