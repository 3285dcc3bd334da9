#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"

namespace 启动::kAB {

// The demo's data asset: one text.
struct Demo数据 {
  std::string test;
  static std::shared_ptr<Demo数据> 从Json(const eng::Json& j, const std::string& assetName, std::string& error);
};

// The library's demo: on its first frame it starts the library with the demo
// source and logs the text of the asset "Demo" of the bundle "data". Nothing
// in the game creates it.
class TestDemo : public eng::Component {
  ENG_COMPONENT(TestDemo)

 public:
  // The text read, once the demo ran ("" before or on failure).
  std::string 读到;

 protected:
  void Start() override;

 private:
  static eng::Task<> Run(eng::Ref<TestDemo> self);
};

}  // namespace 启动::kAB
