#pragma once

#include "engine/core/Vec2.h"

class 战场管理;

// The runner's hero policy "follow": a finger on the hero drags it along the
// bottom of the arena under the nearest carriage or head in front of it, as a
// player keeps the hero under the dragons. It only injects pointer events
// (press, moves, release), so the hero moves through its own drag handling;
// the finger moves no faster than a finger does. Runs once a frame, at the
// end of the frame, so the events reach the next frame's input.
class 跟随走位 {
 public:
  // Screen widths per second a dragging finger reaches.
  static constexpr float k手指速度 = 0.5f;
  // Every this many frames the hero's place goes into the event log.
  static constexpr int k记录间隔 = 30;

  // The finger comes off, if it is down (the policy is handed back).
  void 放开() { 抬起(); }

  void 每帧();

 private:
  bool 按下_ = false;
  eng::Vec2 指尖_{};
  long 帧_ = 0;

  void 抬起();
  // The x in screen pixels the hero should stand under, or false when
  // nothing alive is in front of it.
  static bool 目标(战场管理& b, eng::Vec2 heroScreen, float& x);
};
