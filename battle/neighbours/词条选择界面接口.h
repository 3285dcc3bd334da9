#pragma once

// The affix windows of the battle screens as the battlefield opens them.
// The battle screens install them; until then no window opens (and the
// calls say so).
class 词条选择界面接口 {
 public:
  virtual ~词条选择界面接口() = default;
  // Opens 混沌词条选择界面 from the template "开局词条选择界面" and calls its
  // SetUp开局随机库 (the level's opening choice); false when none opened.
  virtual bool 打开开局词条选择() { return false; }
  // Closes 词条选择界面 when it is open; false when none was.
  virtual bool 关闭词条选择界面() { return false; }
};
