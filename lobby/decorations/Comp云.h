#pragma once

#include <map>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

// Two groups of clouds of the lobby: each time the component is shown they
// fly in from the sides (left ones from 1000 further left, right ones from
// 1000 further right) to their places with a random offset, some staying
// hidden, then drift across the screen and wrap round at the bounds with a
// new random offset and a chance to hide. A shown cloud breathes (its y
// scale). Scaled time.
class Comp云 : public eng::Component {
  ENG_COMPONENT(Comp云)

 public:
  std::vector<场景引用<eng::GameObject>> 左云;
  std::vector<场景引用<eng::GameObject>> 右云;
  std::vector<eng::Vec2> 左云原始位置;
  std::vector<eng::Vec2> 右云原始位置;
  float maxXOffset = 150;
  float maxYOffset = 80;
  float 初始隐藏概率 = 0.2f;
  bool 启用循环移动 = true;
  float 左云移动速度 = 20;
  float 右云移动速度 = -20;
  float 屏幕左边界 = -1500;
  float 屏幕右边界 = 1500;
  float loopXOffset = 50;
  float loopYOffset = 100;
  float 循环隐藏概率 = 0.2f;
  bool 隐藏云参与下次循环 = true;

  std::map<eng::GameObject*, eng::Vec2> 云目标位置;
  std::map<eng::GameObject*, bool> 已完成飞入;
  std::map<eng::GameObject*, float> 云原始Y位置;
  std::map<eng::GameObject*, bool> 是首次出现;
  std::map<eng::GameObject*, bool> 有浮动动画;

  void 云出现();
  void 处理云循环重置(eng::GameObject* 云, bool 从右边界超出);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void 飞入(eng::GameObject* 云, eng::Vec2 原始, float 起点偏移);
  void 开始浮动(eng::GameObject* 云);
  void 循环(const std::vector<场景引用<eng::GameObject>>& 云, float 速度);
  bool 记下了 = false;
};

ENG_FIELDS(Comp云, 左云, 右云, maxXOffset, maxYOffset, 初始隐藏概率, 启用循环移动, 左云移动速度, 右云移动速度, 屏幕左边界,
           屏幕右边界, loopXOffset, loopYOffset, 循环隐藏概率, 隐藏云参与下次循环)
