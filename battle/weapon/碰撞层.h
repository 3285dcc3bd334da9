#pragma once

// Physics layers of the battle's trigger colliders. Arena edges react only
// to the two bullet layers; bullets never pair with bullets, and the
// dragons' hit areas never pair with each other or with the edges.
namespace 碰撞层 {
inline constexpr int 主角子弹 = 9;
inline constexpr int 敌人子弹 = 11;
inline constexpr int 车厢 = 12;
inline constexpr int 单位 = 13;
inline constexpr int 边界 = 14;

// Sets the layer matrix of the battle (once per world).
void 设置碰撞矩阵();
}  // namespace 碰撞层
