#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace ZanvLocalization {

// Where a language's image comes from: the built-in resources or the
// language bundle.
enum class 加载方式 { Resource加载 = 0, AB加载 = 1 };

// One language's image of an image row: the asset path "多语言/<language>/<cell>".
struct 翻译精灵 {
  std::string 语言名称;
  ZanvLocalization::加载方式 加载方式 = ZanvLocalization::加载方式::Resource加载;
  std::string 加载参数;
};

// One row of the image table.
struct 翻译图片 {
  bool 已折叠 = false;
  std::string ID;
  int 枚举ID = 0;
  std::vector<翻译精灵> 翻译列表;

  // The image of that language (none when the row has no entry or the
  // image is missing).
  eng::Task<const eng::Sprite*> 获取文本(const std::string& 语言) const;
  // Points the language's entry at "多语言/<language>/<cell>"; a new entry
  // takes 方式, an existing one keeps its own.
  void 设置文本(const std::string& cell, const std::string& 语言, ZanvLocalization::加载方式 方式);
};

struct 所有翻译图片 {
  std::vector<翻译图片> 所有文本;
};

// Loads one image entry (the lookup's last step).
eng::Task<const eng::Sprite*> 加载翻译精灵(翻译精灵 entry);

}  // namespace ZanvLocalization
