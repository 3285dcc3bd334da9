#pragma once

#include <string>
#include <utility>

namespace eng {
class Transform;
}

// The floating damage numbers (爆血管理器 of the battle screens) as the
// battle feeds them. Until the battle screens install them no number shows.
class 爆血管理器接口 {
 public:
  virtual ~爆血管理器接口() = default;
  // 本场伤害范围: the battle's damage range (lowest, highest) for the styles.
  virtual void Set本场伤害范围(std::pair<int, int> 范围) { (void)范围; }
  // GetOne爆血: a floating number at the place, in the style of the key, the
  // critical flag, the counter mark and the hero kind.
  virtual void GetOne爆血(eng::Transform* 事故地点, int 血量, const std::string& 车牌, bool 暴击, int 克制, bool 主角,
                          int 主角类型) {
    (void)事故地点, (void)血量, (void)车牌, (void)暴击, (void)克制, (void)主角, (void)主角类型;
  }
  // Every number goes back (the battle ended).
  virtual void 游戏结束全部回收() {}
};
