/*
 * Builds scoped enums together with compile-time tables of their member names, so that design data
 * can be matched by name. A list macro states the members and values once, and CFG_DEFINE_ENUM
 * expands it twice, into the enum and into a specialisation of EnumInfo. EnumName and ParseEnum
 * search that table in opposite directions, while IsMember and EnumText rest on EnumName. The
 * NamedEnum concept limits these four to enums that have a table. The enums themselves live in the
 * global namespace, the templates in cfg.
 */
#pragma once

// Enums of the design data. Tables store enum values by member name, so each
// enum carries its member names (EnumInfo) for the loader, the checker and the
// lookups that build a member name from parts ("金色" + "背景武器").

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cfg {

// Declared without a body, so EnumInfo stays incomplete for a type that has no specialisation.
// NamedEnum is then false for it, and a lookup is refused at compile time.
template <class E>
struct EnumInfo;  // specialised by CFG_DEFINE_ENUM

// Tests just that members exists, not its shape. A specialisation written by hand must still hold
// pairs with the value first and the name second, because the lookups unpack them in that order.
template <class E>
concept NamedEnum = requires { EnumInfo<E>::members; };

// The member's name; empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E v) {
  // Searches in list order, so if two members shared a value, the name listed first would be
  // returned. The view points into a string literal and stays valid for the whole run.
  for (const auto& [value, name] : EnumInfo<E>::members)
    if (value == v) return name;
  // Reached by a number cast to the enum that matches no member, such as static_cast<武器枚举>(40),
  // since the weapon ids have gaps. IsMember depends on this result being empty.
  return {};
}

// The member of that exact name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  // Compares the whole text, so a stray space finds nothing, and numbers are not understood:
  // ParseEnum<品质>("金色") gives 品质::金色, whose value is 3, but ParseEnum<品质>("3") gives nullopt.
  for (const auto& [value, n] : EnumInfo<E>::members)
    if (n == name) return value;
  // Unknown and empty names both end here. The optional is needed because 0 cannot stand for
  // failure: it is a real member of 货币枚举 and of many other enums here.
  return std::nullopt;
}

// Meant for values cast from integers: an enum class based on int can hold any int, so a 货币枚举 can
// hold 4 although its members end at 3. The test works because the names are stringised
// identifiers and so never empty.
template <NamedEnum E>
constexpr bool IsMember(E v) {
  return !EnumName(v).empty();
}

// Returns an owning string, which can be joined with + to build longer names. EnumText(品质::金色) +
// "背景武器" gives "金色背景武器", which ParseEnum<Icon枚举> finds as 65. The same with 红色 gives a name the
// icon list does not have, so such a lookup can come back empty. For a value that is no member
// just the suffix would remain.
template <NamedEnum E>
std::string EnumText(E v) {
  return std::string(EnumName(v));
}

}  // namespace cfg

// Makes one enumerator: X(灵玉, 1) becomes 灵玉 = 1 with a comma. As the values are written out,
// moving an entry within its list changes the search order but no value.
#define CFG_ENUM_MEMBER_(name, value) name = value,
// Makes one table entry: X(灵玉, 1) becomes {Type::灵玉, "灵玉"}. The list hands over a name and a value
// but not the enum, so the entry reaches it through the alias Type, which EnumInfo must declare
// before members. The text comes from the identifier, so renaming a member also changes the name
// that ParseEnum accepts.
#define CFG_ENUM_ENTRY_(name, value) {Type::name, #name},
// Defines `enum class Type : int` from an X-macro list of (name, value) and
// its member-name table.
#define CFG_DEFINE_ENUM(Type_, LIST)                                            \
  enum class Type_ : int { LIST(CFG_ENUM_MEMBER_) };                            \
  template <>                                                                   \
  struct cfg::EnumInfo<Type_> {                                                 \
    using Type = Type_;                                                         \
    static constexpr std::string_view typeName = #Type_;                        \
    static constexpr std::pair<Type_, std::string_view> members[] = {LIST(CFG_ENUM_ENTRY_)}; \
  };

// The parameter X is the macro to apply to each entry, which lets one list serve both expansions.
// A new member needs one more entry here, with a value of its own so that EnumName can tell it
// apart.
#define CFG_DIFFICULTY_(X) X(普通, 0) X(困难, 1) X(噩梦, 2)
// Expands to an enum class with 普通 = 0, 困难 = 1 and 噩梦 = 2, and a table of three pairs. The
// specialisation is named cfg::EnumInfo from outside, so the macro is used at global scope after
// namespace cfg is closed. It brings its own semicolons.
CFG_DEFINE_ENUM(难度枚举, CFG_DIFFICULTY_)

#define CFG_REWARD_KIND_(X) \
  X(货币, 0) X(选定武器碎片, 1) X(随机武器碎片, 2) X(经验, 3) X(装备碎片, 4) X(指定武器, 5) X(活跃值, 6) \
  X(随机装备碎片, 7) X(主角碎片, 8) X(葫芦经验, 9)
CFG_DEFINE_ENUM(奖励类型, CFG_REWARD_KIND_)

#define CFG_REWARD_SOURCE_(X) X(奖励配置, 0) X(关卡结算, 1)
CFG_DEFINE_ENUM(奖励来源, CFG_REWARD_SOURCE_)

#define CFG_CURRENCY_(X) X(金币, 0) X(灵玉, 1) X(体力, 2) X(广告, 3)
CFG_DEFINE_ENUM(货币枚举, CFG_CURRENCY_)

#define CFG_QUALITY_(X) X(绿色, 0) X(蓝色, 1) X(紫色, 2) X(金色, 3) X(红色, 4)
CFG_DEFINE_ENUM(品质, CFG_QUALITY_)

#define CFG_WEAPON_QUALITY_(X) X(绿色, 0) X(蓝色, 1) X(紫色, 2) X(金色, 3) X(红色, 4) X(彩色, 5)
CFG_DEFINE_ENUM(武器品质枚举, CFG_WEAPON_QUALITY_)

#define CFG_ELEMENT_(X) X(普, 0) X(木, 1) X(土, 2) X(水, 3) X(火, 4) X(金, 5) X(无, 6) X(五行, 7) X(All, 8)
CFG_DEFINE_ENUM(属性, CFG_ELEMENT_)

// Weapon ids: player weapons, minion, companion and dungeon weapons, the
// dragons' skills and the dungeon's good bullet.
#define CFG_WEAPON_(X) \
  X(无, 0) \
  X(手枪, 1000) \
  X(篮球, 1100) \
  X(熊猫, 1200) \
  X(轩辕剑, 2000) \
  X(寒冰剑, 3000) \
  X(阴阳剑, 4000) \
  X(毒剑, 5000) \
  X(火剑, 6000) \
  X(无双重剑, 7000) \
  X(龙之力, 8000) \
  X(弓箭手, 9000) \
  X(追踪打击, 10000) \
  X(蜘蛛花, 11000) \
  X(贴身武器, 12000) \
  X(灵蝶, 13000) \
  X(护卫, 14000) \
  X(神兽, 15000) \
  X(神兽喷火, 16000) \
  X(雷霆战斧, 17000) \
  X(射日弓, 18000) \
  X(地雷陷阱, 19000) \
  X(法阵, 20000) \
  X(鬼切, 21000) \
  X(龙卷风, 22000) \
  X(脉冲, 23000) \
  X(神兽2代, 24000) \
  X(玄武杵, 25000) \
  X(金箍棒, 26000) \
  X(火蛇阵, 27000) \
  X(乾坤圈, 28000) \
  X(灵光阵, 29000) \
  X(火尖枪, 30000) \
  X(安魂法阵, 31000) \
  X(玄武护盾, 32000) \
  X(坠星杵, 33000) \
  X(来回伸缩剑, 34000) \
  X(八卦阵, 35000) \
  X(打神鞭, 36000) \
  X(小怪跟踪, 10) \
  X(小怪脉冲, 20) \
  X(小怪直线, 30) \
  X(蜘蛛花贴身武器, 31) \
  X(小蜘蛛花贴身武器, 32) \
  X(护卫武器, 33) \
  X(副本子弹, 50) \
  X(副本导弹, 51) \
  X(副本轰炸, 52) \
  X(副本激光, 53) \
  X(副本手雷, 54) \
  X(副本2子弹, 55) \
  X(屎壳郎子弹, 56) \
  X(龙跟踪, 100) \
  X(龙直线, 110) \
  X(龙狂暴加速, 120) \
  X(龙流星群, 130) \
  X(龙小角度跟踪, 140) \
  X(龙散射, 150) \
  X(龙跟踪多个, 160) \
  X(副本好子弹, 200)
CFG_DEFINE_ENUM(武器枚举, CFG_WEAPON_)

#define CFG_CHEST_(X) \
  X(高级宝箱, 0) X(初级宝箱, 1) X(金色宝箱, 2) X(保底宝箱, 3) X(小怪, 4) X(混沌宝箱, 5) X(同色宝箱, 6) X(屎壳郎buff, 7)
CFG_DEFINE_ENUM(宝箱类型, CFG_CHEST_)

#define CFG_LOONG_STATE_(X) X(普通, 0) X(生气, 1)
CFG_DEFINE_ENUM(LoongState, CFG_LOONG_STATE_)

#define CFG_GUIDE_FINGER_(X) \
  X(角色按钮弱引导手指, 0) X(角色装备弱引导手指, 1) X(角色穿上装备弱引导手指, 2) X(武器升级弱引导手指, 3) \
  X(主线任务引导手指, 4) X(升级专项天赋, 5) X(战场五行弱引导, 6) X(太难了_困难, 7) X(太难了_升级, 8)
CFG_DEFINE_ENUM(弱引导手指, CFG_GUIDE_FINGER_)

#define CFG_HERO_(X) X(保安, 100) X(练习生, 200) X(熊猫, 300)
CFG_DEFINE_ENUM(主角Enum, CFG_HERO_)

// Affix categories of the affix table; `专属` also stands for a category
// text that names no member.
#define CFG_AFFIX_CATEGORY_(X) \
  X(专属, 0) \
  X(飞行速度, 1) \
  X(伤害, 2) \
  X(数量, 3) \
  X(分裂, 4) \
  X(体积, 5) \
  X(暴击率, 6) \
  X(暴击伤害, 7) \
  X(穿透, 8) \
  X(冷却, 9) \
  X(生命值, 10) \
  X(生命值百分比, 11) \
  X(属性攻击, 12) \
  X(属性伤害, 13) \
  X(属性抗性, 14) \
  X(经验加成, 15) \
  X(金币加成, 16) \
  X(类别专属, 17) \
  X(类别飞行速度, 18) \
  X(类别攻击, 19) \
  X(类别数量, 20) \
  X(类别连发数量, 21) \
  X(类别体积, 22) \
  X(类别分裂, 23) \
  X(类别暴击, 24) \
  X(类别暴击伤害, 25) \
  X(类别穿透, 26) \
  X(类别cd, 27) \
  X(全局伤害, 28) \
  X(降低龙狂暴, 29) \
  X(降低龙初速, 30) \
  X(降低龙攻率, 31) \
  X(开局减冷却, 32) \
  X(保底保紫金, 33) \
  X(增加生命值, 34) \
  X(加攻击距离, 35) \
  X(词条全要加, 36) \
  X(封印我武器, 37) \
  X(变化龙属性, 38) \
  X(降低龙血量, 39) \
  X(龙彻底禁魔, 40) \
  X(再一次免费, 41) \
  X(得武器宝箱, 42) \
  X(立即杀车厢, 43) \
  X(混沌冻结龙, 44) \
  X(主动技能, 45)
CFG_DEFINE_ENUM(词条类别, CFG_AFFIX_CATEGORY_)

// The hero stats, the key of every stat-bonus dictionary (affixes, growth
// tracks, talents, equipment, hero skills); 生命值百分比 to 伤害 hold fractions.
#define CFG_HERO_STAT_(X) \
  X(生命, 0) X(攻击, 1) X(金系防御, 2) X(金系攻击, 3) X(木系防御, 4) X(木系攻击, 5) X(水系防御, 6) X(水系攻击, 7) \
  X(火系防御, 8) X(火系攻击, 9) X(土系防御, 10) X(土系攻击, 11) X(技能CD, 12) X(暴击伤害, 13) X(专属, 14) \
  X(暴击率, 15) X(生命值百分比, 16) X(金系攻击百分比, 17) X(木系攻击百分比, 18) X(水系攻击百分比, 19) \
  X(火系攻击百分比, 20) X(土系攻击百分比, 21) X(伤害, 22)
CFG_DEFINE_ENUM(玩家常用属性, CFG_HERO_STAT_)

#define CFG_TALENT_(X) \
  X(攻击力, 0) X(生命, 1) X(技能CD, 2) X(暴击伤害, 3) X(词条刷新, 4) X(关卡产出金币, 5) X(关卡产出碎片, 6) \
  X(关卡产出灵玉, 7) X(关卡产出装备碎片, 8) X(复活词条, 9)
CFG_DEFINE_ENUM(天赋类型, CFG_TALENT_)

#define CFG_EQUIP_BONUS_(X) \
  X(剑类伤害, 0) X(阵类伤害, 1) X(唤类伤害, 2) X(杵类伤害, 3) X(名器类伤害, 4) X(暴击率, 5) X(暴击伤害, 6) \
  X(经验加成, 7) X(技能cd, 8) X(基础攻击, 9) X(全属性抗性, 10) X(全属性攻击, 11)
CFG_DEFINE_ENUM(装备加成类型, CFG_EQUIP_BONUS_)

// Named interface pictures of the icon table.
#define CFG_ICON_(X) \
  X(金币, 0) \
  X(灵玉, 1) \
  X(体力, 2) \
  X(广告, 3) \
  X(绿色背景, 4) \
  X(蓝色背景, 5) \
  X(紫色背景, 6) \
  X(金色背景, 7) \
  X(红色背景, 8) \
  X(彩色背景, 9) \
  X(黑色勾玉, 10) \
  X(绿色勾玉, 11) \
  X(蓝色勾玉, 12) \
  X(紫色勾玉, 13) \
  X(金色勾玉, 14) \
  X(红色勾玉, 15) \
  X(彩色勾玉, 16) \
  X(天赋攻击力, 17) \
  X(天赋生命, 18) \
  X(天赋灰色攻击力, 19) \
  X(天赋灰色生命, 20) \
  X(天赋五行, 21) \
  X(天赋灰色五行, 22) \
  X(未知, 23) \
  X(碎片, 24) \
  X(货币背景, 25) \
  X(经验, 26) \
  X(天赋技能CD, 27) \
  X(天赋灰色技能CD, 28) \
  X(天赋暴击伤害, 29) \
  X(天赋词条刷新, 30) \
  X(天赋关卡产出金币, 31) \
  X(天赋关卡产出碎片绿色, 32) \
  X(天赋灰色暴击伤害, 33) \
  X(天赋灰色词条刷新, 34) \
  X(天赋灰色关卡产出金币, 35) \
  X(天赋灰色关卡产出碎片, 36) \
  X(装备词条伤害, 37) \
  X(装备词条暴击率, 38) \
  X(装备词条暴击伤害, 39) \
  X(装备词条生命值, 40) \
  X(装备词条生命值百分比, 41) \
  X(装备词条属性攻击, 42) \
  X(装备词条属性抗性, 43) \
  X(装备词条经验加成, 44) \
  X(装备词条金币加成, 45) \
  X(装备词条冷却, 46) \
  X(装备词条类别cd, 47) \
  X(装备词条类别暴击, 48) \
  X(装备词条类别暴击伤害, 49) \
  X(装备词条类别体积, 50) \
  X(装备词条类别攻击, 51) \
  X(剑类伤害, 52) \
  X(杵类伤害, 53) \
  X(唤类伤害, 54) \
  X(名器类伤害, 55) \
  X(阵类伤害, 56) \
  X(暴击率, 57) \
  X(暴击伤害, 58) \
  X(经验加成, 59) \
  X(技能cd, 60) \
  X(基础攻击, 61) \
  X(绿色背景武器, 62) \
  X(蓝色背景武器, 63) \
  X(紫色背景武器, 64) \
  X(金色背景武器, 65) \
  X(绿色背景装备, 66) \
  X(蓝色背景装备, 67) \
  X(紫色背景装备, 68) \
  X(金色背景装备, 69) \
  X(金币背景, 70) \
  X(商店金币背景, 71) \
  X(商店钻石背景, 72) \
  X(商店绿色背景, 73) \
  X(商店蓝色背景, 74) \
  X(商店紫色背景, 75) \
  X(商店金色背景, 76) \
  X(商店钻石, 77) \
  X(商店金币1, 78) \
  X(商店金币2, 79) \
  X(商店金币3, 80) \
  X(打折红, 81) \
  X(打折绿, 82) \
  X(绿色武器碎片, 83) \
  X(蓝色武器碎片, 84) \
  X(紫色武器碎片, 85) \
  X(金色武器碎片, 86) \
  X(合成子弹1, 87) \
  X(合成子弹1bg, 88) \
  X(合成子弹2, 89) \
  X(合成子弹2bg, 90) \
  X(合成子弹4, 91) \
  X(合成子弹4bg, 92) \
  X(合成子弹8, 93) \
  X(合成子弹8bg, 94) \
  X(合成子弹16, 95) \
  X(合成子弹16bg, 96) \
  X(合成子弹32, 97) \
  X(合成子弹32bg, 98) \
  X(合成子弹64, 99) \
  X(合成子弹64bg, 100) \
  X(合成子弹128, 101) \
  X(合成子弹128bg, 102) \
  X(默认装备, 103) \
  X(金, 104) \
  X(木, 105) \
  X(水, 106) \
  X(火, 107) \
  X(土, 108) \
  X(全属性抗性, 109) \
  X(全属性攻击, 110) \
  X(活跃值, 111) \
  X(金字, 112) \
  X(木字, 113) \
  X(水字, 114) \
  X(火字, 115) \
  X(土字, 116) \
  X(普字, 117) \
  X(易暴怒, 118) \
  X(高伤害, 119) \
  X(易反伤, 120) \
  X(速度快, 121) \
  X(血量高, 122) \
  X(商店金币视频, 123) \
  X(商店钻石视频, 124) \
  X(商店绿色视频, 125) \
  X(商店蓝色视频, 126) \
  X(商店紫色视频, 127) \
  X(商店金色视频, 128) \
  X(主角碎片100, 129) \
  X(主角碎片200, 130) \
  X(主角碎片300, 131) \
  X(天赋关卡产出灵玉, 132) \
  X(天赋关卡产出装备碎片, 133) \
  X(天赋复活词条, 134) \
  X(天赋关卡产出碎片蓝色, 135) \
  X(天赋关卡产出碎片紫色, 136) \
  X(天赋关卡产出碎片金色, 137) \
  X(天赋关卡产出碎片红色, 138) \
  X(红色武器碎片, 139) \
  X(葫芦经验, 140) \
  X(血量加成, 141) \
  X(高级词条, 142) \
  X(装备词条类别专属, 143) \
  X(装备词条类别飞行速度, 144) \
  X(装备词条类别数量, 145) \
  X(装备词条类别连发数量, 146) \
  X(装备词条类别分裂, 147) \
  X(装备词条类别穿透, 148) \
  X(红色背景装备, 149)
CFG_DEFINE_ENUM(Icon枚举, CFG_ICON_)

// Effect kinds of companion fruits (果实配置Data.BuffType).
struct 果实配置常量 {
  // These are plain int constants, so they compare directly with an integer, but they have no
  // EnumInfo and EnumName and ParseEnum do not accept them. The kinds run from 1 to 8 without a
  // gap, and 0 is none of them.
  static constexpr int 全局伤害 = 1;
  static constexpr int 过关金币加成 = 2;
  static constexpr int 过关钻石加成 = 3;
  static constexpr int 高级词条概率 = 4;
  static constexpr int 血量加成 = 5;
  static constexpr int 过关紫色碎片产出 = 6;
  static constexpr int 过关装备碎片 = 7;
  static constexpr int 过关获得金色碎片额外 = 8;
};
