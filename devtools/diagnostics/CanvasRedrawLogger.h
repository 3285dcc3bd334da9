#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRebuildList.h"

// Logs, as an error, each interface element that starts needing a rebuild
// (from the interface's rebuild list), with the element's name and why; an
// element that stays in the list frame after frame is logged once.
class CanvasRedrawLogger : public eng::Component {
  ENG_COMPONENT(CanvasRedrawLogger)

 public:
  CanvasRedrawLogger() = default;
  CanvasRedrawLogger(const CanvasRedrawLogger& o) : eng::Component(o) {}

  // The canvas of its object, if any.
  eng::Ref<eng::Canvas> canvas;
  // The elements in the list at the last look.
  std::vector<eng::Ref<eng::Component>> lastDirtyElements;

  // Compares the list with the last look and logs the newcomers; the lines.
  std::vector<std::string> 检查();
  static std::string 名字(const eng::Component* element);
  static std::string 原因(const eng::UiRebuildList::Entry& e);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // The toolkit's list, taken once at creation (none: nothing to log).
  eng::UiRebuildList* query_ = nullptr;
};
