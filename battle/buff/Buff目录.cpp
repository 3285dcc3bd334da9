/*
 * Turns an effect key, or a growth setting, into a new effect object. One table, built on first
 * use, pairs each key with its class name, its permitted holders and a factory; 查找 picks the entry
 * and 创建 runs its factory. 养成 bypasses the table and constructs directly from the settings it is
 * given. Both ways return an effect that has no holder yet: joining a list and running 处理特效 are
 * left to the caller.
 */
#include "battle/buff/Buff目录.h"

#include "battle/buff/Buff减攻击.h"
#include "battle/buff/Buff减狂暴.h"
#include "battle/buff/Buff禁止开枪.h"
#include "battle/buff/发射数量Buff.h"
#include "battle/buff/发射触发Buff.h"
#include "battle/buff/增加金币Buff.h"
#include "battle/buff/概率斩杀Buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/buff/无敌buff.h"
#include "battle/buff/检查数量增加伤害Buff.h"
#include "battle/buff/类别CDBuff.h"
#include "battle/buff/类别常用属性Buff.h"
#include "battle/hero/养成效果.h"
#include "battle/buff/中毒Buff.h"
#include "battle/buff/免伤Buff.h"
#include "battle/buff/八卦阵Buff.h"
#include "battle/buff/击退Buff.h"
#include "battle/buff/减速buff.h"
#include "battle/buff/概率易伤Buff.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/流血Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/buff/特定阴阳增伤.h"
#include "battle/buff/紧固Buff.h"
#include "battle/buff/通用标记Buff.h"
#include "battle/buff/阴阳剑buff.h"
#include "battle/buff/龙恐惧Buff.h"

namespace {
// Fits classes that can be built from the key alone; those whose constructors are given more
// arguments have their own lambda in the table.
template <class T>
std::shared_ptr<BaseBuff> 造(const std::string& key) {
  return std::make_shared<T>(key);
}

std::vector<Buff目录::条目> 建目录() {
  using B = Buff目录;
  // The holder field is a bit mask, so 龙头 | 单位 is 2 | 4 = 6 and admits either. Plain keys must be
  // unique, because 查找 stops at the first exact match and a later duplicate would never be
  // reached.
  std::vector<B::条目> v = {
      {"毒剑中毒", "中毒Buff", B::车厢, false, 造<中毒Buff>},
      {"鬼切流血buff", "流血Buff", B::车厢, false, 造<流血Buff>},
      {"火剑火焰", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"火蛇火焰", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"乾坤圈火焰伤害", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"篮球火焰", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"坠星黑炎", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"金箍棒火焰Buff", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"龙之力黑炎", "火焰Buff", B::车厢, false, 造<火焰Buff>},
      {"火剑易伤", "易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<易伤Buff>(0.f, k); }},
      {"火蛇重伤", "易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<易伤Buff>(0.f, k); }},
      // The sided form ("阴阳剑易伤True", "阴阳剑易伤False") is listed after
      // the plain key, which it starts with.
      {"阴阳剑易伤", "易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<易伤Buff>(0.f, k); }},
      {"阴阳剑易伤True", "特定阴阳增伤", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<特定阴阳增伤>(true, 1.f, k); }},
      {"阴阳剑易伤False", "特定阴阳增伤", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<特定阴阳增伤>(false, 1.f, k); }},
      {"乾坤圈概率增伤", "概率易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<概率易伤Buff>(0.f, 1.f, k); }},
      {"八卦阵标记Buff", "八卦阵Buff", B::车厢, false, 造<八卦阵Buff>},
      {"灵光标记", "通用标记Buff", B::车厢, false, 造<通用标记Buff>},
      {"阴阳剑buff阴", "阴阳剑buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<阴阳剑buff>(k, true); }},
      {"阴阳剑buff阳", "阴阳剑buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<阴阳剑buff>(k, false); }},
      {"寒冰剑子弹冻结之力", "紧固Buff", B::车厢, false, 造<紧固Buff>},
      {"地网紧固", "紧固Buff", B::车厢, false, 造<紧固Buff>},
      {"灵光眩晕", "紧固Buff", B::车厢, false, 造<紧固Buff>},
      {"合击灵光眩晕", "紧固Buff", B::车厢, false, 造<紧固Buff>},
      {"熊猫眩晕", "紧固Buff", B::车厢, false, 造<紧固Buff>},
      {"灵蝶击退", "击退Buff", B::车厢, false, 造<击退Buff>},
      {"安魂法阵减速", "减速buff", B::车厢, false, 造<减速buff>},
      {"毒剑减速", "减速buff", B::车厢, false, 造<减速buff>},
      {"蛛网减速", "减速buff", B::车厢, false, 造<减速buff>},
      {"蜘蛛花减速", "减速buff", B::车厢, false, 造<减速buff>},
      {"保安冻结减速", "减速buff", B::龙头, false, 造<减速buff>},
      {"安魂阵禁止狂暴", "Buff减狂暴", B::龙头, false, 造<Buff减狂暴>},
      {"安魂阵禁止开枪", "Buff禁止开枪", B::龙头 | B::单位, false, 造<Buff禁止开枪>},
      {"安魂阵减攻击", "Buff减攻击", B::龙头 | B::单位, false, 造<Buff减攻击>},
      {"万马奔腾的恐惧", "龙恐惧Buff", B::龙头 | B::单位, false, 造<龙恐惧Buff>},
      {"限时存在", "时间扣血Buff", B::单位, false, 造<时间扣血Buff>},
      {"护卫免伤", "免伤Buff", B::单位, false, 造<免伤Buff>},
      {"灵蝶回血无敌", "无敌buff", B::主角, false, 造<无敌buff>},
      {"养成_CD", "类别CDBuff", B::主角, true,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         // The text after the prefix is not parsed: whatever follows "养成_CD", this factory passes
         // category 无 and value 0.
         return BaseBuff::新<类别CDBuff>(k, 套装类型::无, 0.f);
       }},
      {"养成_伤害", "类别常用属性Buff", B::主角, true,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<类别常用属性Buff>(k, 套装类型::无, 词条枚举::真气伤害, 0.f);
       }},
      // "养成_" + a weapon key + a category; the longer prefixes above win.
      {"养成_", "类别常用属性Buff", B::主角, true,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<类别常用属性Buff>(k, 套装类型::无, 词条枚举::真气伤害, 0.f);
       }},
      {"养成_发射数量", "发射数量Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         // Unlike the prefix entries, this one passes a definite category, 阵, and a value of 1.
         return BaseBuff::新<发射数量Buff>(k, 套装类型::阵, 1.f);
       }},
      {"养成_概率双发", "发射触发Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<发射触发Buff>(k, 0, 0.f, 套装类型::杵);
       }},
      {"养成_概率斩杀", "概率斩杀Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<概率斩杀Buff>(k, 0.f, 0.f, 套装类型::剑);
       }},
      // One key per category, so that a hero with both keeps both.
      {"养成_数量增伤唤", "检查数量增加伤害Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<检查数量增加伤害Buff>(k, 0, 0.f, 套装类型::唤);
       }},
      {"养成_数量增伤名器", "检查数量增加伤害Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> {
         return BaseBuff::新<检查数量增加伤害Buff>(k, 0, 0.f, 套装类型::名器);
       }},
      {"养成_增加金币", "增加金币Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<增加金币Buff>(k, 0.f); }},
      {"养成_增加经验", "增加金币Buff", B::主角, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return BaseBuff::新<增加金币Buff>(k, 0.f); }},
  };
  return v;
}
}  // namespace

const std::vector<Buff目录::条目>& Buff目录::全部() {
  // Built once, on the first call, and const afterwards, so the entry pointers that 查找 hands out
  // stay valid for the rest of the run.
  static const std::vector<条目> all = 建目录();
  return all;
}

// An exact match beats a prefix wherever it stands in the table. For "养成_发射数量" the scan first
// remembers the prefix "养成_", carries on, and returns the exact entry when it gets there.
const Buff目录::条目* Buff目录::查找(const std::string& key) {
  const 条目* prefix = nullptr;
  for (const 条目& e : 全部()) {
    if (!e.前缀 && e.key == key) return &e;
    // The key must be longer than the prefix, so a bare "养成_" finds nothing. Among matching
    // prefixes the longest wins regardless of table order: "养成_CD剑" fits both "养成_" and "养成_CD",
    // and the second is kept.
    if (e.前缀 && key.size() > e.key.size() && key.compare(0, e.key.size(), e.key) == 0 &&
        (!prefix || e.key.size() > prefix->key.size()))
      prefix = &e;
  }
  return prefix;
}

std::shared_ptr<BaseBuff> Buff目录::创建(const std::string& key) {
  const 条目* e = 查找(key);
  // The factory receives the full key, not the entry's, so an effect found by prefix keeps its
  // suffix and differs by name from others under that prefix.
  return e ? e->创建(key) : nullptr;
}

std::shared_ptr<BaseBuff> Buff目录::养成(const 养成效果& e) {
  using 类 = 养成效果::类;
  // Which settings count depends on the kind: 值2 is read only for 概率斩杀, 整数 only for the counting
  // and firing-trigger kinds, 词条 only for 类别常用属性. Argument order differs between constructors, and
  // swapping two floats would still compile.
  switch (e.种类) {
    case 类::类别CD:
      return BaseBuff::新<类别CDBuff>(e.名字, e.对象, e.值);
    case 类::增加金币: {
      auto b = BaseBuff::新<增加金币Buff>(e.名字, e.值);
      // The constructor call takes just the name and the value, so the currency is set afterwards,
      // before the effect is handed out.
      b->货币 = e.货币;
      return b;
    }
    case 类::概率斩杀:
      return BaseBuff::新<概率斩杀Buff>(e.名字, e.值, e.值2, e.对象);
    case 类::发射数量:
      return BaseBuff::新<发射数量Buff>(e.名字, e.对象, e.值);
    case 类::检查数量增加伤害:
      return BaseBuff::新<检查数量增加伤害Buff>(e.名字, e.整数, e.值, e.对象);
    case 类::发射触发:
      return BaseBuff::新<发射触发Buff>(e.名字, e.整数, e.值, e.对象);
    case 类::类别常用属性:
      return BaseBuff::新<类别常用属性Buff>(e.名字, e.对象, e.词条, e.值);
  }
  // Reached when the kind matches no case; callers must expect null.
  return nullptr;
}
