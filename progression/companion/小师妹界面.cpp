/*
 * Hosts the seats and turns taps into popups. Opening the window gives every seat its number and
 * record; after that the seats refresh themselves, and the claim popup asks for 刷新小师妹数据 once more
 * when a claim is done. Seat numbers, not list positions, are what the player record and the popup
 * are given.
 */
#include "progression/companion/小师妹界面.h"

#include <cstdio>

#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/User.h"
#include "progression/companion/小师妹爱心弹窗.h"

ENG_REGISTER_COMPONENT(小师妹界面)

namespace {
int64_t 数(const std::string& s) {
  long long v = 0;
  return std::sscanf(s.c_str(), "%lld", &v) == 1 ? v : 0;
}
std::vector<场景引用<小师妹座位>> CopySeats(const std::vector<场景引用<小师妹座位>>& v, const eng::Component& o) {
  std::vector<场景引用<小师妹座位>> out;
  for (const auto& r : v) out.push_back(场景引用<小师妹座位>::ForCopy(r, o));
  return out;
}
}  // namespace

小师妹界面::小师妹界面(const 小师妹界面& o)
    : BaseWindow(o),
      小师妹座位列表(CopySeats(o.小师妹座位列表, o)),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 小师妹界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<小师妹界面> self(this);
  for (size_t i = 0; i < 小师妹座位列表.size(); ++i)
    if (小师妹座位* seat = 小师妹座位列表[i].Get(this))
      if (auto* b = seat->gameObject()->GetComponent<M0::GameButton>()) {
        // Captured by value, so each button keeps its own number: entry 0 reports seat 1, entry 2
        // seat 3.
        const int n = 座位号(i);
        b->GetEvent().AddListener([self, n] {
          if (self) self->小师妹点击事件(n);
        });
      }
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
}

void 小师妹界面::OpenWindow() {
  BaseWindow::OpenWindow();
  刷新小师妹数据();
}

void 小师妹界面::刷新小师妹数据() {
  for (size_t i = 0; i < 小师妹座位列表.size(); ++i)
    if (小师妹座位* seat = 小师妹座位列表[i].Get(this))
      seat->设置当前座位数据(User::Instance().根据序号获取小师妹数据(座位号(i)), 座位号(i));
}

void 小师妹界面::小师妹点击事件(int 序号) {
  const auto rec = User::Instance().根据序号获取小师妹数据(序号);
  if (!rec) {
    通用提示::Play("未解锁", 提示类型::感叹号);
    return;
  }
  M0::Boot* b = M0::Boot::Instance();
  const int64_t now = b ? b->Getlong精准时间() : 0;
  // Only the first entry of the seat counts, as in the seat's own lookup. While its buff runs the
  // tap does nothing, and the same goes for a running rest below.
  for (const auto& e : User::Instance().果实buff列表)
    if (e.t1 == 序号) {
      if (数(e.t3) - now > 0) return;
      break;
    }
  if (数(rec->t3) - now > 0) return;
  auto* popup = M1::Window管理器::Instance()->OpenWindow<小师妹爱心弹窗>();
  // The popup learns its seat only now; until this call it has no record to show or claim.
  if (popup) popup->设置打开位置的序列号(序号);
}
