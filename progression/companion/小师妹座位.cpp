/*
 * Drives one seat as a small state machine. 刷新 runs every frame on the player record, the fruit
 * buff list and the clock: a running buff wins over a running rest, and with neither the seat
 * offers a fruit. Countdown texts are rewritten each frame, while 设置小师妹状态 rebuilds pictures,
 * frames and the heart tween only on a change of state or when the seat is handed data. 设置当前座位数据
 * has to come first, since the seat number it stores keys the lookups.
 */
#include "progression/companion/小师妹座位.h"

#include <cstdio>

#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/小师妹配置.h"
#include "config/misc_tables/果实配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(小师妹座位)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
using 图引用 = 场景引用<eng::Image>;
using 物体引用 = 场景引用<eng::GameObject>;

// Without a Boot the time is 0, so a positive end time then counts as still running.
int64_t 现在() {
  M0::Boot* b = M0::Boot::Instance();
  return b ? b->Getlong精准时间() : 0;
}
// A text that is not a whole number reads as 0 (a time long past).
int64_t 数(const std::string& s) {
  long long v = 0;
  return std::sscanf(s.c_str(), "%lld", &v) == 1 ? v : 0;
}
void 显(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void 显(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
// The first entry of the seat wins. The pointer leads into the player's own list, so use it before
// that list changes.
const 组合类3<int, std::string, std::string>* 找buff(int seat) {
  for (const auto& e : User::Instance().果实buff列表)
    if (e.t1 == seat) return &e;
  return nullptr;
}
}  // namespace

// Scene references are rebuilt for the copy and the picture list is copied as it is. The runtime
// fields are left out, so a copy starts with seat number 0, no record and no tween.
小师妹座位::小师妹座位(const 小师妹座位& o)
    : eng::Component(o),
      小师妹亮(图引用::ForCopy(o.小师妹亮, o)),
      小师妹暗(图引用::ForCopy(o.小师妹暗, o)),
      小师妹图片列表(o.小师妹图片列表),
      特效(图引用::ForCopy(o.特效, o)),
      爱心(物体引用::ForCopy(o.爱心, o)),
      爱心特效(图引用::ForCopy(o.爱心特效, o)),
      品质1粉色(图引用::ForCopy(o.品质1粉色, o)),
      品质2红色(图引用::ForCopy(o.品质2红色, o)),
      倒计时(文本引用::ForCopy(o.倒计时, o)),
      天赋说明(文本引用::ForCopy(o.天赋说明, o)),
      红点(物体引用::ForCopy(o.红点, o)),
      天赋图标(图引用::ForCopy(o.天赋图标, o)) {}

// A negative time shows as 00:00. Example: 3725 s gives 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so
// "02:05".
std::string 小师妹座位::分秒(int64_t s) {
  if (s < 0) s = 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

void 小师妹座位::显示果实文本(ZanvLocalization::本地化组件txt* t, int 果实Id) {
  const 果实配置* table = 果实配置::Instance();
  if (!t || !table || !table->根据果实Id获取数据(果实Id)) return;
  const 多语言文本 text = table->根据果实获取buff说明多语言(果实Id);
  t->Set词条ID(text.first);
  for (const auto& p : text.second) t->Add参数(p, false);
  t->刷新();
}

// At most one frame is on; a quality other than 1 or 2 hides both.
void 小师妹座位::显示品质(int quality) {
  显(品质2红色.Get(this), quality == 2);
  显(品质1粉色.Get(this), quality == 1);
}

void 小师妹座位::设置当前座位数据(const std::optional<组合类3<int, std::string, std::string>>& 数据, int 序号) {
  当前座位数据 = 数据;
  // With 重置 stored, the next 刷新 of an unlocked seat finds a different state, whichever it is, and
  // rebuilds the looks.
  当前状态 = 重置;
  座位号 = 序号;
  设置小师妹状态(重置);
}

void 小师妹座位::Update() { 刷新(); }

void 小师妹座位::OnDestroy() {
  if (爱心提示Ani.IsActive()) 爱心提示Ani.Kill(false);
}

void 小师妹座位::刷新() {
  当前座位数据 = User::Instance().根据序号获取小师妹数据(座位号);
  auto* info = 天赋说明.Get(this);
  if (!当前座位数据) {
    const 小师妹配置* table = 小师妹配置::Instance();
    const 小师妹配置Data* row = table ? table->根据座位号号获取小师妹数据(座位号) : nullptr;
    if (!info) return;
    if (row) {
      // Integer division: a table value of 30 is shown as 3.
      info->Set词条ID("第{0}关{newLine}解锁");
      info->Add参数(row->出现的关卡序号 / 10, false);
      info->刷新();
    } else if (info->词条ID != "未解锁") {
      // A seat the table does not know stays locked.
      info->Set词条ID("未解锁");
      info->刷新();
    }
    return;
  }
  const int64_t now = 现在();
  int state = 重置;
  const auto* buff = 找buff(座位号);
  // Tested before the rest, so while both are running the seat shows the buff and its time left.
  if (buff && 数(buff->t3) - now > 0) {
    state = buff生效;
    显示果实文本(info, static_cast<int>(数(buff->t2)));
    if (auto* t = 倒计时.Get(this)) {
      t->Set词条ID("buff时间:{0}");
      t->Add参数(分秒(数(buff->t3) - now), false);
      t->刷新();
    }
  } else if (数(当前座位数据->t3) - now > 0) {
    state = 休息中;
    if (info) {
      info->Set词条ID("休息中{newLine}{0}");
      info->Add参数(分秒(数(当前座位数据->t3) - now), false);
      info->刷新();
    }
  } else {
    // This branch is reached every frame while the offer stands. Without the return the heart
    // tween would restart each time.
    if (当前状态 == 等待领取) return;
    当前状态 = 等待领取;
    // A fruit is drawn only if none is stored, so an earlier offer stays the same when the screen
    // is opened again. The id goes into the local copy as well as the player record, because
    // 设置小师妹状态 below reads the copy.
    if (当前座位数据->t2.empty()) {
      const 果实配置* fruits = 果实配置::Instance();
      if (const 果实配置Data* f = fruits ? fruits->根据权重随机一个数据(User::Instance().小师妹数据列表) : nullptr) {
        User::Instance().更新小师妹buff(座位号, std::to_string(f->Id));
        当前座位数据->t2 = std::to_string(f->Id);
      }
    }
    设置小师妹状态(等待领取);
    return;
  }
  if (state != 当前状态) {
    当前状态 = state;
    设置小师妹状态(state);
  }
}

void 小师妹座位::设置小师妹状态(int s) {
  // The old tween is stopped before the scale is set, or it would go on changing the heart after
  // the reset to 0.8.
  if (爱心提示Ani.IsActive()) 爱心提示Ani.Kill(false);
  if (eng::GameObject* heart = 爱心.Get(this)) heart->transform().set_localScale({0.8f, 0.8f});
  // The seat number itself is the index, with nothing subtracted. Out of range gives an empty name
  // and the images keep their sprites.
  const std::string pic =
      座位号 >= 0 && 座位号 < static_cast<int>(小师妹图片列表.size()) ? 小师妹图片列表[static_cast<size_t>(座位号)] : "";
  for (eng::Image* i : {小师妹亮.Get(this), 小师妹暗.Get(this)})
    if (i && !pic.empty()) i->set_sprite(pic);
  // The dark look with all extras off is the base for every state; the branches further down
  // change what their state needs.
  显(小师妹亮.Get(this), false);
  显(小师妹暗.Get(this), true);
  for (eng::Component* c : {static_cast<eng::Component*>(特效.Get(this)), static_cast<eng::Component*>(爱心特效.Get(this)),
                            static_cast<eng::Component*>(品质1粉色.Get(this)), static_cast<eng::Component*>(品质2红色.Get(this)),
                            static_cast<eng::Component*>(倒计时.Get(this)), static_cast<eng::Component*>(天赋图标.Get(this))})
    显(c, false);
  显(红点.Get(this), false);
  显(天赋说明.Get(this), true);
  // A locked seat ends here, dark and with only its text.
  if (!当前座位数据) return;

  const 果实配置* fruits = 果实配置::Instance();
  auto 显示图标 = [&](const 果实配置Data* f) {
    eng::Image* icon = 天赋图标.Get(this);
    if (!icon || !f) return;
    icon->gameObject()->SetActive(true);
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* sp = icons->GetIcon(f->Icon)) icon->set_sprite(sp);
  };
  const 果实配置Data* waiting =
      fruits && !当前座位数据->t2.empty() ? fruits->根据果实Id获取数据(static_cast<int>(数(当前座位数据->t2))) : nullptr;
  // A stored offer decides frame and icon. Only without one does the fruit of a running buff
  // decide, and with neither the quality 1 frame is used.
  if (!当前座位数据->t2.empty()) {
    eng::Log::Info("当前座位数据.t2:" + 当前座位数据->t2);
    if (waiting) {
      显示品质(waiting->Quality);
      显示图标(waiting);
    }
  } else {
    const auto* buff = 找buff(座位号);
    const 果实配置Data* active =
        buff && 数(buff->t3) - 现在() > 0 && fruits ? fruits->根据果实Id获取数据(static_cast<int>(数(buff->t2))) : nullptr;
    if (active) {
      显示图标(active);
      显示品质(active->Quality);
    } else {
      显示品质(1);
    }
  }
  if (s == 等待领取) {
    显(小师妹亮.Get(this), true);
    显(小师妹暗.Get(this), false);
    显(爱心特效.Get(this), true);
    显(红点.Get(this), true);
    // Kept in the field so that the next state change or OnDestroy can stop it.
    if (eng::GameObject* heart = 爱心.Get(this)) 爱心提示Ani = Common::补间放大缩小提示(heart->transform(), 0.8f, 0.95f, 0.5f);
    显(倒计时.Get(this), false);
    if (waiting) 显示果实文本(天赋说明.Get(this), waiting->Id);
  } else if (s == buff生效) {
    显(小师妹亮.Get(this), true);
    显(小师妹暗.Get(this), false);
    显(爱心特效.Get(this), true);
    显(特效.Get(this), true);
    显(倒计时.Get(this), true);
    显(天赋说明.Get(this), true);
  } else if (s == 休息中) {
    显(小师妹亮.Get(this), true);
    显(小师妹暗.Get(this), false);
    // The rest time is already part of the 天赋说明 text that 刷新 writes.
    显(倒计时.Get(this), false);
    显(天赋说明.Get(this), true);
  }
}
