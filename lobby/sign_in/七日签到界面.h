#pragma once

#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Slider.h"
#include "player/签到数据.h"

class 七日签到天数;
class 七日签到奖励一栏;

// The seven-day sign-in popup: one row per day, each with a normal reward
// and an ad reward that can be claimed once the day is reached, counted from
// the activity's start. The claim flags live in the task record; a claim
// and its reward reach storage together.
class 七日签到界面 : public BaseWindow {
  ENG_COMPONENT(七日签到界面)

 public:
  七日签到界面() = default;
  七日签到界面(const 七日签到界面& o);

  static constexpr const char* 玩家签到数据Key = "PlayerSignDataKey";
  static constexpr const char* 活动开启时间Key = "SignInEnableKey";
  static constexpr int 允许签到的最大天数 = 7;

  场景引用<eng::GameObject> 火焰背景;
  场景引用<eng::GameObject> 莲花瓣;
  场景引用<eng::GameObject> 武器1;
  场景引用<eng::GameObject> 武器2;
  场景引用<eng::GameObject> 武器名称;
  场景引用<eng::GameObject> 云;
  场景引用<eng::GameObject> 说明Tips;
  场景引用<eng::GameObject> 七日签到标题;
  场景引用<eng::GameObject> 关闭按钮;
  eng::Vec2 火尖枪坐标;
  eng::Vec2 金箍棒坐标;
  std::vector<场景引用<七日签到天数>> 七日签到天数s;
  std::vector<场景引用<eng::Slider>> 七日签到进度条;
  场景引用<eng::GameObject> 七日签到栏;
  场景引用<eng::GameObject> 七日签到奖励栏;
  场景引用<eng::GameObject> 播放广告失败提示;
  // The test hook's control (clears the sign-in while cheats are on).
  场景引用<eng::GameObject> 清除按钮;

  // Runtime.
  签到数据* 当前签到数据 = nullptr;
  bool 坐标记录 = false;

  void OpenWindow() override;
  void CloseWindow() override;

  void 刷新签到UI();
  void 读取保存的签到数据() { 刷新签到UI(); }
  void 执行签到(int 天数索引);
  void 领取广告奖励(int 天数索引);
  // Test hook: refused unless cheats are on.
  void 清除七日签到数据();
  // The main screen's reference; kept, not read.
  void Set主界面(void* m) { (void)m; }

  // The row of day index i (0 to 6); null before the first refresh.
  七日签到奖励一栏* 行(int i) const;

 protected:
  void Awake() override;

 private:
  void 入场动效();
  void 广告失败();
};

ENG_FIELDS_DERIVED(七日签到界面, BaseWindow, 火焰背景, 莲花瓣, 武器1, 武器2, 武器名称, 云, 说明Tips, 七日签到标题, 关闭按钮,
                   七日签到天数s, 七日签到进度条, 七日签到栏, 七日签到奖励栏, 播放广告失败提示, 清除按钮)
