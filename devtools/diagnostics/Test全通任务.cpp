/*
 * Copies each level-select task into a flat record, turns it into JSON, and both logs and returns
 * the lines.
 */
#include "devtools/diagnostics/Test全通任务.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"

ENG_REGISTER_COMPONENT(Test全通任务)

std::vector<std::string> Test全通任务::Test任务情况() {
  std::vector<std::string> out;
  for (const auto& t : Task数据::Instance().ListLevelSelectReward) {
    Test情况 c;
    c.Id = t.key;
    // The decimal digits of curLevel are split: 321 gives 普通 1, 困难 20 and 噩梦 3.
    c.普通 = t.curLevel % 10;
    c.困难 = t.curLevel % 100 - t.curLevel % 10;
    c.噩梦 = t.curLevel / 100;
    c.奖励Id = t.rewardId;
    c.领奖 = t.CanReceived();
    c.已领奖 = t.alreadyReceived;
    out.push_back(eng::ToJsonText(c));
    eng::Log::Info(out.back());
  }
  return out;
}
