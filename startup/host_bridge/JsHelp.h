#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/persisted_record/组合类.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "startup/host_bridge/枚举名表.h"

namespace startup {

// Event ids of the mini-game hosts' analytics (the value is the id). Most
// are the base of a block of per-level ids; see JsHelp::关卡偏移.
#define STARTUP_MINIGAME_EVENT_(X)                                                                               \
  X(进入加载界面, 1) X(进入游戏界面, 2) X(局内完成新手引导_系统对话欢迎, 3) X(局内完成新手引导_角色对话保安, 4)     \
  X(局内完成新手引导_出龙, 5) X(局内完成新手引导_系统对话左右划, 6) X(局内完成新手引导_引导使用飞剑, 7)             \
  X(普通难度开始人数, 8) X(普通难度胜利结算, 33) X(普通难度重开, 83) X(普通难度复活广告, 108)                     \
  X(普通难度免费刷新次数, 133) X(普通难度广告刷新次数, 158) X(普通难度广告全要次数, 183)                         \
  X(普通难度推送词条广告次数, 207) X(普通难度推送武器广告次数, 231) X(普通难度系统技能广告次数, 253)             \
  X(普通难度系统技能免费使用, 275) X(困难开始人数, 325) X(噩梦开始人数, 375) X(商店_每日商店刷新广告次数, 399)    \
  X(商店_每日商店钻石广告次数, 400) X(商店_每日商店广告券广告次数, 401) X(商店_普通宝箱广告次数, 402)             \
  X(商店_高级宝箱广告次数, 403) X(商店_金币广告次数, 404) X(商店_体力广告次数, 405) X(扫荡_广告次数, 406)         \
  X(七日签到_广告次数, 407) X(副本1_关卡内广告次数, 408) X(副本1_扫荡广告次数, 409) X(副本1_过关次数, 411)        \
  X(副本2_关卡内广告次数, 412) X(副本2_扫荡广告次数, 413) X(副本2_过关次数, 415) X(任务_广告次数, 416)            \
  X(第一关选择词条, 417) X(第2关进度30, 418) X(第2关进度50, 419) X(第2关进度80, 420) X(第3关进度30, 421)          \
  X(第3关进度50, 422) X(第3关进度80, 423) X(新打点加载界面, 424) X(普通难度第26关开始人数, 10026)                 \
  X(普通难度第26关胜利结算人数, 11026) X(困难第26关开始人数, 20026) X(新手第x宝箱, 30026) X(通关时长, 40000)       \
  X(关卡广告数量, 40001) X(统计关卡开始人数, 40002) X(统计关卡结算人数, 40003) X(统计复活广告使用, 40004)         \
  X(统计武器推送使用, 40005) X(统计词条推送使用, 40006) X(统计系统技能使用, 40007) X(统计结算双倍使用, 40008)     \
  X(统计词条刷新使用, 40009) X(统计我全都要使用, 40010) X(副本3_关卡内广告次数, 43001) X(副本3_扫荡广告次数, 43002) \
  X(副本3_过关次数, 43004)
enum class 龙打点 : int { STARTUP_MINIGAME_EVENT_(CFG_ENUM_MEMBER_) };

// The facade for the mini-game hosts' analytics. No mini-game host is
// connected on this platform, so an event is formed and goes nowhere; the
// operations stay callable everywhere and never affect the game. The last
// formed events are kept in the world (已形成事件) so the forms can be read.
class JsHelp : public eng::Component {
  ENG_COMPONENT(JsHelp)

 public:
  using 龙打点 = startup::龙打点;
  // A key and a value: a text, a number or a flag.
  using 参数 = 组合类<std::string, eng::Json>;

  // One formed event: the key and, when it has parameters, their JSON.
  struct 事件 {
    std::string key;
    std::string json;
    bool operator==(const 事件&) const = default;
  };
  static constexpr size_t k保留事件 = 200;

  // Set from the start; nothing reads it.
  static inline bool 可以打点 = true;
  std::string initId;

  // Registers the analytics app id; nothing to register with here.
  static void Init(const std::string& id);
  static void 自定义事件无参(const std::string& key);
  // A map with at least one entry forms key and JSON; an empty one nothing.
  static void 自定义事件(const std::string& key, const eng::Json& ppp);
  // Forms the id's number; the block offset p is not part of it.
  static void Js打点(龙打点 type, int p);
  // The pairs in order as a map (a flag becomes "1" or "-1", other values
  // stay as they are), then 自定义事件.
  static void Js打点呆参数(const std::string& type, const std::vector<参数>& 参数s);
  static void Js打点呆参数(龙打点 type, int p, const std::vector<参数>& 参数s);
  // d1, d2 or d3 for "普通", "困难", "噩梦" (or 0, 1, 2); anything else
  // reports nothing.
  static void 难度三选一(龙打点 d1, 龙打点 d2, 龙打点 d3, int p, const std::string& 难度);
  static void 难度三选一(龙打点 d1, 龙打点 d2, 龙打点 d3, int p, int 难度);

  // The block offset callers pass for a level of that chapter: 章节 − 1 for
  // the per-level ids of chapters 1 to 25, 章节 − 26 for those of chapter
  // 26 on, 0 for the others (the tutorial chest's index is the caller's).
  static int 关卡偏移(龙打点 type, int 章节);

  static const std::deque<事件>& 已形成事件();
};

}  // namespace startup

STARTUP_ENUM_NAMES(startup::龙打点, 龙打点, STARTUP_MINIGAME_EVENT_)
