#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

class 子弹;

// The live bullets of the world, in the order they came into play (a bullet
// joins when its object becomes active and leaves when it goes back to the
// pool). The battlefield runs them once per frame in that order, so a
// frame never depends on when bullet objects were made. Joining and leaving
// are constant time; the list is compacted after each run.
class 子弹调度 {
 public:
  // The world's list (made on first use).
  static 子弹调度& 当前();
  // The world's list, or null when none was made.
  static 子弹调度* 查找();

  void 加入(子弹* b);
  void 退出(子弹* b);
  // One frame of every bullet that was in play when the run began (those
  // that join during it run from the next frame on).
  void 每帧(float dt);
  size_t 数量() const { return 表_.size() - 空位_; }
  // The live bullets in order (for tests and tools).
  std::vector<子弹*> 全部() const;

  // The world position of a bullet's transform. During a run the parent's
  // world matrix is taken once per parent (bullets share a few layers that
  // do not move while bullets fly; a parent that moved itself is taken
  // again); outside a run it is the transform's own reading.
  static eng::Vec2 世界位置(const eng::Transform& t);

 private:
  void 整理();
  struct 父矩阵 {
    const eng::Transform* parent = nullptr;
    uint64_t stamp = 0;
    eng::Transform::Matrix m;
  };
  父矩阵 父缓存_[4];
  size_t 下一个_ = 0;
  static 子弹调度* 运行中_;

  std::vector<子弹*> 表_;
  size_t 空位_ = 0;
};
