#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/UiEvent.h"

class BaseWindow;
namespace M0 {
class Boot;
}

#define UI_RED_DOT_TRIGGER_(X) X(不判断, 0) X(每秒, 1) X(某界面开启, 2) X(某界面关闭, 3) X(某个事件后, 4) X(通用红点事件, 5)
CFG_DEFINE_ENUM(红点判断时机, UI_RED_DOT_TRIGGER_)

// The red-dot badge: its own object shows exactly while the owner's
// predicate holds. It looks again on its triggers (every second, a window
// opening or closing whose name holds a fragment, the bus event "红点更新",
// or the owner's own 检查事件 call), and raises ShowRedPointEvent after each
// look. The triggers are subscribed once, at its creation or its first
// SetShow红点, and removed when it goes.
class Comp红点 : public eng::Component {
  ENG_COMPONENT(Comp红点)

 public:
  Comp红点() = default;
  Comp红点(const Comp红点& o) : eng::Component(o), 判断时机s(o.判断时机s) {}

  // t1 the trigger, t2 a window-name fragment (window triggers only).
  std::vector<组合类<红点判断时机, std::string>> 判断时机s;
  bool bInit = false;
  eng::UiEvent<Comp红点*> ShowRedPointEvent;
  std::function<bool()> Show红点;

  // Takes the predicate and applies it now (without raising the event).
  void SetShow红点(std::function<bool()> f);
  // Looks again now.
  void 检查事件();
  void 每秒判断() { 检查事件(); }
  void 检查开启窗口(BaseWindow* w);
  void 检查关闭窗口(BaseWindow* w);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void 订阅();
  void 按窗口(红点判断时机 kind, BaseWindow* w);

  eng::Ref<M0::Boot> 秒表;
};

ENG_FIELDS(Comp红点, 判断时机s)
