#pragma once

#include <string>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

// An amount in a text, optionally abbreviated with a unit letter (from
// 10000 up: the largest of K, M, G below the amount), following one item's
// amount through the event bus ("更新物品" carries the item id and its new
// amount).
class Text货币 : public eng::Component {
  ENG_COMPONENT(Text货币)

 public:
  Text货币() = default;
  Text货币(const Text货币& o);

  场景引用<eng::Text> Text;
  bool 使用缩写 = false;
  std::string ListenKey;
  int Id = 0;
  int curV = 0;
  int Value = 0;

  void SetValue(int v, const std::string& format);
  // The bus handler: the followed item's amount, with the format "0.00".
  void 更新Value(int id, int amount);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

ENG_FIELDS(Text货币, Text, 使用缩写, ListenKey, Id)
