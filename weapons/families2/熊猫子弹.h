#pragma once

#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 熊猫;
class 熊猫线检查;

// A panda shell: its root stays where it was placed; its visible part
// (炮弹) tumbles through one to three bounces toward the nearest carriage
// ahead, leaving a small crater at each landing and a big one at the last.
class 熊猫子弹 : public 子弹 {
  ENG_COMPONENT(熊猫子弹)

 public:
  熊猫子弹() = default;
  熊猫子弹(const 熊猫子弹& o);

  场景引用<熊猫线检查> 触发;        // editor
  场景引用<eng::GameObject> 炮弹;  // editor
  float 子弹间距 = 0.8f;           // editor
  ::熊猫* 熊猫 = nullptr;
  float 单位1的弹跳时间 = 0.2f;     // editor
  float 飞行速度 = 1;
  float 单位1的弹跳放大 = 0.1f;     // editor
  float 距离影响时间比例 = 1;       // editor
  float 距离影响放大比例 = 1;       // editor
  float 单位1的翻转速度 = 0.48f;    // editor
  float 距离影响翻滚比例 = 1;       // editor
  eng::Vec2 合适距离V3{0, 3};      // editor: its y is one comfortable bounce
  std::vector<float> 弹跳比例{0.45f, 0.35f, 0.2f};
  bool 路径伤害 = false;
  bool 领头熊猫 = false;
  float 延迟大坑时间 = 0.1f;
  eng::Vec2 pos{};
  float 紧固冷却时间 = 1;
  std::vector<float> 飞行距离;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void Set目标(小怪列车* 目标, bool 领头, bool 路径);
  void 发射炮弹2(const std::vector<车厢*>& list);
  std::vector<float> 合适的弹跳次数(float f);
  void 开始弹跳2(int index, bool final);
  void 判断继续弹跳(int index);
  void 延迟大坑(bool b);
  void 开始弹跳(std::vector<float> list);
  void 同意销毁(bool) {}
  void 手动销毁() { 销毁(); }
  eng::Transform* 炮弹T() const;

 private:
  static eng::Task<> 弹跳(eng::Ref<熊猫子弹> self, int index, bool final, std::string 唯一, uint32_t 跳);
  static eng::Task<> 大坑(::熊猫* w, std::weak_ptr<char> alive, eng::Vec2 at, float delay);
  static eng::Task<> 旧弹跳(eng::Ref<熊猫子弹> self, std::vector<float> list, std::string 唯一);
  // Bounces begun in this flight, so a finished bounce's loop knows the next began.
  uint32_t 跳_ = 0;
};

ENG_FIELDS_DERIVED(熊猫子弹, 子弹, 触发, 炮弹, 子弹间距, 单位1的弹跳时间, 单位1的弹跳放大, 距离影响时间比例,
                   距离影响放大比例, 单位1的翻转速度, 距离影响翻滚比例, 合适距离V3)
