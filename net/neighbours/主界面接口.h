#pragma once

struct 关卡Data;

// The main screen of the main-screen subsystem, as the sync-wait window
// drives it; that window (cached as "主界面") implements it.
class 主界面接口 {
 public:
  virtual ~主界面接口() = default;
  // Chapter = the player's current chapter, difficulty normal, view refreshed.
  virtual void 最新章节() = 0;
  // Chapter and difficulty of the row, view refreshed.
  virtual void 跳转章节(const 关卡Data& data) = 0;
};
