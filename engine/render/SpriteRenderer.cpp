/*
 * Turns a sprite key into one textured quad per draw. CollectDraw() resolves the sprite, places
 * its rectangle around the pivot, takes it through the object's matrix and the camera's
 * projection, and adds it with the material's tint and sort key.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Sprites.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer)

const Sprite* SpriteRenderer::sprite() const {
  // A key set by data (or changed) is looked up again once.
  if (!resolved_ || resolved_key_ != sprite_key_) {
    resolved_ = true;
    resolved_key_ = sprite_key_;
    sprite_ = sprite_key_.empty() ? nullptr : Sprites::Get(sprite_key_);
  }
  return sprite_;
}

void SpriteRenderer::set_sprite(const Sprite* s) {
  sprite_ = s;
  sprite_key_ = s ? s->key : std::string();
  resolved_key_ = sprite_key_;
  resolved_ = true;
}

void SpriteRenderer::set_sprite(const std::string& key) {
  sprite_key_ = key;
  // Forces a new lookup even for the same key, which may have been missing before.
  resolved_ = false;
}

Vec2 SpriteRenderer::size() const {
  // Both sides must be positive; (2, 0) still gives the sprite's own size.
  if (size_.x > 0 && size_.y > 0) return size_;
  const Sprite* s = sprite();
  return s ? s->worldSize() : Vec2{};
}

void SpriteRenderer::CollectDraw(DrawList& out, const Camera* cam) {
  const Sprite* s = sprite();
  if (!cam || !s) return;
  Vec2 sz = size();
  // For 200×100 pixels at 100 per unit and pivot (0.5, 0), lo is (-1, 0) and hi is (1, 1).
  Vec2 lo{-s->pivot.x * sz.x, -s->pivot.y * sz.y};
  Vec2 hi = lo + sz;
  Transform::Matrix m = transform().WorldMatrix();
  Camera::Projection p = cam->projection();
  DrawQuad q;
  q.corners[0] = p.ToDraw(m.Apply({lo.x, lo.y}));
  q.corners[1] = p.ToDraw(m.Apply({lo.x, hi.y}));
  q.corners[2] = p.ToDraw(m.Apply({hi.x, hi.y}));
  q.corners[3] = p.ToDraw(m.Apply({hi.x, lo.y}));
  // Texture v grows downwards: the sprite's top edge is uvMin.y.
  float u0 = s->uvMin.x, u1 = s->uvMax.x, vTop = s->uvMin.y, vBottom = s->uvMax.y;
  // Flipping swaps texture coordinates only, so the corners and pivot stay put.
  if (flip_x_) std::swap(u0, u1);
  if (flip_y_) std::swap(vTop, vBottom);
  q.uv[0] = {u0, vBottom};
  q.uv[1] = {u0, vTop};
  q.uv[2] = {u1, vTop};
  q.uv[3] = {u1, vBottom};
  q.color = color_ * materialTint();
  q.texture = s->texture;
  q.sort = sortKey();
  out.Add(q);
}

}  // namespace eng
