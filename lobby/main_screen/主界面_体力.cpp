// The stamina regeneration of the main screen and its countdown labels in
// the top bar.
#include <algorithm>
#include <string>

#include "core/boot/Boot.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiRef.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/host_bridge/GameApp.h"

namespace {

// Regenerated stamina stops here, whatever the full label says.
constexpr int k恢复上限 = 30;
constexpr int k默认周期 = 86400;
// Separate from the "体力恢复" key of 倒计时Init, so the two regenerations keep their own base times.
constexpr const char* k恢复键 = "体力恢复刷新";

int64_t 现在() { return eng::UnixFromLocal(M0::Boot::Instance()->GetNow()); }

}  // namespace

// Grants the points of all whole periods since the stored time, then sets the next deadline. It
// serves both the opening of the screen and the expiry of the countdown in Update.
void 主界面::体力刷新Init() {
  int period = MaxH;
  if (period <= 0) {
    eng::Log::Error("没有刷新时间");
    period = k默认周期;
  }
  User& user = User::Instance();
  const int64_t now = 现在();
  const std::optional<eng::LocalDateTime> stored = user.Get记录时间(k恢复键, true);
  // Without a stored time the count starts now, so elapsed is 0 and nothing is granted.
  int64_t t = stored ? eng::UnixFromLocal(*stored) : now;
  UserHelp& help = UserHelp::Instance();
  cur体力 = help.Get货币(货币枚举::体力);
  const int64_t elapsed = now - t;
  if (elapsed >= period) {
    const int64_t periods = elapsed / period;
    // With 28 points, a period of 1200 and 6000 seconds elapsed, 5 periods give min(33, 30) - 28 =
    // 2. A player already above the cap gets a negative gain, which the test below skips, so
    // nothing is taken away.
    const int gain = static_cast<int>(std::min<int64_t>(cur体力 + periods, k恢复上限)) - cur体力;
    {
      // The gain and the new period start reach storage together.
      M1::存档合并 once;
      if (gain > 0) {
        const int before = cur体力;
        help.获得货币(货币枚举::体力, gain);
        const int after = help.Get货币(货币枚举::体力);
        if (auto* app = startup::GameApp::Instance())
          app->自定义资源变化(3, startup::资源变化原因::auto_recover, gain, before, after, 0, 0);
        cur体力 = after;
      }
      // Stored even when the cap left no gain. The new period counts from now, so seconds beyond
      // the last whole period do not carry over.
      user.记录时间Now(k恢复键);
      user.及时保存数据(false);
    }
    t = now;
  }
  体力恢复刷新倒计时 = t + period;
  check满体力(cur体力);
}

// 满体力 still holds the previous state on entry, which is how the drop below full is detected. With
// Max体力 at 30, going from 30 to 25 restarts the period, while 25 to 20 leaves the running
// countdown alone. Callers set cur体力 first, because the labels are chosen from it.
void 主界面::check满体力(int cur) {
  if (满体力 && cur < Max体力) {
    // Just dropped below full: a whole period starts now.
    体力恢复刷新倒计时 = 现在() + (MaxH > 0 ? MaxH : k默认周期);
    User::Instance().记录时间Now(k恢复键);
    User::Instance().及时保存数据(false);
  }
  满体力 = cur >= Max体力;
  显示体力倒计时(cur体力 >= Max体力);
}

void 主界面::货币变化(int id, int amount) {
  if (id != 2) return;
  // The amount is taken as the new total, not as a difference.
  cur体力 = amount;
  check满体力(amount);
}

void 主界面::显示体力倒计时(bool 满) {
  eng::GameObject* top = 打开或占位::窗口对象("Top栏");
  if (!top) return;
  if (eng::GameObject* g = eng::ui_detail::ResolveNamePath(top, "顶部栏/体力/倒计时")) g->SetActive(!满);
  if (eng::GameObject* g = eng::ui_detail::ResolveNamePath(top, "顶部栏/体力/满")) g->SetActive(满);
}

// ---- The regeneration from the last level start ------------------------------

int 主界面::几倍奖励() {
  // Avoids a division by zero; a part of a period is dropped by the integer division.
  if (MaxH == 0) return 0;
  const int64_t seconds = 现在() - eng::UnixFromLocal(user记录);
  return static_cast<int>(seconds / MaxH);
}

void 主界面::倒计时Init() {
  User& user = User::Instance();
  const std::optional<eng::LocalDateTime> stored = user.Get记录时间("体力恢复", false);
  // With no stored start the base is now, which yields zero periods.
  user记录 = stored ? *stored : M0::Boot::Instance()->GetNow();
  const int k = 几倍奖励();
  UserHelp& help = UserHelp::Instance();
  if (k > 0) {
    const int before = help.Get货币(货币枚举::体力);
    {
      // The points and the new base time reach storage together.
      M1::存档合并 once;
      help.获得货币(货币枚举::体力, k);
      user.记录时间Now("体力恢复");
      user.及时保存数据(false);
    }
    // Moves the base in memory too, so another 几倍奖励 call does not count the same periods again.
    user记录 = M0::Boot::Instance()->GetNow();
    const int after = help.Get货币(货币枚举::体力);
    if (after > before)
      if (auto* app = startup::GameApp::Instance())
        app->自定义资源变化(3, startup::资源变化原因::auto_recover, after - before, before, after, 0, 0);
  }
  cur体力 = help.Get货币(货币枚举::体力);
  check满体力(cur体力);
}

void 主界面::离线奖励Init() {
  if (MaxH <= 0) eng::Log::Error("没有刷新时间");
}

// ---- Slots of a day -------------------------------------------------------------

namespace {

// Each slot includes its start and excludes its end. With boundaries at 0:00, 8:00 and 16:00, 9:00
// gives index 1 and 16:00 gives index 2. A time before the first boundary also falls through to
// the last slot.
主界面::区间 找区间(const std::vector<eng::LocalDateTime>& 分区, const eng::LocalDateTime& t) {
  if (分区.empty()) return {-1, t, true};
  const int64_t at = eng::UnixFromLocal(t);
  for (size_t i = 0; i + 1 < 分区.size(); ++i)
    if (eng::UnixFromLocal(分区[i]) <= at && at < eng::UnixFromLocal(分区[i + 1]))
      return {static_cast<int>(i), 分区[i], true};
  return {static_cast<int>(分区.size()) - 1, 分区.back(), true};
}

}  // namespace

主界面::区间 主界面::当前区间(const std::vector<eng::LocalDateTime>& 分区) const {
  return 找区间(分区, M0::Boot::Instance()->GetNow());
}

主界面::区间 主界面::记录区间(const std::vector<eng::LocalDateTime>& 分区, const std::string& key) {
  const std::optional<eng::LocalDateTime> stored = User::Instance().Get记录时间(key, true);
  if (!stored) return {0, M0::Boot::Instance()->GetNow(), false};
  return 找区间(分区, *stored);
}
