/*
 * Paints a row of mark images, giving the first ones a lit icon picked by quality and the rest a
 * shared dark icon. Icons are found by name in the icon table, and when a name has no icon the
 * image keeps the sprite it already shows.
 */
#include "progression/upgrades/Comp品质勾玉.h"

#include <algorithm>
#include <string>

#include "config/misc_tables/Icon数据.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(Comp品质勾玉)

namespace {

const eng::Sprite* 图(const std::string& name) {
  const Icon数据* icons = Icon数据::Instance();
  const auto key = cfg::ParseEnum<Icon枚举>(name);
  return icons && key ? icons->GetIcon(*key) : nullptr;
}

// The mark quality's icon, or none when the quality has no mark icon.
const eng::Sprite* 品质勾玉(int quality) {
  const std::string_view q = cfg::EnumName(static_cast<武器品质枚举>(quality));
  return q.empty() ? nullptr : 图(std::string(q) + "勾玉");
}

}  // namespace

Comp品质勾玉::Comp品质勾玉(const Comp品质勾玉& o) : eng::Component(o), 第六个(场景引用<eng::Image>::ForCopy(o.第六个, o)) {
  for (const auto& r : o.勾玉) 勾玉.push_back(场景引用<eng::Image>::ForCopy(r, o));
}

void Comp品质勾玉::SetUp(::突破等级 突破, 武器品质枚举 原来的品质) {
  if (eng::Image* six = 第六个.Get(this)) six->gameObject()->SetActive(原来的品质 >= 武器品质枚举::紫色);
  const int k = static_cast<int>(突破);
  // The inner max keeps zero breakthroughs from giving -1. With 突破 at 4 and an original quality
  // value of 1, the marks take quality max(1, 3) = 3.
  const int quality = std::max(static_cast<int>(原来的品质), std::max(0, k - 1));
  const eng::Sprite* lit = 品质勾玉(quality);
  const eng::Sprite* dark = 图("黑色勾玉");
  for (size_t i = 0; i < 勾玉.size(); ++i) {
    eng::Image* img = 勾玉[i].Get(this);
    const eng::Sprite* s = static_cast<int>(i) < k ? lit : dark;
    if (img && s) img->set_sprite(s);
  }
}

void Comp品质勾玉::SetUp(int 等级, int 星级, int max等级) {
  // Star counts start at 1 and quality values at 0, so 星级 3 looks up quality 2.
  const eng::Sprite* lit = 品质勾玉(星级 - 1);
  const eng::Sprite* dark = 图("黑色勾玉");
  for (size_t i = 0; i < 勾玉.size(); ++i) {
    eng::Image* img = 勾玉[i].Get(this);
    if (!img) continue;
    const eng::Sprite* s = static_cast<int>(i) < 等级 ? lit : dark;
    if (s) img->set_sprite(s);
  }
  // With too few images for max等级 the sprites are already set, but which marks are visible stays
  // as it was.
  if (static_cast<int>(勾玉.size()) < max等级) {
    eng::Log::Info("勾玉准备不足");
    return;
  }
  for (size_t i = 0; i < 勾玉.size(); ++i)
    if (eng::Image* img = 勾玉[i].Get(this)) img->gameObject()->SetActive(static_cast<int>(i) < max等级);
}

std::string Comp品质勾玉::图标名(size_t i) const {
  if (i >= 勾玉.size()) return "";
  const eng::Image* img = 勾玉[i].Get(this);
  const eng::Sprite* s = img ? img->sprite() : nullptr;
  return s ? s->key : "";
}
