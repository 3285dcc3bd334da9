#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;
class RectTransform;

// Child alignment of layout groups (the same nine points as text).
using TextAnchor = TextAlign;

// Something with a size wish for the layout: minimum, preferred and
// flexible sizes (-1: no opinion). Among the enabled ones on an object the
// highest layoutPriority wins; ties take the largest value.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first, before the sizes are read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Sets rectangles: its own (self controllers, run first) or its children's.
// A component that is one enters the frame's pass through
// LayoutRebuilder::AddController while it is enabled (the groups and the
// fitter do so themselves): the pass visits only the objects that hold one.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
class ILayoutSelfController : public ILayoutController {};
class ILayoutGroupController : public ILayoutController {};

// An object that layout groups leave alone when it says so.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

// Overrides the sizes an object offers to its layout group (-1 leaves a
// size to the object's other elements), or takes it out of the layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  ENG_COMPONENT(LayoutElement)

  bool ignoreLayout() const override { return ignore_; }
  void set_ignoreLayout(bool v) { ignore_ = v; }
  float minWidth() const override { return min_[0]; }
  float minHeight() const override { return min_[1]; }
  float preferredWidth() const override { return preferred_[0]; }
  float preferredHeight() const override { return preferred_[1]; }
  float flexibleWidth() const override { return flexible_[0]; }
  float flexibleHeight() const override { return flexible_[1]; }
  int layoutPriority() const override { return priority_; }
  void set_minWidth(float v) { min_[0] = v; }
  void set_minHeight(float v) { min_[1] = v; }
  void set_preferredWidth(float v) { preferred_[0] = v; }
  void set_preferredHeight(float v) { preferred_[1] = v; }
  void set_flexibleWidth(float v) { flexible_[0] = v; }
  void set_flexibleHeight(float v) { flexible_[1] = v; }
  void set_layoutPriority(int v) { priority_ = v; }

 private:
  bool ignore_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

// Base of the groups that place their children.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroupController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return total_min_[0]; }
  float preferredWidth() const override { return total_preferred_[0]; }
  float flexibleWidth() const override { return total_flexible_[0]; }
  float minHeight() const override { return total_min_[1]; }
  float preferredHeight() const override { return total_preferred_[1]; }
  float flexibleHeight() const override { return total_flexible_[1]; }

  void CalculateLayoutInputHorizontal() override;

  // The children it places: active, with a rectangle, not ignoring layout.
  const std::vector<RectTransform*>& rectChildren() const { return rect_children_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  RectTransform* rectTransform() const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return total_min_[axis]; }
  float GetTotalPreferredSize(int axis) const { return total_preferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return total_flexible_[axis]; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Puts a child at a distance from the parent's top-left along an axis.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;

  std::vector<RectTransform*> rect_children_;

 private:
  float total_min_[2] = {0, 0};
  float total_preferred_[2] = {0, 0};
  float total_flexible_[2] = {0, 0};
};

// Children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  ENG_COMPONENT(HorizontalLayoutGroup)
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  ENG_COMPONENT(VerticalLayoutGroup)
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Children in cells of one size, filled row by row (or column by column)
// from a start corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  ENG_COMPONENT(GridLayoutGroup)
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  ENG_COMPONENT(ContentSizeFitter)
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

// Sizes an object offers, as its layout group sees them. Fresh: a layout
// group's own sizes are worked out again before they are read.
class LayoutUtility {
 public:
  static float GetMinWidth(RectTransform* rect);
  static float GetPreferredWidth(RectTransform* rect);
  static float GetFlexibleWidth(RectTransform* rect);
  static float GetMinHeight(RectTransform* rect);
  static float GetPreferredHeight(RectTransform* rect);
  static float GetFlexibleHeight(RectTransform* rect);
  static float GetMinSize(RectTransform* rect, int axis);
  static float GetPreferredSize(RectTransform* rect, int axis);
  static float GetFlexibleSize(RectTransform* rect, int axis);
};

// Runs the layout of a subtree: the sizes children first, then the
// controllers top down, width before height.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // The same for a whole object tree (the frame's pass over each canvas).
  static void RebuildTree(GameObject* root);
  // The live layout controllers a tree's pass looks for (from OnEnable to
  // OnDisable); the pass skips every object that holds none.
  static void AddController(Component* c);
  static void RemoveController(Component* c);
  // Does nothing; layout runs every frame. For code written against
  // toolkits that rebuild on demand.
  static void MarkLayoutForRebuild(RectTransform*) {}
};

namespace ui_layout {
// The cached value of the last calculation (used inside the pass).
float MinSize(RectTransform* rect, int axis);
float PreferredSize(RectTransform* rect, int axis);
float FlexibleSize(RectTransform* rect, int axis);
// Sizes of the subtree's layout elements, worked out again.
void CalculateInputs(GameObject* root, bool vertical);
}  // namespace ui_layout

}  // namespace eng
