#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {

class Camera;
class GameObject;
class RectTransform;

enum class RenderMode {
  // Drawn over everything; world units are screen pixels.
  ScreenSpaceOverlay,
  // Placed in front of a camera so it fills its view; world units are the
  // camera's. Without a camera it behaves as an overlay.
  ScreenSpaceCamera,
};

// The root of an interface tree. A root canvas's rectangle covers the screen
// (scaled by its CanvasScaler); a canvas nested under another one only
// changes the sorting when overrideSorting is set. What it holds is drawn in
// hierarchy order (later siblings on top) with its sorting order as the
// draw layer, and receives pointer events in the reverse order.
class Canvas final : public Component {
 public:
  ENG_COMPONENT(Canvas)

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  float referencePixelsPerUnit = 100.f;

  Canvas() = default;
  Canvas(const Canvas& o);
  uint8_t HolderMarks() const override { return kHoldsCanvas; }

  Camera* worldCamera() const;
  void set_worldCamera(Camera* camera);
  // The camera that converts between world and screen for this canvas;
  // null for an overlay.
  Camera* eventCamera() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The sorting order its elements draw with.
  int renderOrder() const;
  float scaleFactor() const;
  RectTransform* rectTransform() const;

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

  // Places a root canvas over the screen now (the frame loop does it every frame).
  void UpdateRootRect();

  // The nearest enabled canvas at the object or above it.
  static Canvas* Of(const GameObject* g);
  // Lays out and orders every canvas now, as the draw phase does.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Camera* camera_ = nullptr;
  Ref<Object> camera_life_;
  float scale_factor_ = 1.f;
};

// Scales a root canvas with the screen. ScaleWithScreenSize blends the
// width and height ratios to the reference resolution in log space by
// matchWidthOrHeight (0 follows the width, 1 the height); ConstantPixelSize
// uses scaleFactor. Starts scaling with the screen from 1080 × 1920.
class CanvasScaler : public Component {
 public:
  ENG_COMPONENT(CanvasScaler)

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.f;
  Vec2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;
  float referencePixelsPerUnit = 100.f;

  float ComputeScale(Vec2 screen) const;

 protected:
  void OnEnable() override;
};

// Numbered layer roots under a canvas ("0", "1", …), each stretched over the
// whole canvas, for windows and effects of one drawing layer. Later layers
// draw on top.
struct CanvasLayers {
  // Creates the missing layers first..first+count-1 (existing ones are
  // kept) and returns them in order.
  static std::vector<GameObject*> Create(Canvas& canvas, int count, int first = 0);
  static GameObject* Find(const Canvas& canvas, int number);
};

}  // namespace eng
