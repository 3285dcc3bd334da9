/*
 * Builds the growth effect records that the hero's preparation turns into buffs. Each builder
 * fills in the kind, the target class, the values and a name; the name serves as the effect's key,
 * so effects meant to coexist need different names. Percentages are divided by 100 by the caller,
 * except in 类别专属, which reads the raw row itself.
 */
#include "battle/hero/养成效果.h"

#include "config/weapon_tables/武器词条配置.h"

std::string 养成效果::词条名(::词条枚举 k) {
  switch (k) {
    case ::词条枚举::飞行速度: return "飞行速度";
    case ::词条枚举::真气伤害: return "真气伤害";
    case ::词条枚举::真气数量: return "真气数量";
    case ::词条枚举::真气连发数量: return "真气连发数量";
    case ::词条枚举::真气体积: return "真气体积";
    case ::词条枚举::真气分裂: return "真气分裂";
    case ::词条枚举::真气暴击: return "真气暴击";
    case ::词条枚举::真气暴击伤害: return "真气暴击伤害";
    case ::词条枚举::真气穿透: return "真气穿透";
  }
  return {};
}

std::string 养成效果::类别名(::套装类型 t) { return cfg::EnumText(t); }

养成效果 养成效果::类别CD(::套装类型 t, float f) {
  养成效果 e;
  e.种类 = 类::类别CD;
  e.名字 = "养成_CD" + 类别名(t);
  e.对象 = t;
  e.值 = f;
  return e;
}

养成效果 养成效果::增加货币(bool 经验, float f) {
  养成效果 e;
  e.种类 = 类::增加金币;
  e.名字 = 经验 ? "养成_增加经验" : "养成_增加金币";
  e.货币 = 经验 ? "经验" : "金币";
  e.值 = f;
  return e;
}

// An unknown id returns false and leaves e untouched.
bool 养成效果::类别专属(const 武器词条Data& row, 养成效果& e) {
  const float p1 = static_cast<float>(row.参数1), p2 = static_cast<float>(row.参数2);
  switch (row.Id) {
    case 19002:
      e.种类 = 类::概率斩杀;
      e.名字 = "养成_概率斩杀";
      e.值 = p1 / 100.f;
      e.值2 = p2 / 100.f;
      e.对象 = ::套装类型::剑;
      return true;
    case 29002:
      e.种类 = 类::发射数量;
      e.名字 = "养成_发射数量";
      e.对象 = ::套装类型::阵;
      // Fixed at 1; the row's arguments play no part.
      e.值 = 1;
      return true;
    case 39002:
    case 59002:
      e.种类 = 类::检查数量增加伤害;
      e.整数 = row.参数1;
      e.值 = p2 / 100.f;
      e.对象 = row.Id == 39002 ? ::套装类型::唤 : ::套装类型::名器;
      // Each category its own key: under one shared key the second would
      // replace the first.
      e.名字 = "养成_数量增伤" + 类别名(e.对象);
      return true;
    case 49002:
      e.种类 = 类::发射触发;
      e.名字 = "养成_概率双发";
      // 参数2 stays a whole number while 参数1 is a percentage, so 25 becomes 0.25.
      e.整数 = row.参数2;
      e.值 = p1 / 100.f;
      e.对象 = ::套装类型::杵;
      return true;
    default:
      return false;
  }
}

养成效果 养成效果::类别属性(::套装类型 t, ::词条枚举 k, float f) {
  养成效果 e;
  e.种类 = 类::类别常用属性;
  e.名字 = "养成_" + 词条名(k) + 类别名(t);
  e.对象 = t;
  e.词条 = k;
  e.值 = f;
  return e;
}

养成效果 养成效果::类别伤害(::套装类型 t, float f) {
  养成效果 e = 类别属性(t, ::词条枚举::真气伤害, f);
  // Renamed so that it doesn't share a key with the 真气伤害 effect of the same class from 类别属性.
  e.名字 = "养成_伤害" + 类别名(t);
  return e;
}
