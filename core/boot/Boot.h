#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/场景事件.h"
#include "core/event_bus/事件列表.h"
#include "core/game_clock/GameClock.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

namespace M0 {

enum class 已注册的模式 { 编辑器开发 = 0, 微信小游戏 = 1, 微信小游戏体验版 = 2 };

// The first manager of the game, placed in the launch scene and kept for
// the whole run: the frame loop other per-frame services hang on (day
// change, game clock, green-gourd timer, once-per-frame actions), the keyed
// pause stack, and a few process-wide flags. It is also the game clock.
class Boot : public BaseSingleMono<Boot>, public GameClock {
  ENG_COMPONENT(Boot)

 public:
  // Configured on the scene object.
  bool b打印日志 = false;
  bool 指定帧率 = false;
  int 帧率 = 60;
  eng::Ref<eng::GameObject> 可以作弊Obj;
  std::string 广告播放界面;
  场景事件 启动游戏;
  // Handed over by the launch for a mini-game host: the sidebar-launch check
  // with the host's launch scene number, and the stall watchdog. Unset, a
  // call does nothing.
  std::function<void(int)> 直接离火剑奖励;
  std::function<void()> 怎么还在思考;

  bool 可以作弊 = false;
  bool 完成双端检查 = false;
  int 连续挑战关卡 = 0;
  int 连续挑战关卡次数 = 0;
  bool 进入主界面 = false;

  事件列表<> 每帧执行事件;
  // Raised once per second of unscaled time (red-dot badges refresh on it).
  事件列表<> 每秒执行事件;
  std::vector<std::string> time0YuanYin;
  事件列表<> 获得绿葫芦事件;
  int 绿葫芦上限 = 66;
  std::optional<eng::LocalDateTime> User登入时间;
  std::vector<int> 绿葫芦倒计时{300, 360, 420, 480};
  std::optional<double> 记录;
  int64_t next记录 = 0;
  bool 葫芦开始倒计时 = false;

  // Keyed pause stack: b0 <= 0 takes the key and pauses; b0 > 0 releases it
  // and resumes at b0 once no key is held.
  void SetTime0(const std::string& key, float b0);
  void ClearTime0(float t);

  // Runs dow once at the next frame step; a second action under the same
  // key before then replaces the first.
  void Add执行一次(const std::string& key, std::function<void()> dow);

  // Launch catch-up of the green-gourd timer, then the timer runs.
  void 结算获得葫芦();

  void Set挑战了哪关(int 关卡序号, std::function<void(int)> call = nullptr);
  void 可以开启作弊(bool b);
  void Set打印日志(bool b);
  // The build's ad unit id (the launch layer's build configuration).
  std::string Get广告ID() const;
  void 主动分享(const std::string& 分类, std::function<void(bool)> call = nullptr);
  std::string 默认Set模式() const { return "编辑器开发"; }

  // Hooks for mini-game hosts; nothing to do on this platform.
  void 清除缓存() {}
  void 毫秒级时间戳上报() {}
  void 确认游戏模式() {}
  void 微信小游戏初始化() {}
  void 抖音小游戏初始化() {}
  void 本地文件保存(const std::string& key, const std::string& content) {
    (void)key;
    (void)content;
  }

  // The green-gourd period at a gourd count (taken modulo 4).
  int 绿葫芦周期(int64_t n) const;

 protected:
  void AwakeInit() override;
  void Start() override;
  void Update() override;

 private:
  void 绿葫芦计时();
  void 保存绿葫芦时间();

  std::vector<std::pair<std::string, std::function<void()>>> 一帧执行一次;
  double 秒累计 = 0;
};

ENG_FIELDS(Boot, b打印日志, 指定帧率, 帧率, 广告播放界面, 绿葫芦上限, 绿葫芦倒计时)

}  // namespace M0
