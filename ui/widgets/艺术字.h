#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类3.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Image.h"

// A short string drawn with a picture per character (the digit fonts of
// discount and stage-reward labels): each character with an entry in the
// glyph table gets a glyph image from the component's own pool, in order
// under its parent's layout; characters without one are skipped.
class 艺术字 : public eng::Component {
  ENG_COMPONENT(艺术字)

 public:
  艺术字() = default;
  艺术字(const 艺术字& o);

  // The glyph template (an image with a layout element).
  场景引用<eng::Image> base模版;
  std::vector<eng::Ref<eng::Image>> 模版Pool;
  // t1 a one-character key, t2 its sprite key, t3 its width and height.
  std::vector<组合类3<std::string, std::string, eng::Vec2>> 艺术字配置;
  float size = 1.f;

  const std::string& Text() const { return text; }
  void Text(const std::string& value);
  // A glyph image ready for use: an idle one of the pool, or a new copy of
  // the template.
  eng::Image* Get模版();

 private:
  std::string text;
};

ENG_FIELDS(艺术字, base模版, 艺术字配置, size)
