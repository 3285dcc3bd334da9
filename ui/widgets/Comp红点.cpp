#include "ui/widgets/Comp红点.h"

#include "core/base_window/BaseWindow.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "core/singleton/场景查找.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp红点)

namespace {
constexpr const char* kOpen = "OpenWindow";
constexpr const char* kClose = "CloseWindow";
constexpr const char* kRedDot = "红点更新";
}  // namespace

void Comp红点::Awake() {
  if (!bInit) 订阅();
}

void Comp红点::SetShow红点(std::function<bool()> f) {
  Show红点 = std::move(f);
  // Showing an object that was never active runs its creation first, which
  // subscribes the triggers; the guard below then finds them subscribed.
  gameObject()->SetActive(Show红点 && Show红点());
  if (!bInit) 订阅();
}

void Comp红点::订阅() {
  bInit = true;
  auto& bus = M0::MyEvent::Instance();
  for (const auto& e : 判断时机s) {
    switch (e.t1) {
      case 红点判断时机::每秒:
        // The scene's boot object, when there is one; a badge does not make one.
        if (!秒表) 秒表 = M0::FindObjectOfType<M0::Boot>();
        if (秒表) 秒表->每秒执行事件.Add({this, &Comp红点::每秒判断});
        break;
      case 红点判断时机::某界面开启:
        bus.AddEvent(kOpen, this, &Comp红点::检查开启窗口);
        break;
      case 红点判断时机::某界面关闭:
        bus.AddEvent(kClose, this, &Comp红点::检查关闭窗口);
        break;
      case 红点判断时机::通用红点事件:
        bus.AddEvent(kRedDot, this, &Comp红点::检查事件);
        break;
      case 红点判断时机::不判断:
      case 红点判断时机::某个事件后:
        break;
    }
  }
}

void Comp红点::OnDestroy() {
  if (!bInit) return;
  auto& bus = M0::MyEvent::Instance();
  for (const auto& e : 判断时机s) {
    switch (e.t1) {
      case 红点判断时机::每秒:
        if (秒表) 秒表->每秒执行事件.Remove({this, &Comp红点::每秒判断});
        break;
      case 红点判断时机::某界面开启:
        bus.RemoveEvent(kOpen, this, &Comp红点::检查开启窗口);
        break;
      case 红点判断时机::某界面关闭:
        bus.RemoveEvent(kClose, this, &Comp红点::检查关闭窗口);
        break;
      case 红点判断时机::通用红点事件:
        bus.RemoveEvent(kRedDot, this, &Comp红点::检查事件);
        break;
      case 红点判断时机::不判断:
      case 红点判断时机::某个事件后:
        break;
    }
  }
  Show红点 = nullptr;
}

void Comp红点::检查事件() {
  eng::GameObject* g = gameObject();
  if (!g || !alive()) return;
  if (Show红点) g->SetActive(Show红点());
  ShowRedPointEvent.Invoke(this);
}

void Comp红点::检查开启窗口(BaseWindow* w) { 按窗口(红点判断时机::某界面开启, w); }
void Comp红点::检查关闭窗口(BaseWindow* w) { 按窗口(红点判断时机::某界面关闭, w); }

void Comp红点::按窗口(红点判断时机 kind, BaseWindow* w) {
  // Only the first entry of the kind names the windows that count.
  for (const auto& e : 判断时机s) {
    if (e.t1 != kind) continue;
    if (w && w->gameObject() && w->gameObject()->name().find(e.t2) != std::string::npos) 检查事件();
    return;
  }
}
