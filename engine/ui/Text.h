#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace eng {

// A label laid out in its rectangle with the game's font. Rich-text colour
// tags are honoured and take no space. Its preferred size is what the text
// needs: the width on one line, the height when wrapped at the rectangle's
// width.
class Text : public Graphic, public ILayoutElement {
 public:
  ENG_COMPONENT(Text)

  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  int fontSize = 24;
  TextAlign alignment = TextAlign::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Best fit: the largest size from min to max that fits the rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // Outline drawn round the glyphs (an Outline component on the object does the same).
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1.f;

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }

  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override;
  float preferredHeight() const override;
  float flexibleWidth() const override { return -1; }
  float flexibleHeight() const override { return -1; }

  // The font size it draws with (the best fit when that is on).
  int drawnFontSize() const;
  // Size of the laid-out text in its rectangle.
  Vec2 LaidOutSize() const;

 protected:
  void PopulateMesh(UiMesh& mesh) const override;
  void EmitDraw(DrawList& out) override;

 private:
  Vec2 Measure(int size, float wrapWidth) const;
  float WrapWidth() const;

  std::string text_;
  // The last measurement, since layout and drawing ask often.
  mutable std::string cache_text_;
  mutable int cache_size_ = -1;
  mutable float cache_wrap_ = -1;
  mutable Vec2 cache_result_;
};

// Outline round a graphic: around a text's glyphs, or four shifted copies
// of an image's mesh in the effect colour behind it.
class Outline : public BaseMeshEffect {
 public:
  ENG_COMPONENT(Outline)
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  void ModifyMesh(UiMesh& mesh, const Graphic& graphic) const override;
};

}  // namespace eng
