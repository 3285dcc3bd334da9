#pragma once

#include <string>

#include "battle/weapon/词条枚举.h"
#include "config/weapon_tables/武器配置.h"

class Player;
class Base武器;
struct 武器词条Data;

// One growth effect that the hero's battle preparation gives it (equipment
// perks, set effects, collections): the effect's key, its class and its
// arguments, as the preparation names them. The hero keeps them in
// Player::养成效果表, in the order they were given.
struct 养成效果 {
  enum class 类 { 类别CD, 增加金币, 概率斩杀, 发射数量, 检查数量增加伤害, 发射触发, 类别常用属性 };
  类 种类 = 类::类别常用属性;
  std::string 名字;
  ::套装类型 对象 = ::套装类型::无;
  ::词条枚举 词条 = ::词条枚举::真气伤害;
  float 值 = 0;
  float 值2 = 0;
  int 整数 = 0;
  std::string 货币;

  // The name of a weapon key in effect names ("养成_" + key + class).
  static std::string 词条名(::词条枚举 k);
  static std::string 类别名(::套装类型 t);

  // The effects the preparation adds, by the rows that give them.
  static 养成效果 类别CD(::套装类型 t, float f);
  static 养成效果 增加货币(bool 经验, float f);
  // The single-effect category (类别专属) picked by the row's id; false for
  // an id that gives none.
  static bool 类别专属(const 武器词条Data& row, 养成效果& out);
  static 养成效果 类别属性(::套装类型 t, ::词条枚举 k, float f);
  static 养成效果 类别伤害(::套装类型 t, float f);
};
