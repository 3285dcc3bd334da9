/*
 * Keeps the template path from 执行, which must run before a chest call fires a bullet from it.
 */
#include "battle/enemy/副本1好子弹.h"

#include "battle/enemy/龙的好子弹.h"
#include "battle/weapon/子弹类型.h"

void 副本1好子弹::执行(const std::string& path) { 参数路径 = path; }

void 副本1好子弹::发射子弹(宝箱类型 宝箱) {
  if (auto* b = 创建并初始化子弹<龙的好子弹>(参数路径, false)) b->处理宝箱(宝箱);
}

void 副本1好子弹::Set宝箱类型(宝箱类型 宝箱) { 发射子弹(宝箱); }
