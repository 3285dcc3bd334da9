/*
 * Sets a guard skill up from its row and runs it, at once when free or else when the ad's answer
 * is true. Both routes end in 执行, and of the two the free one sends the bus event from here.
 */
#include "battle/weapon/保安武器.h"

#include <utility>

#include "battle/hero/Player.h"
#include "battle/neighbours/广告接口.h"
#include "battle/战斗日志.h"
#include "config/misc_tables/保安技能配置.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

void 保安武器::Init保安技能(std::shared_ptr<保安技能Data> data, Player* 主角, bool 已解锁) {
  主人 = 主角;
  技能Data = std::move(data);
  M1::Window管理器* w = M1::Window管理器::Instance();
  子弹层级 = eng::Ref<M1::CompLayer>(w ? w->GetLayer(10) : nullptr);
  武器状态 = true;
  有效 = 已解锁;
}

std::string 保安武器::目的() const { return "保安技能" + 技能名(); }

float 保安武器::参数() const { return 技能Data ? 技能Data->参数 : 0.f; }

void 保安武器::动画执行(std::function<void(bool)> call, bool 免费) {
  const std::string purpose = 目的();
  if (免费) {
    if (auto* log = 战斗日志::当前()) log->记录("skill", {{"name", 技能名()}, {"free", true}});
    执行();
    if (call) call(true);
    M0::MyEvent::Instance().DoEvent(M0::EventKey_广告行为成功不仅仅广告, purpose);
    return;
  }
  // The answer may come after a new preparation disarmed the skill.
  std::weak_ptr<char> alive = 活着_;
  eng::Seam<广告接口>::Get().播放广告(
      purpose,
      [this, alive, call = std::move(call)](bool b) {
        // alive is tested before 武器状态, because reading a member through this is invalid once the
        // skill is destroyed. The answer still reaches call when the effect is skipped.
        if (b && alive.lock() && 武器状态) {
          if (auto* log = 战斗日志::当前()) log->记录("skill", {{"name", 技能名()}, {"free", false}});
          执行();
        }
        if (call) call(b);
      },
      广告时效::一局游戏, true);
}

子弹* 保安武器::创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) {
  M1::CompLayer* layer = 子弹层级.Get();
  if (!layer) {
    eng::Log::Error("错误的层级10:" + 类型名());
    return nullptr;
  }
  子弹* b = 类型.创建或加载 ? 类型.创建或加载(path, layer->gameObject(), 显示等待) : nullptr;
  if (!b) {
    eng::Log::Error("错误的子弹加载：" + path);
    return nullptr;
  }
  // Tracked as out by the preparation, before its Init.
  准备子弹(b, path);
  各类战场初始化角度(b);
  // A disarmed skill still returns its bullet, already destroyed, so a non-null result need not be
  // in flight.
  if (!武器状态) b->销毁();
  return b;
}
