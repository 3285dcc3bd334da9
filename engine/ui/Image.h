#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace eng {

// A picture (or a plain colour without one) filling the rectangle. Filled
// images show only part of it: a bar (horizontal, vertical) or a pie slice
// (radial) of fillAmount.
class Image : public Graphic, public ILayoutElement {
 public:
  ENG_COMPONENT(Image)

  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keeps the sprite's shape inside the rectangle (placed by the pivot).
  bool preserveAspect = false;

  const Sprite* sprite() const { return sprite_; }
  void set_sprite(const Sprite* s) { sprite_ = s; }
  // By key; an unknown key leaves no sprite (and logs).
  void set_sprite(const std::string& key);
  // Key of the sprite shown ("" without one).
  std::string spriteKey() const { return sprite_ ? sprite_->key : std::string(); }

  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float f);

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void PopulateMesh(UiMesh& mesh) const override;
  // A whole simple picture, unclipped and without mesh effects, goes to the
  // list as the one quad the general path would make, without building its
  // mesh; anything else takes the general path.
  void EmitDraw(DrawList& out) override;
  TextureId mainTexture() const override { return sprite_ ? sprite_->texture : 0; }

 private:
  Vec2 NativeSize() const;

  const Sprite* sprite_ = nullptr;
  float fill_amount_ = 1.f;
};

}  // namespace eng
