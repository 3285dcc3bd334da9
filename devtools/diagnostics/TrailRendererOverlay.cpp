/*
 * Sets the render queue on the trail's material once at start, and does nothing without a trail or
 * material.
 */
#include "devtools/diagnostics/TrailRendererOverlay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

ENG_REGISTER_COMPONENT(TrailRendererOverlay)

void TrailRendererOverlay::Start() {
  if (auto* trail = GetComponent<eng::TrailRenderer>())
    if (auto m = trail->material()) m->set_renderQueue(kRenderQueue);
}
