/*
 * Feeds values into material properties: a slider's value, the unscaled time and a sprite's
 * texture rectangle. AtlasUVInitializer may add its private material to the list that 赛博朋克时间控制
 * writes to on each update. For that the time control must have woken first; otherwise an error is
 * logged and the material does not join. The list holds weak pointers, so it keeps no material
 * alive.
 */
#include "ui/effects/材质效果.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(EyeAnimation)
ENG_REGISTER_COMPONENT(赛博朋克时间控制)
ENG_REGISTER_COMPONENT(AtlasUVInitializer)

namespace {
struct 时间控制位置 {
  eng::Ref<赛博朋克时间控制> instance;
};
}  // namespace

void EyeAnimation::Start() {
  if (!eyeMaterial && !眼睛材质.empty()) eyeMaterial = eng::Materials::Get(眼睛材质);
  eng::Slider* s = slider.Get(this);
  if (!s) return;
  // The listener holds the material weakly and does nothing once it is gone.
  std::weak_ptr<eng::Material> mat = eyeMaterial;
  监听 = s->onValueChanged.AddListener([mat](float v) {
    if (auto m = mat.lock()) m->SetFloat("_EyeOpen", v);
  });
}

void EyeAnimation::OnDestroy() {
  if (eng::Slider* s = slider.Get(this)) s->onValueChanged.RemoveListener(监听);
}

赛博朋克时间控制* 赛博朋克时间控制::实例() {
  return eng::Context::Current().Service<时间控制位置>().instance.Get();
}

void 赛博朋克时间控制::Awake() {
  eng::Context::Current().Service<时间控制位置>().instance = this;
  for (const auto& n : 材质名)
    if (auto m = eng::Materials::Get(n)) mats.push_back(m);
}

void 赛博朋克时间控制::Update() {
  // Clearing the flag only stops the writes and leaves the last time in place; the reset to 0
  // happens in OnDisable.
  if (!免受时间限制) return;
  const float t = static_cast<float>(eng::Context::Current().time().unscaledTime());
  for (auto& w : mats)
    if (auto m = w.lock()) m->SetFloat("_UnscaledTime", t);
}

void 赛博朋克时间控制::OnDisable() {
  for (auto& w : mats)
    if (auto m = w.lock()) m->SetFloat("_UnscaledTime", 0.f);
}

void AtlasUVInitializer::Awake() {
  targetImage = GetComponent<eng::Image>();
  // The image's own material, else the one the template names.
  std::shared_ptr<eng::Material> shared;
  if (targetImage) shared = targetImage->material();
  if (!shared && !材质.empty()) shared = eng::Materials::Get(材质);
  if (!targetImage || !shared) {
    eng::Log::Error("Image 未指定材质！请确保Shader正确赋值。");
    // materialInstance stays null on this path, so later calls of UpdateUVProperties return early.
    set_enabled(false);
    return;
  }
  // _UvRect differs from sprite to sprite, so writing it to a shared material would change the
  // other images drawn with it.
  materialInstance = shared->Copy();
  // The image draws with its private copy from now on.
  targetImage->set_material(materialInstance);
  if (materialInstance->HasProperty("_UnscaledTimeBool") && materialInstance->GetFloat("_UnscaledTimeBool") == 1.f) {
    赛博朋克时间控制* clock = 赛博朋克时间控制::实例();
    if (!clock) {
      eng::Log::Error("没找到赛博时间");
    } else {
      auto& mats = clock->mats;
      // Compared by identity, so the same copy is not listed twice.
      const bool known = std::any_of(mats.begin(), mats.end(), [this](const std::weak_ptr<eng::Material>& w) {
        return w.lock() == materialInstance;
      });
      if (!known) mats.push_back(materialInstance);
    }
  }
  UpdateUVProperties();
}

void AtlasUVInitializer::UpdateUVProperties() {
  if (!targetImage || !materialInstance) return;
  const eng::Sprite* s = targetImage->sprite();
  // Without a sprite or texture the last rectangle stays in the material.
  if (!s || s->texture == 0) return;
  // The sprite's rectangle in its texture, as fractions of the texture.
  materialInstance->SetVector("_UvRect", {s->uvMin.x, s->uvMin.y, s->uvMax.x, s->uvMax.y});
}

// Once the last owner lets go, the time control's weak pointer expires and its loops skip the
// entry.
void AtlasUVInitializer::OnDestroy() { materialInstance.reset(); }
