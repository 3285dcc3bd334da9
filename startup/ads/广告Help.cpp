#include "startup/ads/广告Help.h"

#include <utility>
#include <vector>

#include "core/boot/Boot.h"
#include "core/dialogs/Base确认界面.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/log/BDebug.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/singleton/场景查找.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "startup/ads/广告事件.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"

namespace startup {

namespace {

constexpr int k广告券 = static_cast<int>(货币枚举::广告);

// Adds one under the purpose: the first entry of that name, or a new one.
void 加一(std::vector<组合类<std::string, int>>& list, const std::string& 目的) {
  for (auto& e : list)
    if (e.t1 == 目的) {
      ++e.t2;
      return;
    }
  list.push_back({目的, 1});
}

}  // namespace

void 广告Help::播放广告(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效, bool 可以用券) {
  // The developer switch: every rewarded ad succeeds at once, counted as watched.
  if (免广告) {
    M0::BDebug::Log("播放广告+免广告" + 目的);
    记录广告情况(目的, true, 时效);
    if (结果) 结果(true);
    return;
  }
  if (可以用券 && User::Instance().Get货币(货币枚举::广告) >= 1) {
    M0::BDebug::Log("播放广告+我用券" + 目的);
    使用券代替(目的, std::move(结果), 时效);
    return;
  }
  M0::BDebug::Log("播放广告+我不券" + 目的 + (播放广告中 ? "True" : "False"));
  if (播放广告中) {
    // The first request is still with the host; this caller is told now
    // rather than never.
    eng::Log::Warning("已有广告在播放，本次请求按失败回答: " + 目的);
    if (结果) 结果(false);
    return;
  }
  播放广告中 = true;
  打开加载界面();
  播放广告s(
      目的,
      [this, 目的, 时效, 结果 = std::move(结果)](bool b) {
        播放广告中 = false;
        广告失败次数 = 0;
        // The ad's count and what the caller grants for it reach storage
        // in one write: a kill in between would keep the play and lose its reward.
        M1::存档合并 whole;
        if (b) 记录广告情况(目的, true, 时效);
        关闭加载界面();
        if (结果) 结果(b);
      },
      时效);
}

void 广告Help::播放广告(广告目的 目的, std::function<void()> 结果, std::function<void()> 失败, 广告时效 时效) {
  const std::string name = cfg::EnumText(目的);
  M0::BDebug::Log("播放广告+Enum=>string" + name);
  播放广告(
      name,
      [结果 = std::move(结果), 失败 = std::move(失败)](bool b) {
        if (b && 结果) 结果();
        if (!b && 失败) 失败();
      },
      时效, true);
}

void 广告Help::检查次数并播放(int need, const std::string& 目的, std::function<void(int)> 结果) {
  播放广告(
      目的,
      [need, 目的, 结果 = std::move(结果)](bool b) {
        if (!结果) return;
        if (!b) {
          结果(-1);
          return;
        }
        结果(User::Instance().Get当日广告已播放次数(目的) >= need ? 1 : 0);
      },
      广告时效::每日, true);
}

void 广告Help::检查次数并播放(int need, 广告目的 目的, std::function<void(int)> 结果) {
  检查次数并播放(need, cfg::EnumText(目的), std::move(结果));
}

void 广告Help::使用券代替(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效) {
  std::vector<eng::GameObject*> 展示;
  if (eng::GameObject* 券 = ResourceHelp::Instance()->Get简单预制体("广告券")) 展示.push_back(券);
  Base确认界面* dialog = M1::Window管理器::Instance()->OpenWindow<Base确认界面>();
  if (!dialog) {
    // Without the dialog the choice cannot be offered: watch the ad.
    eng::Log::Error("无法打开确认界面，改为观看广告: " + 目的);
    for (eng::GameObject* g : 展示) ResourceHelp::Instance()->F回收(g->name(), g, true);
    播放广告(目的, std::move(结果), 时效, false);
    return;
  }
  dialog->SetUp(
      "提示", "使用一张广告券代替观看广告",
      [this, 目的, 时效, 结果 = std::move(结果)](int 执行逻辑) {
        if (执行逻辑 == 3) {
          User& u = User::Instance();
          // The ticket, its count and the caller's grant are written together.
          M1::存档合并 whole;
          if (u.消耗货币(k广告券, 1)) {
            加一(u.当日广告数量, 目的);
            if (结果) 结果(true);
          } else {
            通用提示::Play2("{0}不足", {ZanvLocalization::参数值("视频券")}, 提示类型::感叹号);
            if (结果) 结果(false);
          }
        } else if (执行逻辑 == 2) {
          播放广告(目的, 结果, 时效, false);
        }
      },
      展示, {"", "", "", "", "获得", "", "确定", ""});
}

void 广告Help::播放广告s(const std::string& 目的, std::function<void(bool)> 结果, 广告时效 时效) {
  (void)时效;
  M0::BDebug::Log("是谷歌");
  GameApp::Instance()->播放广告(目的, std::move(结果));
}

void 广告Help::记录广告情况(const std::string& 目的, bool 结果, 广告时效 时效) {
  if (结果) {
    User& u = User::Instance();
    加一(u.永久广告数量, 目的);
    加一(u.当日广告数量, 目的);
    if (时效 == 广告时效::一局游戏) 加一(u.一局广告数量, 目的);
    JsHelp::Js打点呆参数("AD", {{"Type", 目的}});
    u.及时保存数据(true);
    M0::MyEvent::Instance().DoEvent(EventKey_广告行为成功不仅仅广告, 目的);
  }
  M0::MyEvent::Instance().DoEvent(EventKey_广告成功回调, 结果);
}

void 广告Help::打开加载界面() {
  // Looked up, never made: a boot object brought into being here would
  // run the launch's first-frame work.
  M0::Boot* boot = M0::FindObjectOfType<M0::Boot>();
  const std::string name = boot ? boot->广告播放界面 : std::string();
  if (name.empty()) return;
  if (广告加载* held = 加载界面.Get()) {
    held->OpenWindow();
    return;
  }
  广告加载* cover = M1::Window管理器::Instance()->OpenWindow<广告加载>(name);
  if (!cover) {
    eng::Log::Error("无法打开广告加载界面: " + name);
    return;
  }
  加载界面 = cover;
}

void 广告Help::关闭加载界面() {
  广告加载* cover = 加载界面.Get();
  // Closing a cover that is not open would release the pause a second time.
  if (!cover || !cover->gameObject()->activeSelf()) return;
  cover->CloseWindow();
}

}  // namespace startup
