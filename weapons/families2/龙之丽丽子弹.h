#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 龙之丽丽;
class 龙之息跟随;

// One Dragon Lili dragon: flies forward, turning a share of the remaining
// angle each frame toward a random segment (never one of the carriage it
// just hit), drags its tail pieces along the path its tail point took, and
// ends after its flight time; split-off small dragons end with it.
class 龙之丽丽子弹 : public 子弹 {
  ENG_COMPONENT(龙之丽丽子弹)

 public:
  龙之丽丽子弹() = default;
  龙之丽丽子弹(const 龙之丽丽子弹& o);

  float 固定角度 = 110;
  std::vector<eng::Ref<龙之息跟随>> 子龙;
  // Small dragons split from this one, with their flight id: a pooled one
  // that has since flown for someone else is left alone.
  std::vector<std::pair<eng::Ref<龙之丽丽子弹>, std::string>> 子龙丽丽s;
  std::deque<eng::Vec2> V3s;
  std::deque<float> V3sAngle;
  int 跟随间隔 = 20;             // editor
  eng::Ref<小怪列车> 目标;
  float 转弯时间1 = 0.03f;      // editor
  float 转弯时间2 = 0.12f;      // editor
  float 满转弯时间 = 1;          // editor
  float cur转弯时间 = 0;
  float 限制转角 = 0;
  float 冷却时间 = 0;
  int 转弯相反 = -1;
  int 攻击次数 = 10;
  float 攻击时间 = 0.25f;
  int 尾巴长度 = 5;              // editor
  float 最低透明度 = 0.3f;
  场景引用<eng::GameObject> 假尾巴;  // editor
  bool 黑龙 = false;             // editor
  龙之丽丽* 专属 = nullptr;
  std::string 禁止目标;
  场景引用<eng::GameObject> 携带火焰特效;  // editor
  bool 小龙 = false;
  float cur运行 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  std::string 尾巴路径() const { return 黑龙 ? "武器/龙之丽丽/龙之丽丽黑尾巴" : "武器/龙之丽丽/龙之丽丽尾巴"; }
  void 寻找目标();
  void Rotate();
  // The world point the tail follows (the dragon itself without one).
  eng::Transform& 尾巴点();

 private:
  void 做尾巴();
};

ENG_FIELDS_DERIVED(龙之丽丽子弹, 子弹, 跟随间隔, 转弯时间1, 转弯时间2, 满转弯时间, 尾巴长度, 假尾巴, 黑龙, 携带火焰特效)
