#pragma once

#include <string>
#include <vector>

#include "config/economy_tables/葫芦配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/boot/Boot.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp宝葫芦.h"
#include "ui/widgets/进度条.h"

// The gourds the player holds: one cell per gourd kind, a big view of the
// selected kind with its open button, the spirit bar toward the next gourd
// of the spirit cycle with its claim, the ad gourd within a daily limit and
// the green-gourd countdown of the boot object's timer. Opening grants the
// kind's rewards and its spirit, which flies from the reward popup into
// the bar.
class 葫芦界面 : public BaseWindow {
  ENG_COMPONENT(葫芦界面)

 public:
  葫芦界面() = default;
  葫芦界面(const 葫芦界面& o);

  // Today's counter of ad gourds.
  static constexpr const char* 广告限次Key = "hlad";

  int 每天广告次数 = 20;
  场景引用<Comp宝葫芦> 下一个葫芦;
  场景引用<Comp宝葫芦> 巨大展示;
  场景引用<进度条> 下个葫芦进度;
  场景引用<ZanvLocalization::本地化组件txt> 可领取葫芦Text;
  场景引用<ZanvLocalization::本地化组件txt> 倒计时;
  场景引用<ZanvLocalization::本地化组件txt> 剩余次数;
  场景引用<ZanvLocalization::本地化组件txt> 还差多少灵气;
  场景引用<ZanvLocalization::本地化组件txt> 获得下个葫芦;
  场景引用<ZanvLocalization::本地化组件txt> 一口气开几个葫芦;
  场景引用<ZanvLocalization::本地化组件txt> 概率描述;
  int 开几个葫芦 = 1;
  场景引用<Comp宝葫芦> 视频葫芦;
  // Each icon has a child "数量" with a text.
  std::vector<场景引用<eng::GameObject>> 灵气Icon;
  场景引用<eng::GameObject> 灵气节点;
  场景引用<eng::GameObject> 葫芦掩码;
  float 开葫芦延迟 = 0.5f;
  场景引用<eng::GameObject> canReceiveObj;
  std::vector<场景引用<Comp宝葫芦>> All葫芦;
  // The buttons; in the template each object carries the name of what it does.
  场景引用<eng::GameObject> 开启按钮;
  场景引用<eng::GameObject> 领取按钮;
  场景引用<eng::GameObject> 视频按钮;
  场景引用<eng::GameObject> 下一个按钮;
  场景引用<eng::GameObject> 上一个按钮;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  eng::Ref<M0::Boot> b;
  bool 奖励弹窗关闭 = false;
  bool 绿葫芦暂时已满 = false;
  std::vector<葫芦配置::行> All配置;
  int cur展示Index = 0;
  bool canReceive = false;
  // An opening or an ad gourd is under way (the mask is up).
  bool 开启中 = false;

  void OpenWindow() override;

  void 更新界面();
  // The bar toward the next spirit gourd; a negative 灵气 reads the total.
  void 更新下一个葫芦(int 灵气);
  // Selects the best kind held (from 5 down), then shows it.
  void 展示葫芦();
  void Show大葫芦();
  void add展示Index();
  void del展示Index();
  void 指定切换葫芦(int index);

  void 开启葫芦();
  void 点击葫芦领取奖励();
  void 视频开绿葫芦();
  void 监听奖励弹窗(BaseWindow* w);
  // Test hook: adds spirit; refused unless cheats are on.
  void 获得灵气(int n);
  void SetReceive(bool b);

  // "{0}后产出葫芦" with the minutes and seconds of f; "服务器未连接" when f < 0.
  void 显示倒计时(double f);
  // The parts the spirit v flies in: one part per unit up to 4, else five
  // parts, four of v / 5 and the rest last; none below 1.
  static std::vector<int> 灵气分段(int v);
  // The kind the next ad gourd gives: one above the best held, the last
  // kind past the end (row index).
  int 广告葫芦Index() const;
  // What the ad gourd grants once the ad was watched: the gourd and the
  // day's count together, saved at once.
  void 广告葫芦到账(int index);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 开启过程(eng::Ref<葫芦界面> self, int index, int count);
  static eng::Task<> 灵气飞行(eng::Ref<葫芦界面> self, std::vector<eng::Vec2> 发射点, int v);
  void 其他灵气更新();
  void 视频葫芦飞行(int index);
  int 持有(int id) const;
  M0::Boot* boot() const;
  const 葫芦Data* 当前行() const;
};

ENG_FIELDS_DERIVED(葫芦界面, BaseWindow, 每天广告次数, 下一个葫芦, 巨大展示, 下个葫芦进度, 可领取葫芦Text, 倒计时, 剩余次数,
                   还差多少灵气, 获得下个葫芦, 一口气开几个葫芦, 概率描述, 开几个葫芦, 视频葫芦, 灵气Icon, 灵气节点, 葫芦掩码,
                   开葫芦延迟, canReceiveObj, All葫芦, 开启按钮, 领取按钮, 视频按钮, 下一个按钮, 上一个按钮, 关闭按钮)
