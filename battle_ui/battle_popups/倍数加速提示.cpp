/*
 * Decides how the player gets today's speed-up: at once after two or more ads, by a remaining free
 * use, or by watching an ad. SetUp stores the callback and picks the route; each granting route
 * runs the callback and then CloseWindow. Battle time is stopped only while the window waits for
 * the player's choice, and 暂停中_ records that.
 */
#include "battle_ui/battle_popups/倍数加速提示.h"

#include "battle/战场管理.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/ads/广告Help.h"

ENG_REGISTER_COMPONENT(倍数加速提示)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
void 显示(const 物体引用& r, const eng::Component* o, bool on) {
  if (auto* g = r.Get(o)) g->SetActive(on);
}
}  // namespace

倍数加速提示::倍数加速提示(const 倍数加速提示& o)
    : BaseWindow(o),
      obj免费加速(物体引用::ForCopy(o.obj免费加速, o)),
      obj视频加速(物体引用::ForCopy(o.obj视频加速, o)),
      视频1次(物体引用::ForCopy(o.视频1次, o)),
      视频2次(物体引用::ForCopy(o.视频2次, o)),
      免费次数配置(o.免费次数配置),
      视频1购买次数(o.视频1购买次数),
      进度条(场景引用<eng::Slider>::ForCopy(o.进度条, o)),
      广告按钮(物体引用::ForCopy(o.广告按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

void 倍数加速提示::Awake() {
  eng::Ref<倍数加速提示> self(this);
  // Both buttons share this wiring: the handler is passed as a member pointer and called only
  // while the window still exists.
  auto wire = [&](const 物体引用& r, void (倍数加速提示::*fn)()) {
    eng::GameObject* g = r.Get(this);
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(press);
    }
  };
  wire(广告按钮, &倍数加速提示::广告2被);
  wire(关闭按钮, &倍数加速提示::不加速度推出);
}

void 倍数加速提示::SetUp(std::function<void()> call) {
  倍数2方法 = std::move(call);
  当日 = User::Instance().Get当日广告已播放次数("倍数2");
  auto* bar = 进度条.Get(this);
  // The window is not opened on this route; the bar is set to full and the callback runs directly.
  if (当日 > 1) {
    if (bar) bar->set_value(1);
    if (倍数2方法) 倍数2方法();
    CloseWindow();
    return;
  }
  // The first ad of the day raises the free limit. With 1 configured and 2 bought, the limit is 1
  // before the ad and 3 after it, and uses already made today still count against it.
  cur免费次数 = 免费次数配置 + (当日 == 1 ? 视频1购买次数 : 0);
  const int used = UserHelp::Instance().Get当日限次(免费键);
  显示(obj免费加速, this, used < cur免费次数);
  显示(obj视频加速, this, used >= cur免费次数);
  显示(视频1次, this, 当日 <= 0);
  显示(视频2次, this, 当日 > 0);
  OpenWindow();
  if (bar) bar->set_value(当日 <= 0 ? 0.f : 0.5f);
  // A free use is spent immediately, so the window opens and closes within this call and needs no
  // pause.
  if (used < cur免费次数) {
    免费2被();
  } else {
    暂停中_ = true;
    M0::Boot::Instance()->SetTime0(暂停键, 0);
  }
}

void 倍数加速提示::免费2被() {
  // The use is recorded before the callback runs, so the day's count already includes it by then.
  UserHelp::Instance().当日保存限次(免费键);
  if (倍数2方法) 倍数2方法();
  CloseWindow();
}

void 倍数加速提示::广告2被() {
  eng::Ref<倍数加速提示> self(this);
  // The grant may arrive after the window is gone; then neither the callback nor the closing runs.
  auto granted = [self] {
    if (!self) return;
    if (self->倍数2方法) self->倍数2方法();
    self->CloseWindow();
  };
  startup::广告Help::Instance().播放广告(广告目的::倍数2, granted, nullptr, 广告时效::每日);
}

void 倍数加速提示::不加速度推出() { CloseWindow(); }

void 倍数加速提示::CloseWindow() {
  BaseWindow::CloseWindow();
  // The free and immediate routes close without having paused, so they must not reset the time
  // key.
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
}
