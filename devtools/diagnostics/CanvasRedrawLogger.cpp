/*
 * Compares the toolkit's rebuild list with the elements kept from the previous look and logs those
 * that are new. Awake takes the list and starts watching it, LateUpdate makes the comparison, and
 * OnDestroy ends the watch. What carries over from one look to the next is lastDirtyElements.
 */
#include "devtools/diagnostics/CanvasRedrawLogger.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(CanvasRedrawLogger)

void CanvasRedrawLogger::Awake() {
  canvas = eng::Ref<eng::Canvas>(GetComponent<eng::Canvas>());
  query_ = &eng::Context::Current().Service<eng::UiRebuildList>();
  query_->Watch();
}

void CanvasRedrawLogger::OnDestroy() {
  if (!query_ || !eng::Context::Exists()) return;
  // The world's list may be gone already when the world shuts down.
  if (eng::Context::Current().FindService<eng::UiRebuildList>() == query_) query_->Unwatch();
  query_ = nullptr;
}

std::string CanvasRedrawLogger::名字(const eng::Component* element) {
  return element && element->gameObject() ? element->gameObject()->name() : "未知元素";
}

std::string CanvasRedrawLogger::原因(const eng::UiRebuildList::Entry& e) {
  const eng::Component* c = e.element.Get();
  if (!c) return "未知原因";
  switch (e.kind) {
    case eng::UiRebuildList::Kind::Graphic:
      return std::string("图形元素发生变化（") + c->TypeName() + "）- 颜色/透明度/纹理";
    case eng::UiRebuildList::Kind::LayoutGroup:
      return "布局组发生变化 - 需要重建布局";
    case eng::UiRebuildList::Kind::ContentSizeFitter:
      return "内容大小适配器已更新";
  }
  return "未知原因";
}

std::vector<std::string> CanvasRedrawLogger::检查() {
  std::vector<std::string> lines;
  // Without a list, as before Awake or after OnDestroy, the result is empty and lastDirtyElements
  // stays as it was.
  if (!query_) return lines;
  std::vector<eng::Ref<eng::Component>> now;
  for (const auto& e : query_->dirty()) {
    eng::Component* c = e.element.Get();
    if (!c) continue;
    now.emplace_back(c);
    // The search covers the previous look, not this one, so an element newly listed twice gives
    // two lines.
    const bool before = std::any_of(lastDirtyElements.begin(), lastDirtyElements.end(),
                                    [c](const eng::Ref<eng::Component>& r) { return r.Get() == c; });
    if (before) continue;
    lines.push_back("Canvas重绘由以下元素触发：" + 名字(c) + "\n原因：" + 原因(e));
    eng::Log::Error(lines.back());
  }
  // Replacing the list instead of adding to it lets an element that left and came back be logged
  // again.
  lastDirtyElements = std::move(now);
  return lines;
}

void CanvasRedrawLogger::LateUpdate() { 检查(); }
