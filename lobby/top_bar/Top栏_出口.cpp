// The bar's buttons pressed for the ways back from a level: the weapon tab,
// and the character and challenge tabs only when they are unlocked.
#include <string>

#include "core/buttons/GameButtonUnLock.h"
#include "engine/core/GameObject.h"
#include "lobby/top_bar/Top栏.h"

namespace {

enum 底部栏位置 { 角色 = 1, 武器 = 3, 挑战 = 4 };

}  // namespace

bool Top栏::底部栏已解锁(const std::string& tab) const {
  eng::GameObject* g = 部件("底部栏/按钮底部/" + tab);
  if (!g) return false;
  auto* b = g->GetComponent<M0::GameButtonUnLock>();
  return !b || b->isUnLock();
}

void Top栏::点击武器按钮() { 底部栏切换(武器); }

bool Top栏::点击角色解锁() {
  if (!底部栏已解锁("角色")) return false;
  底部栏切换(角色);
  return true;
}

bool Top栏::点击挑战解锁() {
  if (!底部栏已解锁("挑战")) return false;
  底部栏切换(挑战);
  return true;
}
