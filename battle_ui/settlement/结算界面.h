#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "core/persisted_record/组合类3.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

struct 关卡Data;
struct 武器单独Data;
class Comp奖励Icon;
class Comp功能解锁;
class 进度条;

// What a win can reveal for the first time.
#define BATTLE_UI_FEATURE_UNLOCK_(X) \
  X(武器解锁, 0) X(角色功能, 1) X(角色装备, 2) X(副本1, 3) X(副本2, 4) X(副本3, 5) X(困难模式, 6) X(噩梦模式, 7)
CFG_DEFINE_ENUM(功能解锁, BATTLE_UI_FEATURE_UNLOCK_)

// The end-of-level window: "结算界面" after a win, its second instance
// "结算界面失败" after the last loss. It writes the result into the player
// record (chapter, best progress, companion and weapon unlocks, a feature's
// first reveal), reports tasks and analytics, grants the level's reward
// through the reward service and lets the cells appear one by one; then
// the player doubles the reward (ad) or shares, plays the next level,
// retries, or goes home. While it is open the battle is paused under
// "结算界面".
class 结算界面 : public BaseWindow {
  ENG_COMPONENT(结算界面)

 public:
  static constexpr const char* 暂停键 = "结算界面";
  static constexpr const char* 胜利窗口 = "结算界面";
  static constexpr const char* 失败窗口 = "结算界面失败";

  // ---- parts (template) ----
  场景引用<eng::GameObject> 不可点击;
  场景引用<eng::GameObject> 失败界面;
  场景引用<eng::GameObject> 下一关Obj;
  场景引用<eng::GameObject> 成功界面;
  场景引用<进度条> 失败进度;
  场景引用<eng::GameObject> 奖励节点;
  std::vector<Comp奖励Icon*> 奖励Icons;
  场景引用<eng::Text> 失败百分比;
  场景引用<eng::Text> 胜利百分比;
  场景引用<eng::GameObject> 失败下移Obj;
  场景引用<eng::GameObject> 胜利下移Obj;
  场景引用<eng::GameObject> 角色界面功能解锁;
  std::vector<场景引用<eng::GameObject>> 关闭信息Objs;
  场景引用<eng::GameObject> 分享Obj;
  场景引用<eng::GameObject> 双倍Obj;
  int 双倍上限 = 3;
  std::vector<场景引用<eng::GameObject>> List第一关不显示;
  std::vector<场景引用<eng::GameObject>> List第一关显示;
  std::vector<场景引用<eng::GameObject>> 解锁相关;
  bool 是否解锁小师妹功能 = false;
  std::vector<组合类3<功能解锁, 场景引用<Comp功能解锁>, int>> 各个功能解锁;
  std::vector<组合类<功能解锁, 场景引用<Comp功能解锁>>> 各个功能大解锁;
  float 变大时间 = 0.5f;
  float 大大时间 = 0.5f;
  float Fly时间 = 0.5f;
  float 延迟播放解锁 = 0.8f;
  int level模拟 = 0;
  float 奖励出现间隔 = 0.2f;
  场景引用<eng::GameObject> 提升节点;
  场景引用<eng::GameObject> 推荐节点;
  场景引用<Comp奖励Icon> 推荐武器Comp;
  // Buttons (optional).
  场景引用<eng::GameObject> 重新开始按钮;
  场景引用<eng::GameObject> 主页按钮;
  场景引用<eng::GameObject> 武器详情按钮;
  场景引用<eng::GameObject> 升级按钮;
  // The loss panel's way to the weapon upgrades (跳转武器OnClick).
  场景引用<eng::GameObject> 强化武器按钮;
  // Plays the reveal of the chapter level模拟 as a preview (模拟进行解锁).
  场景引用<eng::GameObject> 预览解锁按钮;

  // ---- state ----
  bool b胜利 = false;
  bool b副本 = false;
  关卡Data* 本官 = nullptr;
  int indexShowReward = 0;
  bool 已退出 = false;
  const 武器单独Data* 推荐武器Data = nullptr;
  eng::Sequence 解锁动画1;
  eng::Sequence 解锁动画2;

  // Opens the window of a win or of the final loss and settles the running
  // level (a dungeon when 副本ID ≥ 0); null when no window could open.
  static 结算界面* 打开并结算(bool 胜利, int 副本ID);

  void OpenWindow() override;
  void CloseWindow() override;

  // A normal level, won or lost.
  void Set结算(bool b);
  // A challenge dungeon, won or lost.
  void 副本结算(bool b, int 副本ID);
  void 显示解锁相关(bool show);
  void Show推荐武器(关卡Data& data);
  // The cells come in one by one (started by the settlement itself).
  eng::Task<> Comp依次出现();
  // The cells once more, after a doubling.
  eng::Task<> 奖励再次出现();
  void 模拟进行解锁();
  void 切换分享和双倍(bool 双倍回来);

  // ---- buttons ----
  void 双倍奖励点击();
  void 分享();
  void 下一关OnClic();
  void 重新开始OnClick();
  // Next level after a win, retry after a loss.
  void 判断点击下一关();
  void 返回主页();
  void 跳转武器OnClick();
  void 跳转武器();
  void 挑战关卡();
  void 返回主页提示困难();
  void 返回主页提示噩梦();
  void 跳转升级();
  void 武器详情OnClick();
  void 返回主页Call(std::function<void()> call);
  static void 挑战失败归来(const 关卡Data& data, bool b);
  eng::Task<> 自动下一关();
  // A reveal card's button: the way to its feature (the weapons, the
  // character screen, the challenges, the hard or nightmare chapters);
  // nothing for a feature without one.
  void 去看看(功能解锁 f);

  // The window's name ("结算界面" or "结算界面失败").
  std::string 窗口名() const;
  // A next level or a retry is waiting for its answer.
  bool 请求中() const { return 请求中_; }
  // Whether the cells have all come in.
  bool 奖励出现完() const { return 出现完_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void 回收奖励();
  void 放入奖励(const std::vector<Comp奖励Icon*>& cells);
  void 开始出现();
  eng::Task<> 延迟播放解锁事宜(组合类3<功能解锁, 场景引用<Comp功能解锁>, int> e);
  eng::GameObject* 关闭提示_ = nullptr;
  bool 提示已移除_ = false;
  bool 暂停中_ = false;
  bool 请求中_ = false;
  bool 出现完_ = false;
  int 出现代_ = 0;
};

ENG_FIELDS_DERIVED(结算界面, BaseWindow, 不可点击, 失败界面, 下一关Obj, 成功界面, 失败进度, 奖励节点, 失败百分比, 胜利百分比,
                   失败下移Obj, 胜利下移Obj, 角色界面功能解锁, 关闭信息Objs, 分享Obj, 双倍Obj, 双倍上限, List第一关不显示,
                   List第一关显示, 解锁相关, 各个功能解锁, 各个功能大解锁, 变大时间, 大大时间, Fly时间, 延迟播放解锁, level模拟,
                   奖励出现间隔, 提升节点, 推荐节点, 推荐武器Comp, 重新开始按钮, 主页按钮, 武器详情按钮, 升级按钮,
                   强化武器按钮, 预览解锁按钮)
