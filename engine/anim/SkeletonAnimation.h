#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

// What the world skeleton (SkeletonAnimation) and the interface skeleton
// (SkeletonGraphic) share: their data asset, settings and animation state.
// Templates set the fields:
//   {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "龙头",
//    "startingAnimation": "idle", "loop": true, "timeScale": 1,
//    "initialSkinName": "default", "freeze": false, "unscaledTime": false}}
// The state is built when the component awakes, or by Initialize; after
// replacing skeletonDataAsset call Initialize(true) to rebuild it (the old
// entries end without callbacks and state handlers are dropped).
class SkeletonHost {
 public:
  SkeletonHost() = default;
  // Copies the settings; the copy builds its own state.
  SkeletonHost(const SkeletonHost& o);
  SkeletonHost& operator=(const SkeletonHost&) = delete;
  virtual ~SkeletonHost();

  SkeletonDataAsset skeletonDataAsset;
  std::string initialSkinName = "default";
  std::string startingAnimation;
  bool loop = false;  // of the starting animation and of set_AnimationName
  float timeScale = 1.f;
  bool freeze = false;        // no updates while set
  bool unscaledTime = false;  // update with unscaled frame time

  // Builds the state from the data (again when overwrite, or when it was
  // never built): skin, then the starting animation on track 0.
  void Initialize(bool overwrite);
  // Clears every track (the skeleton shows its setup pose).
  void ClearState();
  bool IsValid() const { return state_ && skeletonDataAsset; }
  bool initialized() const { return initialized_; }

  // Null for an interface skeleton that has no data (see StateWithoutData).
  eng::AnimationState* AnimationState();
  std::shared_ptr<eng::AnimationState> SharedAnimationState();

  // Track 0's animation name (the starting one before the state exists);
  // setting it plays it on track 0 with `loop` unless it already plays
  // there, and "" clears track 0.
  std::string AnimationName() const;
  void set_AnimationName(const std::string& name);

  // Unknown skins are refused (logged).
  bool SetSkin(const std::string& name);
  const std::string& skinName() const { return skin_; }

  // Tint; colour tweens (DOFade, DOColor) work through it.
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }

  // Advances the state by delta × timeScale unless frozen.
  void UpdateState(float delta);

  // How a placeholder shows it: data name and current animation, a colour
  // derived from the data name, and the data's size in pixels.
  std::string PlaceholderLabel() const;
  // The label into `out` (replacing what it held; its capacity is kept).
  void WritePlaceholderLabel(std::string& out) const;
  Color PlaceholderColor() const;
  Vec2 PlaceholderSize() const;

 protected:
  // Whether the state exists without data (world skeletons: yes).
  virtual bool StateWithoutData() const = 0;
  // The frame delta the component's Update passes.
  float FrameDelta() const;

  std::shared_ptr<eng::AnimationState> state_;
  std::string skin_;
  Color color_ = Color::White();
  bool initialized_ = false;
};

// The fields both skeleton components share in templates.
template <class V>
void VisitSkeletonFields(SkeletonHost& o, V& v) {
  v("skeletonDataAsset", o.skeletonDataAsset);
  v("initialSkinName", o.initialSkinName);
  v("startingAnimation", o.startingAnimation);
  v("loop", o.loop);
  v("timeScale", o.timeScale);
  v("freeze", o.freeze);
  v("unscaledTime", o.unscaledTime);
}

// A skeleton in the world, drawn as a labelled placeholder: a quad of the
// data's size (100 pixels per world unit) centred on the object, tinted by
// its colour, with the data's and the current animation's names. A world
// renderer (sorting layer and order, material), updated in its Update.
// Besides the shared fields, templates may set "sortingLayer",
// "sortingOrder", "material" and "color".
class SkeletonAnimation : public Renderer, public SkeletonHost {
  ENG_COMPONENT(SkeletonAnimation)

 public:
  // One update by an explicit delta (0 applies the current state at once).
  void Update(float delta) { UpdateState(delta); }
  void CollectDraw(DrawList& out, const Camera* worldCamera) override;

  template <class V>
  friend void EngVisitFields(SkeletonAnimation& o, V&& v) {
    VisitSkeletonFields(o, v);
    v("sortingLayer", o.sorting_layer_);
    v("sortingOrder", o.sorting_order_);
    v("material", o.material_name_);
    v("color", o.color_);
  }

 protected:
  void Awake() override;
  void Update() override;
  bool StateWithoutData() const override { return true; }
};

// A skeleton on the interface. Its state exists only once it has data.
// Drawn as an interface element: a quad filling its rectangle in the
// placeholder colour times its tint, labelled with the data's and the
// current animation's names. The tint is the skeleton's colour (colour
// tweens reach it), not the element colour of the graphic base.
class SkeletonGraphic : public Graphic, public SkeletonHost {
  ENG_COMPONENT(SkeletonGraphic)

 public:
  using SkeletonHost::color;
  using SkeletonHost::set_color;
  void Update(float delta) { UpdateState(delta); }

  template <class V>
  friend void EngVisitFields(SkeletonGraphic& o, V&& v) {
    VisitSkeletonFields(o, v);
    v("color", o.SkeletonHost::color_);
  }

 protected:
  void Awake() override;
  void Update() override;
  void EmitDraw(DrawList& out) override;
  bool StateWithoutData() const override { return false; }
};


}  // namespace eng
