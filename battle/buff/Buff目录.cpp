#include "battle/buff/Buff目录.h"

#include "battle/buff/Buff减狂暴.h"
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
template <class T>
std::shared_ptr<BaseBuff> 造(const std::string& key) {
  return std::make_shared<T>(key);
}

std::vector<Buff目录::条目> 建目录() {
  using B = Buff目录;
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
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<易伤Buff>(0.f, k); }},
      {"火蛇重伤", "易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<易伤Buff>(0.f, k); }},
      // The sided form ("阴阳剑易伤True", "阴阳剑易伤False") is listed after
      // the plain key, which it starts with.
      {"阴阳剑易伤", "易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<易伤Buff>(0.f, k); }},
      {"阴阳剑易伤True", "特定阴阳增伤", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<特定阴阳增伤>(true, 1.f, k); }},
      {"阴阳剑易伤False", "特定阴阳增伤", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<特定阴阳增伤>(false, 1.f, k); }},
      {"乾坤圈概率增伤", "概率易伤Buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<概率易伤Buff>(0.f, 1.f, k); }},
      {"八卦阵标记Buff", "八卦阵Buff", B::车厢, false, 造<八卦阵Buff>},
      {"灵光标记", "通用标记Buff", B::车厢, false, 造<通用标记Buff>},
      {"阴阳剑buff阴", "阴阳剑buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<阴阳剑buff>(k, true); }},
      {"阴阳剑buff阳", "阴阳剑buff", B::车厢, false,
       [](const std::string& k) -> std::shared_ptr<BaseBuff> { return std::make_shared<阴阳剑buff>(k, false); }},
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
      {"万马奔腾的恐惧", "龙恐惧Buff", B::龙头 | B::单位, false, 造<龙恐惧Buff>},
      {"护卫免伤", "免伤Buff", B::单位, false, 造<免伤Buff>},
  };
  return v;
}
}  // namespace

const std::vector<Buff目录::条目>& Buff目录::全部() {
  static const std::vector<条目> all = 建目录();
  return all;
}

const Buff目录::条目* Buff目录::查找(const std::string& key) {
  const 条目* prefix = nullptr;
  for (const 条目& e : 全部()) {
    if (!e.前缀 && e.key == key) return &e;
    if (e.前缀 && key.size() > e.key.size() && key.compare(0, e.key.size(), e.key) == 0 &&
        (!prefix || e.key.size() > prefix->key.size()))
      prefix = &e;
  }
  return prefix;
}

std::shared_ptr<BaseBuff> Buff目录::创建(const std::string& key) {
  const 条目* e = 查找(key);
  return e ? e->创建(key) : nullptr;
}
