/*
 * Forms analytics events as a key with optional JSON and keeps the latest ones in a list held by
 * the current engine context. The difficulty helpers choose an id and go through Js打点, while
 * parameter lists become a map and go through 自定义事件; both paths end in 形成.
 */
#include "startup/host_bridge/JsHelp.h"

#include "engine/core/Context.h"

namespace startup {

namespace {

struct 事件记录 {
  std::deque<JsHelp::事件> 事件;
};

void 形成(std::string key, std::string json) {
  auto& list = eng::Context::Current().Service<事件记录>().事件;
  // The newest event goes to the back and the oldest leaves from the front, so the 201st pushes
  // out the first.
  list.push_back({std::move(key), std::move(json)});
  while (list.size() > JsHelp::k保留事件) list.pop_front();
}

std::string 编号(龙打点 type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void JsHelp::Init(const std::string& id) { (void)id; }

void JsHelp::自定义事件无参(const std::string& key) { (void)key; }

void JsHelp::自定义事件(const std::string& key, const eng::Json& ppp) {
  if (!ppp.is_object() || ppp.empty()) return;
  形成(key, eng::DumpJson(ppp));
}

void JsHelp::Js打点(龙打点 type, int p) {
  (void)p;
  // Empty JSON marks an event without parameters.
  形成(编号(type), "");
}

void JsHelp::Js打点呆参数(const std::string& type, const std::vector<参数>& 参数s) {
  eng::Json map = eng::Json::object();
  // A key that occurs twice keeps its last value.
  for (const auto& e : 参数s) {
    if (e.t2.is_boolean()) {
      map[e.t1] = e.t2.get<bool>() ? "1" : "-1";
    } else {
      map[e.t1] = e.t2;
    }
  }
  自定义事件(type, map);
}

void JsHelp::Js打点呆参数(龙打点 type, int p, const std::vector<参数>& 参数s) {
  (void)p;
  Js打点呆参数(编号(type), 参数s);
}

void JsHelp::难度三选一(龙打点 d1, 龙打点 d2, 龙打点 d3, int p, const std::string& 难度) {
  if (难度 == "普通") {
    Js打点(d1, p);
  } else if (难度 == "困难") {
    Js打点(d2, p);
  } else if (难度 == "噩梦") {
    Js打点(d3, p);
  }
}

void JsHelp::难度三选一(龙打点 d1, 龙打点 d2, 龙打点 d3, int p, int 难度) {
  if (难度 == 0) {
    Js打点(d1, p);
  } else if (难度 == 1) {
    Js打点(d2, p);
  } else if (难度 == 2) {
    Js打点(d3, p);
  }
}

int JsHelp::关卡偏移(龙打点 type, int 章节) {
  const int v = static_cast<int>(type);
  // The range covers the blocks with base ids 8 to 275. Chapter 3 gives offset 2, so base 8 leads
  // to id 10.
  const bool 前25章 = (v >= static_cast<int>(龙打点::普通难度开始人数) &&
                       v <= static_cast<int>(龙打点::普通难度系统技能免费使用)) ||
                      type == 龙打点::困难开始人数 || type == 龙打点::噩梦开始人数;
  if (前25章) return 章节 - 1;
  if (type == 龙打点::普通难度第26关开始人数 || type == 龙打点::普通难度第26关胜利结算人数 ||
      type == 龙打点::困难第26关开始人数)
    return 章节 - 26;
  return 0;
}

// This is the live list, so later events change what the caller sees.
const std::deque<JsHelp::事件>& JsHelp::已形成事件() { return eng::Context::Current().Service<事件记录>().事件; }

}  // namespace startup
