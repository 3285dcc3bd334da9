#pragma once

#include <string>

#include "core/localization/本地化接口.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// An image that differs by language: shows the sprite of its text id's row
// of the image table. Hidden during its first load only, so a language
// switch keeps the old picture until the new one is there.
class 本地化组件Image : public eng::Component, public ZanvLocalization::本地化接口 {
  ENG_COMPONENT(本地化组件Image)

 public:
  本地化组件Image() = default;
  本地化组件Image(const 本地化组件Image& o);

  bool 开局刷新 = true;
  std::string 词条ID;
  // The image of its own object when unset.
  场景引用<eng::Image> image;
  bool first = false;

  // Starts loading the picture and returns at once.
  void 刷新() override;

 protected:
  void Start() override;

 private:
  static eng::Task<> 载入(eng::Ref<本地化组件Image> self);
};

ENG_FIELDS(本地化组件Image, 开局刷新, 词条ID, image)
