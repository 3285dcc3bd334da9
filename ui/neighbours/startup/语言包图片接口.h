#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

// The images of the localised image table that are marked for the language
// bundle ("[AB]" rows): the art-bundle manager AssetBundle管理器 of the launch
// layer loads the bundle "language" once and the named sprite from it.
// Filled by startup/ (startup层::安装).
//
// Nothing installed: no bundle can be had; the image is none.
class 语言包图片接口 {
 public:
  virtual ~语言包图片接口() = default;
  virtual eng::Task<const eng::Sprite*> 加载语言包图片(std::string assetName) {
    (void)assetName;
    co_return nullptr;
  }
};
