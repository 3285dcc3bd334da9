#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Seam.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/util/DeviceClock.h"
#include "net/neighbours/主界面接口.h"

struct 关卡Data;
struct 任务Data;
class Comp主任务;
class Comp红点;
struct 武器单独Data;
class Comp关卡选择;
class Comp阶段奖励;
namespace ZanvLocalization {
class 本地化组件txt;
}

// The lobby's hub in the scene "主界面": one chapter at a time with its
// three difficulty cards, the stage-reward chests of the chosen difficulty,
// the dragon heads of the chapter and its neighbours, the start or unlock
// button and the side entries. Every way back to the lobby lands here
// through an entry operation (最新章节, 跳转章节). It starts levels, runs
// the stamina regeneration while it is open and answers the main-screen
// seam while it exists.
//
// Its parts are found by name under its object (see the template written
// by tools/gen_lobby_ui.py); a part the template lacks is skipped.
class 主界面 : public BaseWindow, public 主界面接口 {
  ENG_COMPONENT(主界面)

 public:
  主界面() = default;
  主界面(const 主界面& o) = default;

  // ---- Template values --------------------------------------------------
  // At or above it the countdown gives way to the full label.
  int Max体力 = 30;
  // Seconds per regenerated stamina point (86400 when 0 or less).
  int MaxH = 1200;
  // Lets a locked level start: only the developer panel turns it on.
  bool 允许未解锁 = false;
  // Per weapon id, the bullet templates warmed up once its level started.
  std::vector<组合类<int, std::vector<std::string>>> 准备子弹;

  // ---- State ------------------------------------------------------------
  int cur章节 = 1;
  int cur难度 = 0;
  int cur体力 = 0;
  bool 满体力 = false;
  // Unix seconds (game clock) of the next stamina point.
  std::optional<int64_t> 体力恢复刷新倒计时;
  bool 加载资源中 = false;
  bool 第一次打开 = false;
  // Unix seconds (game clock) the offline bar counts from.
  int64_t user离线记录 = 0;
  bool 最大收益 = false;
  // Base time of the per-start regeneration (倒计时Init).
  eng::LocalDateTime user记录{};
  // Entries shown in the right side bar: the sidebar reward, and the
  // players' group when the version file opens it.
  int 右边侧边栏数量 = 1;

  // ---- Entry operations -------------------------------------------------
  void OpenWindow() override;
  void CloseWindow() override;
  void 最新章节() override;
  void 最新章节难度不变();
  void 跳转章节(const 关卡Data& data) override;
  void 打开指定关卡(int 关卡);
  // The level start; returns at once (the sequence runs on by itself).
  void 开始游戏() override;
  void 单选按钮还原(int index) override;
  void 允许未解锁进入关卡() { 允许未解锁 = !允许未解锁; }

  // ---- The seam ---------------------------------------------------------
  bool 显示中() const override;
  int 当前难度() const override { return cur难度; }
  int 当前章节号() const override { return cur章节; }
  void 切换难度(int d) override;
  bool 存在() const override { return true; }
  void 打开() override;
  // The overlay's main-task finger goes (nothing without an overlay).
  void 关闭主线任务引导() override;
  // 新功能解锁界面 with that announcement; false for an unknown one or no window.
  bool 打开新功能解锁界面(int 功能) override;
  // The overlay opens with the simple finger named by the step shown (not
  // at all when it has no finger of that name).
  void 显示简单手指(const std::string& 步骤) override;
  // The weapon upgrade window (its stand-in until it ships) for a known weapon.
  void 打开武器升级(int 武器ID) override;

  // ---- Chapter view -----------------------------------------------------
  void 当前章节() override;
  void 更新阶段奖励OnClick(int 难度) override;
  void 切换难度切换章节(int 难度) override;
  void 延迟更新主界面形象() override;
  void 上一关OnClick();
  void 下一关OnClick();
  void 滚动Call(int index, int level);
  void 上下关按钮判断();
  void 获取关卡类型();
  void 关闭小弹窗界面();
  // The chapter's element and feature (from chapter 5) and its recommended weapons.
  void 特点和推荐(属性 当前属性, const std::string& 当前特点, const 关卡Data& data);
  void 查看武器详情(int i);
  const 武器单独Data* cur武器商品 = nullptr;
  const 武器单独Data* cur武器商品2 = nullptr;
  // The dots of the chapter view as last drawn: lit dots of each row.
  int 已点亮点(int 行) const;

  // ---- Presentation -------------------------------------------------------
  void 出现效果();
  // The chosen hero's figure, loaded and idling; started and not awaited.
  void 更新形象();
  // The chapter dragon's attack shakes the screen 0.7 s later, for 1 s.
  void 震动主界面场景() override;

  // ---- Level start --------------------------------------------------------
  eng::Task<bool> 准备资源(关卡Data* data);
  static eng::Task<> 预加载子弹(std::vector<std::string> res);

  // ---- Stamina ------------------------------------------------------------
  void 体力刷新Init();
  void check满体力(int cur);
  void 货币变化(int id, int amount);
  // The regeneration counted from the last level start ("体力恢复"), with
  // no cap: whole periods of MaxH since then.
  void 倒计时Init();
  int 几倍奖励();
  // Only reports a template without a period.
  void 离线奖励Init();
  // A slot of a list of ascending boundaries: its index and start.
  struct 区间 {
    int index = 0;
    eng::LocalDateTime start{};
    bool 有记录 = true;
  };
  // The slot holding now: the first i with 分区[i] <= now < 分区[i+1], else
  // the last one (index -1 and now for an empty list).
  区间 当前区间(const std::vector<eng::LocalDateTime>& 分区) const;
  // The same for the time stored under key; without one: (0, now, false),
  // and now is stored under it.
  区间 记录区间(const std::vector<eng::LocalDateTime>& 分区, const std::string& key);

  // ---- Side entries, timers and hints ---------------------------------------
  // The badges of the side entries take their predicates.
  void 设置徽章();
  static bool 任务系统红点图标检查();
  static bool 关卡选择红点图标检查();
  static bool 武器收集红点();
  static bool 小师妹红点检查();
  static bool 达成条件(const 任务Data* task);
  void 更新离线记录时间() override;
  void 离线倒计时();
  void 葫芦倒计时();
  void 显示倒计时(int f);
  void 挑战失败归来(const 关卡Data& data, bool b) override;
  void 挑战失败累计(int 关卡序号);

  // ---- Entries --------------------------------------------------------------
  void 打开关卡选择();
  void 打开关卡难度选择界面(int 第一次选择难度);
  void 打开指定窗口(const std::string& swin);
  // The main-line task card (none when the template lacks it).
  Comp主任务* 主线任务() const;
  // The leaderboard: the player's score sent, the board asked for; both
  // answers are left alone. Nothing without a game server.
  void 排行榜更新();
  void 获得排行榜();
  void 打开排行榜();
  void 打开群聊();
  void 打开抖音推荐流直出订阅界面();
  void 打开侧边栏() {}
  void 是否显示推荐流直出订阅按钮() {}
  // The sweep badge: sweeps of either kind left today (fewer than 5 used).
  static bool 扫荡红点检查();
  void CheckSaoDangRedPointEvent(Comp红点* red);

  // ---- Sidebar reward -------------------------------------------------------
  // The sidebar entry's red dot: shown while 已领取 is false.
  void check侧边栏(bool 已领取) override;
  // The right-hand entries: the sidebar entry's dot while its reward waits.
  void 更新右边侧边栏() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 开始游戏过程(eng::Ref<主界面> self);
  static eng::Task<> 更新形象过程(eng::Ref<主界面> self);
  eng::GameObject* 部件(const std::string& path) const;
  ZanvLocalization::本地化组件txt* 文字(const std::string& path) const;
  std::vector<Comp关卡选择*> 难度卡片() const;
  std::vector<Comp阶段奖励*> 阶段奖励() const;
  void 画点(const std::string& 行, int 点亮);
  void 显示体力倒计时(bool 满);
  void 连接按钮();

  eng::Tween 开始按钮脉动;
  int 点亮0 = 0;
  int 点亮1 = 0;
  eng::Seam<主界面接口>::Held reg_;
};

ENG_FIELDS_DERIVED(主界面, BaseWindow, Max体力, MaxH, 允许未解锁, 准备子弹)
