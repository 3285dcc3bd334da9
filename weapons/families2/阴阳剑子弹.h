#pragma once

#include <optional>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 阴阳剑;

// One sword of a yin-yang pair: once placed it flies a fixed step a frame
// (scaled by the time scale), first turning toward the pair's meeting point;
// when the other sword passes to its other side it has crossed, may grow
// stronger once, and curves on toward a far point ahead of the hero, pulled
// back toward the other sword when they drift apart. It ends at the arena's
// bounds. Its hits mark the carriage with its side and make a carriage the
// other side marked vulnerable.
class 阴阳剑子弹 : public 子弹 {
  ENG_COMPONENT(阴阳剑子弹)

 public:
  阴阳剑子弹() = default;
  阴阳剑子弹(const 阴阳剑子弹& o);

  bool 阴剑 = false;  // editor: the side (true: yin)
  eng::Vec2 汇合角度{60, 90};
  eng::Vec2 汇合偏移{0, -1000};
  eng::Vec2 汇合点;
  eng::Vec2 汇合后角速度{1, 5};
  float 查看汇合Lerp = 0;
  bool 手动条件比例测试参考用 = false;  // editor
  float Test汇合Lerp = 0;              // editor
  float 以下克上出发向后偏移 = -100;    // editor
  float 环形出发向后偏移 = -1200;       // editor
  float 回合后的吸引距离 = 300;         // editor
  eng::Vec2 目标1;
  int 阶段 = 0;
  float 转弯时间1 = 2;   // editor: degrees a frame at the start of the ramp
  float 转弯时间2 = 6;   // editor: degrees a frame at its end
  float 满转弯时间 = 0.6f;  // editor
  float cur转弯时间 = 0;
  int 转弯相反 = -1;
  阴阳剑* 专属 = nullptr;
  bool 开始发射 = false;
  bool 汇合 = false;
  bool 不再变方向 = false, 完美距离 = false;
  eng::Vec2 假象目标;
  bool 汇合完成 = false;
  bool 先远离 = false;
  eng::Vec2 last;
  bool 另一把在右 = false;
  eng::Ref<阴阳剑子弹> 另一把;
  bool 目标在左 = false;
  float 阶段2角速度 = 30;
  bool 允许回收 = false, 申请回收 = false;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  std::optional<bool> 阴阳剑侧() const override { return 阴剑; }

  // Pairs it with the other sword and notes on which side that one lies.
  void Set另一把(阴阳剑子弹* other);
  void set目标(eng::Vec2 t) { 目标1 = t; }
  void 更新方向(eng::Vec2) {}
  void 同意回收();
  // The older two-phase steering: toward 目标1 until it overlaps the other
  // sword, then far ahead of it (nothing calls it).
  void Rotate();
  // Whether the two world rectangles overlap (edges excluded).
  static bool 相交(const eng::RectTransform& a, const eng::RectTransform& b);

 private:
  // Turns toward a local point at `v1` to `v2` degrees a frame.
  void 转向(eng::Vec2 target, float v1, float v2, float& clock);
};

ENG_FIELDS_DERIVED(阴阳剑子弹, 子弹, 阴剑, 手动条件比例测试参考用, Test汇合Lerp, 以下克上出发向后偏移, 环形出发向后偏移,
                   回合后的吸引距离, 转弯时间1, 转弯时间2, 满转弯时间, 阶段2角速度)
