/*
 * Fills one activity bar, daily or weekly, from tier rows and the player's points. Each tier slot
 * receives a reward cell, a threshold and its claimed state, and the slider segments are then
 * drawn from the thresholds stored in the slots. The slots must therefore be updated before the
 * segments are filled.
 */
#include "progression/task_screen/活跃.h"

#include <algorithm>
#include <string>

#include "config/config_enums.h"
#include "config/level_tables/奖励配置.h"
#include "core/boot/Boot.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(活跃)

活跃::活跃(const 活跃& o)
    : eng::Component(o),
      类别(o.类别),
      奖励列表(eng::CopyRefs(o.奖励列表, o)),
      当前活跃度文本(场景引用<eng::Text>::ForCopy(o.当前活跃度文本, o)),
      分段Slider(eng::CopyRefs(o.分段Slider, o)),
      测试值(o.测试值) {}

void 活跃::配置活跃奖励(const std::vector<任务数据::行>& rows, int p, 活跃类别 c) {
  类别 = c;
  const bool 日 = c == 活跃类别::日活跃;
  const std::string name = 日 ? "日活跃" : "周活跃";
  if (eng::Text* t = 当前活跃度文本.Get(this)) t->set_text(std::to_string(p));
  奖励Help* help = 奖励Help::Instance();
  const 奖励配置* table = 奖励配置::Instance();
  // Stops at the shorter of the two lists, so surplus slots keep their state and surplus rows are
  // not shown.
  for (size_t i = 0; i < 奖励列表.size() && i < rows.size(); ++i) {
    活跃度奖励* slot = 奖励列表[i].Get(this);
    const auto& row = rows[i];
    if (!slot || !row || !help || !table) continue;
    const bool claimed = Task数据::Instance().活跃奖励是否领取(row->id, 日);
    std::vector<Comp奖励Icon*> cells = help->获取奖励Comp(table->Get奖励数据(row->reward), 1, true, true, true);
    eng::Log::Info("当前奖励是" + name + "活跃度" + std::to_string(row->conditionNum) + "的，他的奖励列表个数为：" +
                   std::to_string(cells.size()));
    if (cells.empty()) {
      // The slot keeps its previous look and threshold.
      eng::Log::Info("当前奖励" + name + "活跃度" + std::to_string(row->conditionNum) + "的奖励配置个数为0");
      continue;
    }
    std::string names;
    for (Comp奖励Icon* cell : cells) names += cell->gameObject()->name() + "---";
    // A slot shows one cell. The first is given to it and the rest go back to the pool.
    slot->放入格子(cells.front());
    for (size_t k = 1; k < cells.size(); ++k) cells[k]->回收();
    slot->更新奖励(row->conditionNum, p, claimed, c, row->reward);
    slot->任务Id = row->id;
    cells.front()->执行动画(nullptr);
    eng::Log::Info("当前奖励" + name + "活跃度" + std::to_string(row->conditionNum) + "的奖励配置名称为:" + names);
  }
  填充(p);
}

// Each segment covers the span from the previous threshold to its own. With thresholds 20 and 40
// and 30 points, the first runs 0 to 20 and is full, and the second runs 20 to 40 and stands at
// 30.
void 活跃::填充(int p) {
  float low = 0;
  for (size_t i = 0; i < 分段Slider.size(); ++i) {
    eng::Slider* s = 分段Slider[i].Get(this);
    活跃度奖励* slot = i < 奖励列表.size() ? 奖励列表[i].Get(this) : nullptr;
    if (!s || !slot) continue;
    const float high = static_cast<float>(slot->当前活跃度);
    s->set_minValue(low);
    s->set_maxValue(std::max(high, low));
    s->set_value(std::clamp(static_cast<float>(p), low, std::max(high, low)));
    // The lower bound never falls, so a threshold below the one before gives an empty span instead
    // of a reversed one. A skipped segment leaves the bound alone, and the next one covers its
    // span as well.
    low = std::max(high, low);
  }
}

void 活跃::测试Slider() {
  M0::Boot* b = M0::Boot::Instance();
  if (!b || !b->可以作弊) return;
  // Moves only the sliders. The number text and the slots stay as they were.
  填充(测试值);
}
