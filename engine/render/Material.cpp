/*
 * Keeps named drawing properties in maps by value type and turns some of the float ones into a
 * brightness for the main colour. DrawTint scales red, green and blue by EffectBrightness, which
 * takes the flash from GlowFlashProgress. The main colour has its own field, and SetColor and
 * GetColor lead to it under the name "_Color". Registered materials sit in a library kept by the
 * current Context and are shared by pointer, so a change shows wherever the material is used.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <map>

#include "engine/core/Context.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct MaterialLibrary {
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

}  // namespace

Material::Material(std::string name) { set_name(std::move(name)); }

Material::Material(const Material& other)
    : Object(other),
      color_(other.color_),
      render_queue_(other.render_queue_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      colors_(other.colors_) {}

std::shared_ptr<Material> Material::Create(std::string name) { return std::make_shared<Material>(std::move(name)); }

std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

float Material::GetFloat(const std::string& name, float def) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? def : it->second;
}

// Integers are stored as floats, so reading rounds to the nearest; beyond 2^24 neighbouring
// integers can no longer be told apart.
int Material::GetInt(const std::string& name, int def) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? def : static_cast<int>(std::lround(it->second));
}

Material::Vector4 Material::GetVector(const std::string& name, Vector4 def) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? def : it->second;
}

void Material::SetColor(const std::string& name, Color c) {
  if (name == "_Color") color_ = c;
  colors_[name] = c;
}

Color Material::GetColor(const std::string& name, Color def) const {
  if (name == "_Color") return color_;
  auto it = colors_.find(name);
  return it == colors_.end() ? def : it->second;
}

bool Material::HasProperty(const std::string& name) const {
  return name == "_Color" || floats_.count(name) || vectors_.count(name) || colors_.count(name);
}

float Material::EffectBrightness(double unscaledTime) const {
  float b = 1.f;
  if (auto it = floats_.find("_EyeOpen"); it != floats_.end()) {
    float v = std::fmin(std::fmax(it->second, 0.f), 1.f);
    // Example: 0.5 gives 0.35 + 0.325 = 0.675. The factors of all effects present multiply.
    b *= 0.35f + 0.65f * v;
  }
  if (auto it = floats_.find("_UnscaledTime"); it != floats_.end()) {
    b *= 1.f - 0.15f * static_cast<float>((1.0 - std::cos(kTwoPi * it->second)) * 0.5);
  }
  if (auto it = floats_.find("_GlowTimeOffset"); it != floats_.end()) {
    const float p = GlowFlashProgress(unscaledTime, it->second, GetFloat("_GlowPeriod", 2.f));
    if (p >= 0) b *= 1.f - 0.3f * static_cast<float>(std::sin(p * kTwoPi * 0.5));
  }
  return b;
}

float Material::GlowFlashProgress(double unscaledTime, double offset, double period) {
  if (period <= 1e-3) return -1.f;
  // fmod keeps the sign of its first operand, so times before the offset need one period added.
  // With offset 1 and period 2, time 1.25 has phase 0.25 of a 0.5 s flash and gives 0.5; time 0.5
  // has phase 1.5 and gives -1.
  double phase = std::fmod(unscaledTime - offset, period);
  if (phase < 0) phase += period;
  const double flash = period * 0.25;
  return phase < flash ? static_cast<float>(phase / flash) : -1.f;
}

Color Material::DrawTint(double unscaledTime) const {
  float b = EffectBrightness(unscaledTime);
  return {color_.r * b, color_.g * b, color_.b * b, color_.a};
}

void Materials::Register(std::shared_ptr<Material> m) {
  if (!m) return;
  // The pointer is emptied only inside the assignment, after name() has been read for the key. A
  // second material of the same name replaces the first.
  Context::Current().Service<MaterialLibrary>().byName[m->name()] = std::move(m);
}

std::shared_ptr<Material> Materials::Get(const std::string& name) {
  auto& lib = Context::Current().Service<MaterialLibrary>().byName;
  auto it = lib.find(name);
  if (it != lib.end()) return it->second;
  Log::Warning("找不到材质: " + name);
  return nullptr;
}

}  // namespace eng
