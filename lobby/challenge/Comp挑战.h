#pragma once

#include <string>
#include <vector>

#include "config/misc_tables/挑战玩法数据.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

class Comp奖励Icon;
struct 关卡Data;

// One challenge dungeon's card: title, text, reward preview, the time left
// today, tries and ad sweeps left, the difficulty picker, the enter button
// (locked until the dungeon's level opens) and the sweep (shown once the
// chosen difficulty has been cleared). Enter and sweep check the counts and
// the clear themselves, whatever control the card shows.
class Comp挑战 : public eng::Component {
  ENG_COMPONENT(Comp挑战)

 public:
  Comp挑战() = default;
  // References into the card follow the copy (the pool copies the template).
  Comp挑战(const Comp挑战& o);

  场景引用<ZanvLocalization::本地化组件txt> Title;
  场景引用<ZanvLocalization::本地化组件txt> 说明;
  场景引用<eng::Text> 倒计时;
  场景引用<ZanvLocalization::本地化组件txt> 剩余次数;
  场景引用<ZanvLocalization::本地化组件txt> 剩余次数2;
  场景引用<eng::GameObject> 奖励节点;
  int 副本关卡 = 0;
  场景引用<eng::GameObject> 普通背景;
  场景引用<eng::GameObject> 顶部背景;
  std::vector<Comp奖励Icon*> 奖励Icons;
  std::vector<场景引用<eng::GameObject>> 锁链图片;
  std::vector<场景引用<eng::GameObject>> 当前难度图片;
  int 当前难度 = 0;
  std::vector<场景引用<eng::GameObject>> List难度选择;
  std::vector<场景引用<eng::GameObject>> List难度选择灰色;
  场景引用<eng::GameObject> 难度选择;
  场景引用<eng::GameObject> 扫荡功能;
  场景引用<eng::GameObject> 镇压按钮;
  场景引用<M0::GameButtonUnLock> 解锁按钮;
  场景引用<eng::GameObject> 灰色扫荡;
  场景引用<eng::GameObject> 正常扫荡;
  场景引用<eng::GameObject> 灰色镇压;
  场景引用<eng::GameObject> 正常镇压;
  场景引用<ZanvLocalization::本地化组件txt> text第几关解锁;
  // The picker's button shows the chosen difficulty's name.
  场景引用<ZanvLocalization::本地化组件txt> 当前难度文字;
  int Param = -1;
  const 挑战玩法Data* curData = nullptr;

  void SetUp(const 挑战玩法Data& data, bool 是否是顶部);
  void 发起难度选择(bool b);
  void 挑选难度(int index);
  void 更新挑战次数();
  void 直接提示();
  void 进入关卡();
  eng::Task<bool> 准备资源(关卡Data* row);
  void 扫荡功能Onclick();
  void 模拟获得奖励();
  void 隔天触发();
  void 今日倒计时(const std::string& s);
  void 回收奖励();

  // Today's counts and what is left of them.
  int 已用次数() const;
  int 已用扫荡() const;
  int 剩余挑战() const;
  int 剩余扫荡() const;
  // The level key of the chosen difficulty has been cleared.
  bool 当前难度已通关() const;
  // The dungeon's level row (Id = 副本关卡); none when the table has none.
  关卡Data* 关卡行() const;

  static constexpr const char* kPoolKey = "Comp挑战";
  static std::string 次数键(int id) { return "挑战次数" + std::to_string(id); }
  static std::string 扫荡键(int id) { return "挑战次数视频" + std::to_string(id); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static eng::Task<> 进入过程(eng::Ref<Comp挑战> self);
  void 显示剩余(场景引用<ZanvLocalization::本地化组件txt>& t, int n);
  float 倒计时刷新 = 0;
};

ENG_FIELDS(Comp挑战, Title, 说明, 倒计时, 剩余次数, 剩余次数2, 奖励节点, 副本关卡, 普通背景, 顶部背景, 锁链图片, 当前难度图片,
           当前难度, List难度选择, List难度选择灰色, 难度选择, 扫荡功能, 镇压按钮, 解锁按钮, 灰色扫荡, 正常扫荡, 灰色镇压,
           正常镇压, text第几关解锁, 当前难度文字, Param)
