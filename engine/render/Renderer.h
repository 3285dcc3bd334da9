#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace eng {

// Base of the world renderers: sorting and material.
class Renderer : public Drawable {
 public:
  Renderer() = default;
  // A copy shares the material; its own copy comes with its own material().
  Renderer(const Renderer& o)
      : Drawable(o),
        sorting_layer_(o.sorting_layer_),
        sorting_order_(o.sorting_order_),
        material_name_(o.material_name_),
        material_(o.material_) {}

  int sortingLayer() const { return sorting_layer_; }
  void set_sortingLayer(int l) { sorting_layer_ = l; }
  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int o) { sorting_order_ = o; }

  // The material as assigned (shared with whoever else uses it).
  std::shared_ptr<Material> sharedMaterial() const;
  void set_sharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy, made on first use from the shared one (a new
  // plain material when there is none), so changing it touches no other.
  std::shared_ptr<Material> material();
  void set_material(std::shared_ptr<Material> m) { set_sharedMaterial(std::move(m)); }

  // Sort key with the material's queue applied.
  SortKey sortKey() const;
  // The material's tint and effects now (white without a material).
  Color materialTint() const;

 protected:
  int sorting_layer_ = 0;
  int sorting_order_ = 0;
  // Name of a registered material, as data files give it; resolved on use.
  mutable std::string material_name_;

 private:
  mutable std::shared_ptr<Material> material_;
  bool own_material_ = false;
};

}  // namespace eng
