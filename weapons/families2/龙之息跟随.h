#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class CanvasGroup;
class GameObject;
}

// One tail piece of a Dragon Lili dragon: placed by its dragon on the path
// the dragon's tail point took; it hides itself once the piece it follows
// is hidden, so a vanished dragon's tail goes piece by piece.
class 龙之息跟随 : public eng::Component {
  ENG_COMPONENT(龙之息跟随)

 public:
  龙之息跟随() = default;
  龙之息跟随(const 龙之息跟随& o);

  eng::Ref<eng::GameObject> target;
  float followDistance = 2;
  float smoothTime = 0.3f;
  float maxSpeed = 10;
  float acceleration = 15;
  eng::Vec2 velocity{};
  eng::Vec2 lastTargetPosition{};
  float currentSpeed = 0;
  float 角度跟随速度 = 0.1f;
  场景引用<eng::GameObject> 尾巴1;       // editor: the body picture
  场景引用<eng::GameObject> 尾巴2;       // editor: the tail-end picture
  场景引用<eng::CanvasGroup> 透明度;      // editor
  float 最低透明度 = 0.25f;              // editor

  // Piece i of all (from 1): the last shows the tail end; later pieces fade.
  void SetUp(int i, int all);
  void 更新角度();

 protected:
  void Update() override;
};

ENG_FIELDS(龙之息跟随, 角度跟随速度, 尾巴1, 尾巴2, 透明度, 最低透明度)
