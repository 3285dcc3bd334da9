#include "app/战斗运行_结算.h"

#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "battle_ui/defeat/失败界面.h"
#include "battle_ui/settlement/结算出口.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "startup/ads/广告Help.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

// Two seconds of frames.
constexpr int k再按帧数 = 120;

int 键(const 关卡Data& row) { return row.Id > 9999 ? row.Id : row.关卡序号; }

bool 显示中(const BaseWindow* w) { return w && w->gameObject()->activeInHierarchy() && !w->关闭中(); }

结算界面* 当前结算() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (!wm) return nullptr;
  // Asked every frame: the names are made once.
  static const std::string 名字[] = {结算界面::胜利窗口, 结算界面::失败窗口};
  for (const std::string& name : 名字)
    if (auto* w = wm->getWindow<结算界面>(name); 显示中(w)) return w;
  return nullptr;
}

}  // namespace

bool 战斗运行结算::按(const std::string& window, eng::GameObject* g, const char* button) {
  if (!g || !g->activeInHierarchy()) return false;
  if (auto* log = 战斗日志::当前()) log->记录("press", {{"window", window}, {"button", button}});
  eng::Canvas::ForceUpdateCanvases();
  eng::Input::InjectPointerDown(eng::UiQuery::ScreenCenterOf(g), 0);
  按下中_ = true;
  return true;
}

void 战斗运行结算::每帧() {
  // A press lasts one frame.
  if (按下中_) {
    eng::Input::InjectPointerUp(0);
    按下中_ = false;
    return;
  }
  if (已结束_) return;
  if (战场管理* b = 战场管理::GetInstance(); b && b->Cur关卡Data && b->CurLevel != 当前关卡_) {
    // What the record held for a level before it was played here.
    当前关卡_ = b->CurLevel;
    const int key = 键(*b->Cur关卡Data);
    if (!之前进度_.count(key)) 之前进度_[key] = User::Instance().Get关卡进度(key);
  }
  if (回家中_) {
    const std::string& scene = eng::Context::Current().scenes().activeSceneName();
    if (!战场管理::GetInstance() && scene == 结算出口::目标场景()) 结束();
    return;
  }
  失败窗口();
  if (!按下中_ && 结算策略_ != "none") 结算窗口();
}

void 战斗运行结算::失败窗口() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  失败界面* w = wm ? wm->getWindow<失败界面>("失败界面") : nullptr;
  const bool open = 显示中(w);
  if (!open) {
    if (失败开着_ && 已按复活_) ++revives;
    失败开着_ = false;
    已按复活_ = 已按放弃_ = false;
    失败等待_ = 0;
    return;
  }
  if (!失败开着_) {
    失败开着_ = true;
    ++deaths;
  }
  // A press that did not close the window (a refused or lost ad, or a
  // press that missed) is made again after a while.
  if ((已按复活_ || 已按放弃_) && ++失败等待_ < k再按帧数) return;
  if (已按复活_ && startup::广告Help::Instance().播放广告中) return;
  失败等待_ = 0;
  if (失败策略_ == "revive") {
    已按复活_ = 按("失败界面", w->复活按钮.Get(w), "复活按钮");
  } else {
    已按放弃_ = 按("失败界面", w->放弃按钮.Get(w), "放弃按钮");
  }
}

void 战斗运行结算::结算窗口() {
  结算界面* w = 当前结算();
  if (!w) {
    // Closed for the next level or the retry: the next one counts.
    已读结算_ = false;
    return;
  }
  if (已读结算_ || !w->奖励出现完()) return;
  已读结算_ = true;
  ++settlements;
  result = w->b胜利 ? "win" : "loss";
  if (战场管理* b = 战场管理::GetInstance()) progress = b->get进度().second;
  if (const 关卡Data* row = w->本官) {
    const int key = 键(*row);
    User& u = User::Instance();
    const int before = 之前进度_.count(key) ? 之前进度_[key] : 0;
    const int now = u.Get关卡进度(key);
    record = {{"level_key", key},
              {"progress_before", before},
              {"progress", now},
              {"first_clear", before < 100 && now >= 100},
              {"chapter", u.Level进度1},
              {"stamina", u.Get货币(货币枚举::体力)}};
  }
  rewards = eng::Json::array();
  for (Comp奖励Icon* c : w->奖励Icons)
    if (c) rewards.push_back({{"kind", cfg::EnumText(c->类型)}, {"item", c->item}, {"count", c->奖励数量}});
  if (auto* log = 战斗日志::当前())
    log->记录("settlement", {{"window", w->窗口名()}, {"result", result}, {"rewards", rewards}});
  const std::string window = w->窗口名();
  if (结算策略_ == "home") {
    回家中_ = 按(window, w->主页按钮.Get(w), "主页按钮");
    if (!回家中_) 结束();
    return;
  }
  if (结算策略_ == "quit" || 已继续_) {
    结束();
    return;
  }
  // replay presses on at every settlement, so a run plays for all its frames.
  const bool replay = 结算策略_ == "replay";
  bool pressed = false;
  if (w->b胜利) {
    if (结算策略_ == "next" || replay) pressed = 按(window, w->下一关Obj.Get(w), "下一关");
  } else {
    pressed = 按(window, w->重新开始按钮.Get(w), "重新开始");
  }
  已继续_ = !replay;
  // Nothing to press (no next level, or a win under retry): the run ends here.
  if (!pressed) 结束();
}

void 战斗运行结算::结束() {
  已结束_ = true;
  eng::Application::RequestQuit();
}
