#pragma once

#include <string>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A plain item cell: icon, background and a count with a prefix ("x5").
class baseitem : public eng::Component {
  ENG_COMPONENT(baseitem)

 public:
  baseitem() = default;
  baseitem(const baseitem& o);

  场景引用<eng::Image> imgIcon;
  场景引用<eng::Image> imgBg;
  场景引用<eng::Text> textCount;
  std::string pre = "x";

  void BaseSetUp(const eng::Sprite* icon, const eng::Sprite* bg, int count);
};

ENG_FIELDS(baseitem, imgIcon, imgBg, textCount, pre)
