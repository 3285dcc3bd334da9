#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace eng {

// Named drawing properties shared by the renderers that use it (one
// material on many sprites changes them all; copy it to change one). There
// are no shaders: the main colour tints, and these properties are read when
// drawing (all times in seconds of unscaled time):
//  - "_EyeOpen" v in [0, 1]: eyes closing darken the picture, brightness
//    0.35 + 0.65 v (1 = fully open, the look without the property).
//  - "_UnscaledTime" t: a gentle breathing pulse of brightness,
//    1 - 0.15 (1 - cos 2πt) / 2, so a driver that keeps writing the
//    unscaled time animates during a pause; 0 gives the plain look.
//  - "_GlowTimeOffset" o: a sweep-light flash every "_GlowPeriod" seconds
//    (default 2) lasting a quarter of it, delayed by o, so cards with
//    offsets 1, 2, 3 × d flash one after the other: brightness dips to 0.7
//    and back, as sweep lights read on a light picture.
// Interface graphics also read "_Glow" g in [0, 1] (the picture brightens
// toward "_GlowColor", white by default, by g) and "_Grey" 1 (the grey
// disabled look) (Graphic::set_material).
// Other properties ("_UvRect", "_UnscaledTimeBool", …) are stored for the
// code that reads them. renderQueue above 3000 (Unity's transparent queue)
// draws the renderer over every world sorting layer.
class Material : public Object {
 public:
  using Vector4 = std::array<float, 4>;

  explicit Material(std::string name = "Material");
  Material(const Material& other);

  static std::shared_ptr<Material> Create(std::string name = "Material");
  // An independent copy with the same properties ("new Material(m)").
  std::shared_ptr<Material> Copy() const;

  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  int renderQueue() const { return render_queue_; }
  void set_renderQueue(int q) { render_queue_ = q; }

  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name, float def = 0.f) const;
  void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(const std::string& name, int def = 0) const;
  void SetVector(const std::string& name, Vector4 v) { vectors_[name] = v; }
  Vector4 GetVector(const std::string& name, Vector4 def = {0, 0, 0, 0}) const;
  void SetColor(const std::string& name, Color c);
  Color GetColor(const std::string& name, Color def = Color::White()) const;
  // True when the property was declared or set, of any kind.
  bool HasProperty(const std::string& name) const;
  // Makes the property known with its default, as a shader would declare it.
  void DeclareFloat(const std::string& name, float def) { floats_.try_emplace(name, def); }

  // The tint to draw with at the unscaled time: the main colour times the
  // effects above.
  Color DrawTint(double unscaledTime) const;
  // Brightness factor of the effects alone (1 = none).
  float EffectBrightness(double unscaledTime) const;
  // How far the sweep-light flash of "_GlowTimeOffset" has run at the
  // unscaled time, in [0, 1), or -1 between flashes: a flash every
  // `period` seconds lasting a quarter of it, delayed by `offset`. Drawing
  // code that moves a light band reads it, so the band and the tint agree.
  static float GlowFlashProgress(double unscaledTime, double offset, double period);

 private:
  Color color_ = Color::White();
  int render_queue_ = 3000;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Color, std::less<>> colors_;
};

// Materials by name, for data files that name one. Per context.
class Materials {
 public:
  static void Register(std::shared_ptr<Material> m);
  // Null with a warning when unknown.
  static std::shared_ptr<Material> Get(const std::string& name);
};

}  // namespace eng
