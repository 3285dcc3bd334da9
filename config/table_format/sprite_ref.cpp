#include "config/table_format/sprite_ref.h"

#include "config/misc_tables/占位图片.h"
#include "core/config_registry/Model管理器.h"
#include "engine/render/Sprites.h"

namespace cfg {

const eng::Sprite* 查找图片(const std::string& key, bool warn) {
  if (key.empty()) return nullptr;
  if (eng::Sprites::Exists(key)) return eng::Sprites::Get(key);
  // Art not drawn yet: the placeholder table may have it.
  if (const 占位图片* placeholders = M1::Model管理器::Instance()->GetModel<占位图片>())
    if (const 占位图片Data* row = placeholders->Find(key))
      if (const eng::Sprite* s = 占位图片::Register(*row)) return s;
  return warn ? eng::Sprites::Get(key) : nullptr;
}

const eng::Sprite* SpriteRef::get() const {
  if (sprite_ || key_.empty()) return sprite_;
  // Pictures registered later (bundle loads) are still found; an unknown
  // key is reported once rather than at every draw.
  sprite_ = 查找图片(key_, !warned_);
  warned_ = true;
  return sprite_;
}

void SpriteRef::Set(const eng::Sprite* sprite) {
  sprite_ = sprite;
  key_ = sprite ? sprite->key : std::string();
}

}  // namespace cfg
