// The effects that act on the hero.

#include "battle/hero/Player.h"

float Player::易伤处理(float f, 子弹*) const { return f; }

void Player::效果每帧() {}

void Player::清除所有buff() {}
