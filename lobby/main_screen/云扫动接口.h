#pragma once

// What the main screen asks of its cloud decoration when the chapter
// arrows are pressed: a quick sweep to one side. The decoration window
// implements it; without one (or one that does not) no sweep plays.
class 云扫动接口 {
 public:
  virtual ~云扫动接口() = default;
  virtual void 快速向左移动() = 0;
  virtual void 快速向右移动() = 0;
};
