#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One rolling digit: a strip of three texts, the digit before, the digit
// and the digit after (9 and 0 wrap as labels). A roll passes every digit
// in between, one step each (a slot's move over moveTime of game time), and
// never wraps from 9 to 0.
class NumberRun : public eng::Component {
  ENG_COMPONENT(NumberRun)

 public:
  NumberRun() = default;
  NumberRun(const NumberRun& o);

  float PerMove = 0.f;
  float moveTime = 0.1f;
  场景引用<eng::RectTransform> Rect;
  // 0: the digit − 1, 1: the digit, 2: the digit + 1.
  std::vector<场景引用<eng::Text>> ListZiText;
  bool isText = true;
  int cur = 0;
  int Target = 0;
  eng::Vec2 pos;
  int dir = 1;

  void SetUp(int 数字);
  // The string on all three texts (a point, a sign); the digit stays.
  void SetUp(const std::string& s);
  void set特别的(const std::string& s) { SetUp(s); }
  void Run(int 数字);
  void ContinueCheck();
  // The next or previous digit, 9 and 0 wrapping.
  static int calInt(int 数字, bool up);
  // The value's figures as sprite tags.
  static std::string 艺术字封装(int value);

 private:
  static eng::Task<> 一步(eng::Ref<NumberRun> self, int 方向);
  void 写字();
  void 放置(float offset);
};

ENG_FIELDS(NumberRun, PerMove, moveTime, Rect, ListZiText, isText)
