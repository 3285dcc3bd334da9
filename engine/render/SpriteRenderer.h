#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws a sprite at the object's transform, in world units (the sprite's
// pixel size over its pixels per unit, or the size set here), around the
// sprite's pivot, tinted by colour × the material's tint.
class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)
 public:
  // Resolved through Sprites::Get on first draw (once per key).
  const Sprite* sprite() const;
  void set_sprite(const Sprite* s);
  void set_sprite(const std::string& key);
  const std::string& spriteKey() const { return sprite_key_; }

  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool flipX() const { return flip_x_; }
  void set_flipX(bool f) { flip_x_ = f; }
  bool flipY() const { return flip_y_; }
  void set_flipY(bool f) { flip_y_ = f; }
  // World size override; (0, 0) uses the sprite's own size.
  Vec2 size() const;
  void set_size(Vec2 s) { size_ = s; }
  // World size drawn before the transform's scale.
  Vec2 drawSize() const { return size(); }

  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(SpriteRenderer& o, V&& v) {
    v("sprite", o.sprite_key_);
    v("color", o.color_);
    v("size", o.size_);
    v("flipX", o.flip_x_);
    v("flipY", o.flip_y_);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
    v("material", o.material_name_);
  }

 private:
  std::string sprite_key_;
  mutable std::string resolved_key_;
  mutable const Sprite* sprite_ = nullptr;
  mutable bool resolved_ = false;
  Color color_ = Color::White();
  Vec2 size_{0, 0};
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace eng
