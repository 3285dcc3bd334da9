#pragma once

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类3.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "lobby/level_select/Comp关卡总览.h"
#include "player/关卡选择界面任务数据.h"
#include "ui/widgets/Comp状态.h"

// The level-select window: every open chapter, newest first, in a recycling
// list (a cell per chapter with its three difficulty rows), and above it a
// track of the chapter-clear tiers (the task record's all-clear tasks):
// claimed, claimable and future tiers with their chests. Choosing a row
// closes it and shows that level on the main screen.
class 关卡选择界面 : public BaseWindow, public eng::IListViewDataSource {
  ENG_COMPONENT(关卡选择界面)

 public:
  场景引用<Comp关卡总览> base总览;
  场景引用<eng::RecyclingListView> 动态滑动框;
  场景引用<Comp状态> 进度状态;
  场景引用<Comp状态> 进度状态八卦阵;
  场景引用<eng::RectTransform> 进度Transform;
  场景引用<eng::RectTransform> content;
  场景引用<eng::Slider> progressSlider;
  场景引用<eng::RectTransform> 进度条节点;
  场景引用<M0::GameButton> 关闭按钮;
  std::vector<int> all有效关卡配置;
  float size = 0;
  std::vector<std::string> 箱子1;
  std::vector<std::string> 箱子2;
  std::vector<std::string> 箱子3;
  std::vector<std::string> 奖励名字;
  std::vector<组合类3<std::string, float, float>> 龙头大小;
  float 最近的 = 0;
  int total进度 = 0;
  int cur进度 = 0;
  std::vector<关卡选择界面任务数据*> 任务数据;
  std::vector<eng::Ref<Comp状态>> all全通;

  void OpenWindow() override;
  void CloseWindow() override;
  int NumberOfCells(eng::RecyclingListView& list) override;
  float CellSize(eng::RecyclingListView& list, int dataIndex) override;
  eng::ListCellView* CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int cellIndex) override;
  void 全通奖励SetUp();
  // A tier cell pressed (its index in 任务数据).
  void 点击全通(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Tween 进度条移动;
};

ENG_FIELDS_DERIVED(关卡选择界面, BaseWindow, base总览, 动态滑动框, 进度状态, 进度状态八卦阵, 进度Transform, content,
                   progressSlider, 进度条节点, 关闭按钮, 箱子1, 箱子2, 箱子3, 奖励名字, 龙头大小)
