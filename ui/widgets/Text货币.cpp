/*
 * Shows an amount in a text and keeps it current through the event bus. Awake subscribes the
 * handler under ListenKey and OnDestroy removes it under the same key, so the key must not change
 * in between. An event about the item Id goes on to SetValue; other ids are ignored.
 */
#include "ui/widgets/Text货币.h"

#include "core/event_bus/MyEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/widgets/数字格式.h"
#include "ui/widgets/货币单位.h"

ENG_REGISTER_COMPONENT(Text货币)

Text货币::Text货币(const Text货币& o)
    : eng::Component(o),
      Text(场景引用<eng::Text>::ForCopy(o.Text, o)),
      使用缩写(o.使用缩写),
      ListenKey(o.ListenKey),
      Id(o.Id) {}

void Text货币::Awake() {
  if (!ListenKey.empty()) M0::MyEvent::Instance().AddEvent(ListenKey, this, &Text货币::更新Value);
}

void Text货币::OnDestroy() {
  if (!ListenKey.empty()) M0::MyEvent::Instance().RemoveEvent(ListenKey, this, &Text货币::更新Value);
}

void Text货币::更新Value(int id, int amount) {
  if (id == Id) SetValue(amount, "0.00");
}

void Text货币::SetValue(int v, const std::string& format) {
  curV = Value = v;
  std::string shown = std::to_string(v);
  // 25000 with the format "0.00" reads 25.00K, while 9999 keeps its plain figures.
  if (使用缩写 && v >= 10000) {
    // The largest unit strictly below the amount: exactly a million is 1000K.
    const std::pair<货币单位, const char*> units[] = {
        {货币单位::G, "G"}, {货币单位::M, "M"}, {货币单位::K, "K"}};
    for (const auto& [unit, name] : units) {
      const long long u = static_cast<long long>(unit);
      if (u >= v) continue;
      shown = 格式化数字(static_cast<float>(v) / static_cast<float>(u), format) + name;
      break;
    }
  }
  if (eng::Text* t = Text.Get(this)) t->set_text(shown);
}
