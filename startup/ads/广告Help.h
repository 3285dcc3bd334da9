#pragma once

#include <functional>
#include <string>

#include "core/singleton/BaseSingle.h"
#include "engine/core/Ref.h"
#include "player/广告目的.h"

class 广告加载;

namespace startup {

// The one service through which screens ask for a rewarded ad. A caller
// names the purpose (usually a 广告目的 member's name), the counting scope
// and a result callback. A player holding an ad ticket, where the caller
// allows tickets, is offered to spend one instead; otherwise the ad-loading
// cover is shown and the host bridge plays the ad. A watched ad is counted
// under its purpose in the player record (all-time, today, and this run
// for 一局游戏), reported, saved and announced on the bus before the cover
// closes and the caller hears of it.
//
// Every watched-ad request is answered exactly once: a request while one
// is with the host is refused with false at once, and the bridge answers
// false when there is no host or it stays silent too long.
class 广告Help : public BaseSingle<广告Help> {
 public:
  广告Help() = default;

  // The ad-loading cover last opened; may be gone.
  eng::Ref<广告加载> 加载界面;
  // A watched ad is with the host.
  bool 播放广告中 = false;
  // Set back to 0 after every host answer.
  int 广告失败次数 = 0;
  bool 下次广告分享代替 = false;
  // Switched by the developer menu: while set, every rewarded ad answers
  // success at once.
  bool 免广告 = false;

  // The request: 结果 (may be null) gets the outcome.
  void 播放广告(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效, bool 可以用券);
  // By purpose member, tickets allowed: 结果 on success, 失败 on failure
  // (either may be null).
  void 播放广告(广告目的 目的, std::function<void()> 结果, std::function<void()> 失败, 广告时效 时效);
  // Scope 每日, tickets allowed; 结果 gets 1 when today's count of the
  // purpose has reached need after the ad, 0 when not, -1 on failure.
  void 检查次数并播放(int need, const std::string& 目的, std::function<void(int)> 结果);
  void 检查次数并播放(int need, 广告目的 目的, std::function<void(int)> 结果);

  // The ticket dialog: "确定" spends a ticket, "获得" watches the ad.
  void 使用券代替(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效);
  // Hands the request to the host bridge.
  void 播放广告s(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效);
  // A successful watched ad: counters, report, save, the success event;
  // then, in every case, "广告成功回调" with 结果.
  void 记录广告情况(const std::string& 目的, bool 结果, 广告时效 时效);

  // The cover named by the boot object's 广告播放界面 (none when that is
  // empty); it pauses the game while open.
  void 打开加载界面();
  void 关闭加载界面();
};

}  // namespace startup
