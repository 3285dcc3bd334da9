/*
 * Reshapes the mesh of a light band on each build so that it sweeps across its parent. The
 * material's offset and period give a progress from the unscaled clock, and that progress sets the
 * band's position and its alpha. No state is kept between draws.
 */
#include "progression/shop/扫光动效.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(扫光动效)

void 扫光动效::ModifyMesh(eng::UiMesh& mesh, const eng::Graphic& graphic) const {
  if (!enabled()) return;
  变形(mesh, graphic, eng::Context::Current().time().unscaledTime());
}

void 扫光动效::变形(eng::UiMesh& mesh, const eng::Graphic& graphic, double unscaledTime) const {
  const eng::Material* m = graphic.material().get();
  const double offset = m ? m->GetFloat("_GlowTimeOffset", 0.f) : 0.0;
  const double period = m ? m->GetFloat("_GlowPeriod", 2.f) : 2.0;
  // A negative progress means the pause between flashes, when the mesh is emptied.
  const float p = eng::Material::GlowFlashProgress(unscaledTime, offset, period);
  if (p < 0) {
    mesh.Clear();
    return;
  }
  const eng::RectTransform* own = graphic.rectTransform();
  if (!own) return;
  const eng::Rect r = own->rect();
  // The span to cross: the parent's rectangle in the band's own space.
  float left = r.xMin(), right = r.xMax();
  const eng::GameObject* parent = graphic.gameObject()->parent();
  if (const eng::RectTransform* pr = parent ? parent->GetComponent<eng::RectTransform>() : nullptr) {
    const float at = graphic.gameObject()->transform().localPosition().x;
    left = pr->rect().xMin() - at;
    right = pr->rect().xMax() - at;
  }
  const float lean = 斜度 * r.height;
  // With a parent from -100 to 100, a band 40 wide and a lean of 25, half is 32.5 and the centre
  // travels from -132.5 to 132.5.
  const float half = r.width * 0.5f + std::fabs(lean) * 0.5f;
  // From just outside the left edge to just outside the right one.
  const float centre = left - half + (right - left + 2 * half) * p;
  const float shift = centre - r.center().x;
  const float strength = std::sin(p * 3.14159265f);
  for (eng::UIVertex& v : mesh.vertices) {
    // Runs from -0.5 at the bottom to 0.5 at the top, so the lean turns about the band's middle.
    const float up = r.height > 0 ? (v.position.y - r.center().y) / r.height : 0.f;
    v.position.x = std::clamp(v.position.x + shift + lean * up, left, right);
    v.color.a *= strength;
  }
}
