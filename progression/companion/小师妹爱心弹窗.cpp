/*
 * Shows the fruit a companion offers and carries out the claim. 设置打开位置的序列号 has to be called after
 * the window is opened: it stores the seat number that the claim works with and fills the line and
 * the frame. The claim button and the ad callback both end in 领取buff, which reads the record
 * again, hands the claim to the player record, then closes the popup and has the seats screen
 * rebuild itself.
 */
#include "progression/companion/小师妹爱心弹窗.h"

#include <cstdio>

#include "config/misc_tables/小师妹配置.h"
#include "config/misc_tables/果实配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/User.h"
#include "player/广告目的.h"
#include "progression/companion/小师妹界面.h"
#include "startup/ads/广告Help.h"

ENG_REGISTER_COMPONENT(小师妹爱心弹窗)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
int64_t 数(const std::string& s) {
  long long v = 0;
  return std::sscanf(s.c_str(), "%lld", &v) == 1 ? v : 0;
}
void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}
}  // namespace

小师妹爱心弹窗::小师妹爱心弹窗(const 小师妹爱心弹窗& o)
    : BaseWindow(o),
      领取buff按钮(物体引用::ForCopy(o.领取buff按钮, o)),
      广告按钮(物体引用::ForCopy(o.广告按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)),
      品质1粉色(场景引用<eng::Image>::ForCopy(o.品质1粉色, o)),
      品质2红色(场景引用<eng::Image>::ForCopy(o.品质2红色, o)),
      buff显示列表(场景引用<Buff显示>::ForCopy(o.buff显示列表, o)),
      播放广告失败提示(物体引用::ForCopy(o.播放广告失败提示, o)) {}

void 小师妹爱心弹窗::Awake() {
  BaseWindow::Awake();
  // The listeners hold a Ref rather than this, so a call that comes after the window is gone does
  // nothing.
  eng::Ref<小师妹爱心弹窗> self(this);
  按下(领取buff按钮.Get(this), [self] {
    if (self) self->领取buff();
  });
  按下(广告按钮.Get(this), [self] {
    if (self) self->看广告领取奖励();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
}

void 小师妹爱心弹窗::设置打开位置的序列号(int 序号) {
  当前序号 = 序号;
  当前座位数据 = User::Instance().根据序号获取小师妹数据(序号);
  if (!当前座位数据) return;
  // An empty or unreadable id becomes 0. If the table has no such fruit, the quality is 0 and both
  // frames are hidden.
  const int id = static_cast<int>(数(当前座位数据->t2));
  if (Buff显示* line = buff显示列表.Get(this)) line->设置buff数据(id);
  const 果实配置* fruits = 果实配置::Instance();
  const 果实配置Data* f = fruits ? fruits->根据果实Id获取数据(id) : nullptr;
  const int q = f ? f->Quality : 0;
  if (eng::Image* i = 品质2红色.Get(this)) i->gameObject()->SetActive(q == 2);
  if (eng::Image* i = 品质1粉色.Get(this)) i->gameObject()->SetActive(q == 1);
}

void 小师妹爱心弹窗::领取buff() {
  // Read again: the record may have changed since the popup opened.
  当前座位数据 = User::Instance().根据序号获取小师妹数据(当前序号);
  if (!当前座位数据) return;
  M0::Boot* b = M0::Boot::Instance();
  const int64_t now = b ? b->Getlong精准时间() : 0;
  // The rest has to be over; this also covers an ad that ends after the seat was claimed another
  // way.
  if (数(当前座位数据->t3) - now > 0) {
    通用提示::Play("时间未到，不能领取buff", 提示类型::感叹号);
    return;
  }
  const 果实配置* fruits = 果实配置::Instance();
  const 果实配置Data* f = fruits && !当前座位数据->t2.empty()
                              ? fruits->根据果实Id获取数据(static_cast<int>(数(当前座位数据->t2)))
                              : nullptr;
  // No fruit waiting (already taken): nothing to claim.
  if (!f) return;
  const 小师妹配置* seats = 小师妹配置::Instance();
  const 小师妹配置Data* row = seats ? seats->根据座位号号获取小师妹数据(当前序号) : nullptr;
  // A seat without a table row passes a rest interval of 0.
  User::Instance().领取果实buff(当前序号, f->Id, f->Buff时效, row ? row->产生Buff间隔 : 0);
  // Built from the table row found before the claim, so it does not depend on what the claim did
  // to the record.
  const 多语言文本 text = fruits->根据果实获取buff说明多语言(f->Id);
  通用提示::Play3(文本翻译接口::翻译("获得buff:") + ZanvLocalization::格式化文本(文本翻译接口::翻译(text.first), text.second),
                  提示类型::成功);
  CloseWindow();
  // Comes after the claim so that the seats read the new record. With no such window there is
  // nothing to redraw.
  if (auto* w = M1::Window管理器::Instance()->getWindow<小师妹界面>("小师妹界面")) w->刷新小师妹数据();
}

// The claim waits for the ad's callback and is dropped if the popup has been destroyed by then.
void 小师妹爱心弹窗::看广告领取奖励() {
  eng::Ref<小师妹爱心弹窗> self(this);
  startup::广告Help::Instance().播放广告(
      广告目的::小师妹,
      [self] {
        if (self) self->领取buff();
      },
      nullptr, 广告时效::一次性);
}
