#pragma once

#include <functional>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 脉冲波;

// A pulse beam: stays on the hero, grows from nothing to its full length
// over its growth time, hurts what it touches through the trigger hits at
// its hit interval, and hands itself back after its stay time.
class 脉冲波子弹 : public 子弹 {
  ENG_COMPONENT(脉冲波子弹)

 public:
  脉冲波子弹() = default;
  脉冲波子弹(const 脉冲波子弹& o);

  float 展开时间 = 2;  // editor
  float cur展开时间 = 2;
  bool 副本子弹 = false;  // editor: the dungeon beam's animation
  float 记录攻击间隔 = 0.5f;
  eng::Vec2 偏移;  // editor: local position of its interface skeleton
  脉冲波* 专属 = nullptr;
  场景引用<eng::RectTransform> Test范围;  // editor
  float 整理角度 = 15;  // editor
  float 呆多久 = 0;
  float cur运行 = 0;
  std::function<void(脉冲波子弹*)> 回收重创建;

  void Init() override;
  void 子弹运行() override;

  // Grows along its length from 0 to full over cur展开时间.
  void 动画展开();
  // Its looping beam animation.
  void 播放动画();
  void 时间到的更换目标();
  void 给我受伤(车厢* 车);
  void Test范围1();

 private:
  static eng::Task<> 展开(eng::Ref<脉冲波子弹> self, std::string flight, float time);
};

ENG_FIELDS_DERIVED(脉冲波子弹, 子弹, 展开时间, 副本子弹, Test范围, 整理角度)
