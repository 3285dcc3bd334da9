#pragma once

#include <functional>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class DragButton;

// A merge token of the second dungeon: a wave token (pooled under
// "合成子弹") or one of the wheel's slot tokens. Dragged onto an empty slot
// it moves there; onto a slot of its own level it doubles that slot
// (up to 128); onto anything else it goes back.
class 合成子弹 : public eng::Component {
  ENG_COMPONENT(合成子弹)

 public:
  合成子弹() = default;
  合成子弹(const 合成子弹& o);

  场景引用<eng::Image> Bg;
  场景引用<eng::Image> 子弹;
  场景引用<eng::Text> Count;
  bool 可回收 = true;
  场景引用<DragButton> drag;
  eng::Ref<合成子弹> 另一颗;
  int Level = 0;
  int MaxLevel = 128;
  bool 发起者 = false;
  eng::Vec2 开始;

  void 修改形象();
  void 开始拖拽();
  void 结束拖拽();
  // This token as the target of a dragged source; call gets the outcome.
  void 合成(合成子弹* source, std::function<void(bool)> call);
  void 回收();
  // While dragged: the token under the pointer becomes 另一颗.
  void 检查下方(eng::Vec2 screen);

  static constexpr const char* 池键 = "合成子弹";

 protected:
  void Awake() override;
};

ENG_FIELDS(合成子弹, Bg, 子弹, Count, 可回收, drag, MaxLevel)
