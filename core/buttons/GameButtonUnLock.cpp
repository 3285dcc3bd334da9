/*
 * Gates a radio button behind player progress. Setup stores the result of isUnLock in b and shows
 * the matching object; OnClick then reads b to choose between the normal click and the hint.
 * Progress made in between takes effect only at the next Setup.
 */
#include "core/buttons/GameButtonUnLock.h"

#include <string>

#include "core/dialogs/通用提示.h"
#include "core/neighbours/config/关卡名字查询.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"

namespace M0 {

ENG_REGISTER_COMPONENT(GameButtonUnLock)

GameButtonUnLock::GameButtonUnLock(const GameButtonUnLock& o)
    : 单选按钮(o),
      Condition(o.Condition),
      Param(o.Param),
      解锁Obj(场景引用<eng::GameObject>::ForCopy(o.解锁Obj, o)),
      未解锁Obj(场景引用<eng::GameObject>::ForCopy(o.未解锁Obj, o)),
      b(o.b) {}

bool GameButtonUnLock::isUnLock() const {
  switch (Condition) {
    case UnLockCondition::等级:
      // Reaching the level is enough: with Param 5, level 5 unlocks and level 4 doesn't.
      return eng::Seam<玩家存档接口>::Get().玩家等级() >= Param;
    case UnLockCondition::通关:
      return eng::Seam<玩家存档接口>::Get().Is完成第几关(Param);
  }
  return true;
}

void GameButtonUnLock::Setup() {
  b = isUnLock();
  if (eng::GameObject* on = 解锁Obj.Get(this)) on->SetActive(b);
  if (eng::GameObject* off = 未解锁Obj.Get(this)) off->SetActive(!b);
}

void GameButtonUnLock::OnEnable() {
  GameButton::OnEnable();
  Setup();
}

void GameButtonUnLock::OnClick() {
  // Uses the stored b, so the click agrees with the state last set up.
  if (b) {
    GameButton::OnClick();
    return;
  }
  OnClick未解锁提示();
}

void GameButtonUnLock::OnClick未解锁提示() {
  switch (Condition) {
    case UnLockCondition::等级:
      通用提示::Play("等级达到{0}级解锁", {Param}, 提示类型::爱心);
      return;
    case UnLockCondition::通关: {
      std::optional<std::string> name = eng::Seam<关卡名字查询>::Get().按关卡序号(Param);
      // No name found for that level, so the toast promises nothing specific.
      if (!name) {
        通用提示::Play("敬请期待！", 提示类型::爱心);
      } else {
        通用提示::Play2("通关{0}解锁", {*name}, 提示类型::爱心);
      }
      return;
    }
  }
}

}  // namespace M0
