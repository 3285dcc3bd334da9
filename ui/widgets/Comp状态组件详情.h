#pragma once

#include <string>

#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#define UI_STATE_PART_(X) X(Text, 0) X(Image, 1) X(Obj, 2)
CFG_DEFINE_ENUM(Enum状态组件, UI_STATE_PART_)

// One element a named state touches: a text's outline colour, an image's
// sprite or an object's visibility, for one key. Only an object switches
// both ways; a text or an image changes only for its own key. References
// are paths from the component that holds the record.
struct Comp状态组件详情 {
  Enum状态组件 Type = Enum状态组件::Obj;
  std::string Key;
  场景引用<eng::Text> Target;
  场景引用<eng::Image> TargetImage;
  场景引用<eng::GameObject> TargetObj;
  eng::Color colorOutLine = eng::Color::Black();
  bool bOutLine = false;
  // A sprite key.
  std::string Sprite;
  // The outline found on Target's object on first use.
  eng::Ref<eng::Outline> outline;

  void SetUp(const std::string& key, const eng::Component* owner);
  // The record as the copy of `owner` holds it.
  Comp状态组件详情 ForCopy(const eng::Component& owner) const;
};

ENG_FIELDS(Comp状态组件详情, Type, Key, Target, TargetImage, TargetObj, colorOutLine, bOutLine, Sprite)
