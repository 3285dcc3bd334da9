/*
 * Keeps a sprite path per language and loads the sprite on demand, from the language bundle or
 * from the built-in sprites.
 */
#include "ui/localization/翻译图片.h"

#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "ui/neighbours/startup/语言包图片接口.h"

namespace ZanvLocalization {

// The cell title for 英文 gives 多语言/英文/title. Setting a language again replaces only its path; the
// 加载方式 of the first call stays.
void 翻译图片::设置文本(const std::string& cell, const std::string& 语言, ZanvLocalization::加载方式 方式) {
  const std::string path = "多语言/" + 语言 + "/" + cell;
  for (auto& e : 翻译列表) {
    if (e.语言名称 != 语言) continue;
    e.加载参数 = path;
    return;
  }
  翻译列表.push_back({语言, 方式, path});
}

eng::Task<const eng::Sprite*> 翻译图片::获取文本(const std::string& 语言) const {
  for (const auto& e : 翻译列表)
    if (e.语言名称 == 语言) return 加载翻译精灵(e);
  return 加载翻译精灵({});
}

// Takes the entry by value, so the coroutine keeps its own copy after a caller's temporary is
// gone. An empty path gives null without a log line.
eng::Task<const eng::Sprite*> 加载翻译精灵(翻译精灵 entry) {
  if (entry.加载参数.empty()) co_return nullptr;
  if (entry.加载方式 == 加载方式::AB加载) {
    // The language bundle, through the art-bundle manager.
    eng::Task<const eng::Sprite*> load = eng::Seam<语言包图片接口>::Get().加载语言包图片(entry.加载参数);
    co_return co_await load;
  }
  const eng::Sprite* s = eng::Sprites::Exists(entry.加载参数) ? eng::Sprites::Get(entry.加载参数) : nullptr;
  if (!s) eng::Log::Error("找不到多语言图片+" + entry.加载参数);
  co_return s;
}

}  // namespace ZanvLocalization
