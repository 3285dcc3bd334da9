#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/misc_tables/保安技能配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RecyclingListView.h"
#include "progression/system_track/系统滑动框Cell.h"
#include "ui/widgets/进度条.h"

// The system-level page: the ladder of system levels, climbed by the total
// of ads ever watched, each lighting one guard skill, as a horizontally
// recycling list; the bar toward the next level, and the video button that
// charges the system within a daily limit and with a cooldown after each
// watch (on the boot object's server-anchored clock).
class 系统等级滑动框 : public eng::Component, public eng::IListViewDataSource {
  ENG_COMPONENT(系统等级滑动框)

 public:
  系统等级滑动框() = default;
  系统等级滑动框(const 系统等级滑动框& o);

  static constexpr const char* 冷却Key = "系统视频";

  场景引用<eng::RecyclingListView> 滑动框;
  场景引用<系统滑动框Cell> 预制体;
  场景引用<进度条> 进度条s;
  场景引用<ZanvLocalization::本地化组件txt> 等级;
  int 相应间隔 = 7200;
  int 每日次数 = 3;
  std::string 间隔提示文本 = "系统充电中，{0}";
  场景引用<eng::GameObject> 视频按钮;
  场景引用<eng::GameObject> 倒计时钮;
  场景引用<eng::GameObject> 灰色按钮;
  场景引用<ZanvLocalization::本地化组件txt> 剩余次数;
  场景引用<ZanvLocalization::本地化组件txt> 倒计时数;
  float size = 160;

  // Runtime.
  std::vector<保安技能配置::行> all保安技能;
  std::vector<保安技能配置::行> 点亮的保安技能;
  // Unix seconds (server-anchored) of the end of the running cooldown.
  std::optional<int64_t> 视频倒计时;
  bool isInit = false;
  int 当前Id = 0;

  void 初始化完成() { isInit = true; }
  void 显示();
  void 视频按钮处理();
  void 直接看广告();
  void 点击提示倒计时();
  void 点击提示次数用尽();

  int NumberOfCells(eng::RecyclingListView& list) override;
  float CellSize(eng::RecyclingListView& list, int dataIndex) override;
  eng::ListCellView* CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int cellIndex) override;

  static int64_t 现在();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static eng::Task<> 跳转(eng::Ref<系统等级滑动框> self, int level);
  int64_t 剩余秒数() const;
};

ENG_FIELDS(系统等级滑动框, 滑动框, 预制体, 进度条s, 等级, 相应间隔, 每日次数, 间隔提示文本, 视频按钮, 倒计时钮, 灰色按钮,
           剩余次数, 倒计时数, size)
