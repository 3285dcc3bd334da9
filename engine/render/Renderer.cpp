/*
 * Resolves a renderer's material on demand and derives its sort key and tint from it.
 * sharedMaterial() turns a name into a pointer at first need, and sortKey(), materialTint() and
 * material() all go through it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Context.h"

namespace eng {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  if (!material_ && !material_name_.empty()) {
    material_ = Materials::Get(material_name_);
    // Looked up once: a missing name is not retried every frame.
    if (!material_) material_name_.clear();
  }
  return material_;
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  own_material_ = false;
  material_name_.clear();
}

std::shared_ptr<Material> Renderer::material() {
  if (!own_material_) {
    auto shared = sharedMaterial();
    // The copy replaces the shared pointer, so sort key and tint follow it from now on.
    material_ = shared ? shared->Copy() : Material::Create();
    if (shared) material_->set_name(shared->name() + " (Instance)");
    own_material_ = true;
  }
  return material_;
}

SortKey Renderer::sortKey() const {
  SortKey k{sorting_layer_, sorting_order_};
  if (auto m = sharedMaterial(); m && m->renderQueue() > 3000) k.layer += kOverlayQueueLayer;
  return k;
}

Color Renderer::materialTint() const {
  auto m = sharedMaterial();
  if (!m) return Color::White();
  return m->DrawTint(Context::Current().time().unscaledTime());
}

}  // namespace eng
