#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
class Scene;
}

// The developer preview of the window presets: a sample window that opens
// with each appear preset in turn and closes with each close preset, the
// preset's name on top, so a person can watch them. Step i opens with the
// appear value i and closes with the close value i % 10; it plays through
// by itself and the buttons step back and forth.
class 动效预览 : public eng::Component {
  ENG_COMPONENT(动效预览)

 public:
  static constexpr const char* kScene = "动效预览";
  static constexpr int k步数 = 37;

  // Fills a scene with the preview; its back button loads 返回场景.
  static void 建场景(eng::Scene& scene, const std::string& 返回场景);

  bool 自动 = true;
  int 步 = 0;
  std::string 返回场景;
  eng::Ref<eng::RectTransform> 主体;
  eng::Ref<eng::Image> 遮罩;
  eng::Ref<eng::Text> 标签;

  // Plays step i (wrapped) now, cutting the one that runs.
  void 播放(int i);
  void 下一个() { 播放(步 + 1); }
  void 上一个() { 播放(步 - 1); }
  // What the label shows for a step.
  static std::string 说明(int i);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 演示(eng::Ref<动效预览> self, int 代);
  int 代 = 0;
  eng::Tween 进行中;
};
