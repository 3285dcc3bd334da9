#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// Material effects of interface pictures. Materials are named by the
// engine's material table (eng::Materials); the engine's interface images
// carry no material of their own, so the component names the one its image
// is drawn with.

// Writes a slider's value into the material property "_EyeOpen".
class EyeAnimation : public eng::Component {
  ENG_COMPONENT(EyeAnimation)

 public:
  EyeAnimation() = default;
  EyeAnimation(const EyeAnimation& o)
      : eng::Component(o), 眼睛材质(o.眼睛材质), slider(场景引用<eng::Slider>::ForCopy(o.slider, o)) {}

  std::string 眼睛材质;
  std::shared_ptr<eng::Material> eyeMaterial;
  场景引用<eng::Slider> slider;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int 监听 = 0;
};

ENG_FIELDS(EyeAnimation, 眼睛材质, slider)

// Drives "_UnscaledTime" of its materials with the real time since start,
// so they animate during a pause; at 0 when switched off. One per world:
// the latest created is the instance.
class 赛博朋克时间控制 : public eng::Component {
  ENG_COMPONENT(赛博朋克时间控制)

 public:
  static 赛博朋克时间控制* 实例();

  bool 免受时间限制 = false;
  std::vector<std::string> 材质名;
  std::vector<std::weak_ptr<eng::Material>> mats;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

ENG_FIELDS(赛博朋克时间控制, 免受时间限制, 材质名)

// Gives an atlas picture's material its own copy and the sprite's place in
// its texture as "_UvRect"; a material that asks for unscaled time
// ("_UnscaledTimeBool" 1) joins the time control.
class AtlasUVInitializer : public eng::Component {
  ENG_COMPONENT(AtlasUVInitializer)

 public:
  AtlasUVInitializer() = default;
  AtlasUVInitializer(const AtlasUVInitializer& o) : eng::Component(o), 材质(o.材质) {}

  // The material the image is drawn with.
  std::string 材质;
  eng::Ref<eng::Image> targetImage;
  std::shared_ptr<eng::Material> materialInstance;

  void UpdateUVProperties();
  // After an animation has written property values.
  void OnDidApplyAnimationProperties() { UpdateUVProperties(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

ENG_FIELDS(AtlasUVInitializer, 材质)
