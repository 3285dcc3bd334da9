/*
 * Automates the affix choice: the OpenWindow event resets the state flags for a new offer, and 每帧
 * waits for the cards, counts the panel and lets 按卡_ press one. Any policy other than first or
 * random closes the window instead. An offer is taken up only through that event, so the object
 * must exist before the event fires. The destructor removes the handler that the constructor
 * added.
 */
#include "app/战斗运行_词条.h"

#include "battle/战斗日志.h"
#include "battle_ui/affix_choice/Comp词条.h"
#include "battle_ui/affix_choice/词条选择界面.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"

namespace {

词条选择界面* 窗口() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  static const std::string 名字("词条选择界面");
  return wm ? wm->getWindow<词条选择界面>(名字) : nullptr;
}

}  // namespace

战斗运行词条::战斗运行词条(std::string 策略) : 策略_(std::move(策略)) {
  M0::MyEvent::Instance().AddEvent(M0::EventKey_OpenWindow, this, &战斗运行词条::打开);
}

战斗运行词条::~战斗运行词条() { M0::MyEvent::Instance().RemoveEvent(M0::EventKey_OpenWindow, this, &战斗运行词条::打开); }

void 战斗运行词条::打开(BaseWindow* w) {
  if (!dynamic_cast<词条选择界面*>(w)) return;
  待选_ = true;
  计入_ = false;
  已按_ = false;
  等待帧_ = 0;
}

void 战斗运行词条::每帧() {
  if (按卡_.按下中()) {
    按卡_.每帧();
    return;
  }
  词条选择界面* w = 窗口();
  if (!w || !w->isOpen || !w->gameObject()->activeSelf() || !w->可以选择()) {
    待选_ = false;
    return;
  }
  if (!待选_) return;
  std::vector<Comp词条*> cards = w->显示的卡片();
  // A panel is an offer that shows cards; one without any has closed at once.
  if (cards.empty()) return;
  if (!计入_) {
    计入_ = true;
    ++panels_;
  }
  std::vector<eng::GameObject*> objects;
  bool ready = true;
  for (Comp词条* c : cards) {
    objects.push_back(c->gameObject());
    ready = ready && 战斗运行按卡::可按(c->gameObject());
  }
  // The press as soon as the cards are in (or after a while anyway); one
  // that did not take is tried again after a while.
  ++等待帧_;
  // The wait is 1 frame for a first press with all cards ready, and 30 when a card is not ready or
  // an earlier press left the window open.
  if (等待帧_ < (已按_ || !ready ? k重试帧 : 1)) return;
  if (策略_ != "first" && 策略_ != "random") {
    if (auto* log = 战斗日志::当前())
      log->记录("panel", {{"what", "affix choice"}, {"policy", 策略_}, {"cards", static_cast<int>(cards.size())},
                          {"choice", 0}});
    待选_ = false;
    w->CloseWindow();
    return;
  }
  const int k = 按卡_.按(objects, 策略_, "词条选择界面");
  if (k < 0) return;
  const int id = cards[static_cast<size_t>(k)]->当前词条() ? cards[static_cast<size_t>(k)]->当前词条()->Id : 0;
  // A retry comes through here again with 已按_ set, so the log line and chosen_ get one entry per
  // offer.
  if (!已按_) {
    if (auto* log = 战斗日志::当前())
      log->记录("panel", {{"what", "affix choice"}, {"policy", 策略_}, {"cards", static_cast<int>(cards.size())},
                          {"choice", id}});
    chosen_.push_back(id);
  }
  已按_ = true;
  等待帧_ = 0;
}
