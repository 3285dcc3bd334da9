#pragma once

#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

class 法阵线子弹;

// A stake of the formation: thrown from the hero to its landing point in
// 速度 seconds, then in position until 呆多久 seconds have passed; the lines
// ending at it go with it. It deals no damage itself.
class 法阵桩子弹 : public 子弹 {
  ENG_COMPONENT(法阵桩子弹)

 public:
  法阵桩子弹() = default;
  法阵桩子弹(const 法阵桩子弹& o);

  float 呆多久 = 0;
  float 挣扎时长 = 1;  // editor
  int p对象 = 0;
  eng::Sequence ani;
  int 最多连线 = 2;  // editor
  std::vector<eng::Ref<法阵线子弹>> 记录线子弹;
  float cur冷却 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

  void Set陷阱(eng::Vec2 target);
  // Lines ending here; the count never drops below 0.
  int 对象() const { return p对象; }
  void 对象(int v) { p对象 = v < 0 ? 0 : v; }
  bool 连着(const 法阵桩子弹* other) const;
  void 记下线(法阵线子弹* l);
  void 忘记线(const 法阵线子弹* l);

 private:
  void 停止投掷();
};

ENG_FIELDS_DERIVED(法阵桩子弹, 子弹, 挣扎时长, 最多连线)
