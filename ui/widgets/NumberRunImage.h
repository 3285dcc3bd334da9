#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类3.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"

// The picture variant of a rolling strip: a keyed list of (key, object,
// value) entries; it only takes a key's value and goes back to its rest
// position.
class NumberRunImage : public eng::Component {
  ENG_COMPONENT(NumberRunImage)

 public:
  NumberRunImage() = default;
  NumberRunImage(const NumberRunImage& o);

  float PerMove = 0.f;
  float moveTime = 0.1f;
  场景引用<eng::RectTransform> Rect;
  int cur = 0;
  int Target = 0;
  eng::Vec2 pos;
  std::vector<组合类3<std::string, 场景引用<eng::GameObject>, int>> ListZi;

  // The value of the first entry with the key (0 when none).
  void SetUp(const std::string& key);
};

ENG_FIELDS(NumberRunImage, PerMove, moveTime, Rect, ListZi)
