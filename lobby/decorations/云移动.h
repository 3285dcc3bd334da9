#pragma once

#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lobby/main_screen/云扫动接口.h"

// The cloud layer of the lobby: its clouds drift leftwards forever, each at
// its own speed, wrap round beyond the canvas edges with a new height and
// speed, and breathe; a chapter change sweeps them all by half a screen
// (快速向左移动, 快速向右移动), a second sweep taking only the time the
// first had left. Scaled time: the clouds stop while the game is paused.
// The main screen finds the sweeps among the window's components.
class 云移动 : public BaseWindow, public 云扫动接口 {
  ENG_COMPONENT(云移动)

 public:
  struct 云元素数据 {
    eng::Ref<eng::RectTransform> 元素;
    eng::Vec2 原始初始位置;
    float 当前速度 = 0;
    eng::Tween 移动动画;
    // Where the running sweep ends.
    eng::Vec2 移动目标;
  };

  std::vector<场景引用<eng::RectTransform>> 云元素列表;
  float 基础移动速度 = 100;
  float 速度随机范围 = 50;
  float 上下偏移范围 = 50;
  float 快速移动时间 = 0.5f;
  bool 显示调试边界 = false;

  std::vector<云元素数据> 云元素列表数据;
  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::RectTransform> canvasRect;
  float 最大元素宽度 = 0;
  float 屏幕宽度 = 0;
  float 左边界 = 0;
  float 右边界 = 0;
  float 边界总宽度 = 0;

  void 快速向左移动() override { 快速移动(-屏幕宽度 * 0.5f); }
  void 快速向右移动() override { 快速移动(屏幕宽度 * 0.5f); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void 计算边界();
  void 抖动(云元素数据& e);
  void 快速移动(float d);
  eng::Vec2 量过的尺寸;
};

ENG_FIELDS_DERIVED(云移动, BaseWindow, 云元素列表, 基础移动速度, 速度随机范围, 上下偏移范围, 快速移动时间, 显示调试边界)
