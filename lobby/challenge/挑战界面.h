#pragma once

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/challenge/Comp挑战.h"

// A scroll target: a card by its dungeon's title.
struct 滚动区间 {
  std::string 目标名称;
  eng::Ref<eng::RectTransform> 目标;
};

// The fifth tab: the active challenge dungeons as a stack of cards on a
// base, the first row at the bottom and the last on top, scrolled to the
// bottom when it opens.
class 挑战界面 : public BaseWindow {
  ENG_COMPONENT(挑战界面)

 public:
  挑战界面() = default;
  挑战界面(const 挑战界面& o);

  场景引用<eng::RectTransform> 建筑;
  eng::Vec2 建筑初始位置;
  eng::Vec2 建筑初始位置不变;
  场景引用<eng::RectTransform> 挑战Content;
  场景引用<Comp挑战> base挑战;
  场景引用<eng::RectTransform> 底座;
  std::vector<eng::Ref<Comp挑战>> 挑战s;
  eng::Ref<eng::GameObject> 当前的底座;
  eng::Ref<eng::RectTransform> 滚动目标;
  std::vector<滚动区间> 滚动区间列表;
  std::vector<场景引用<eng::Image>> 渐变;
  float 渐变时间 = 5.f;

  static constexpr float k卡片高度 = 800.f;
  static constexpr float k顶部卡片高度 = 1184.9f;

  void OpenWindow() override;
  void SetUp();
  void 执行跳转滚动区域() override;
  void 关闭所有的难度选择();
  void 出现效果();
};

ENG_FIELDS_DERIVED(挑战界面, BaseWindow, 建筑, 建筑初始位置, 建筑初始位置不变, 挑战Content, base挑战, 底座, 渐变, 渐变时间)
