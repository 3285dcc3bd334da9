#pragma once

// Tweens of scene objects and interface elements. Every shortcut sets its
// target, so the tween ends quietly when the object goes and
// DOKill / Tweens::Kill(target) stop it:
// - transform shortcuts target the transform's scene object;
// - rectangle shortcuts (DOAnchorPos…, DOSizeDelta) target the element's
//   scene object too, as a rectangle is its object's transform;
// - colour, alpha, fill and value shortcuts (DOFade, DOColor, DOFillAmount,
//   DOValue) target the element itself.

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {

// How DORotate reaches its end angle (degrees about z, counterclockwise).
enum class RotateMode {
  Fast,           // the short way to the end angle (equal modulo 360)
  FastBeyond360,  // to exactly the end angle, full turns included
  WorldAxisAdd,   // adds the angle to the start angle
  LocalAxisAdd,   // the same (in 2D both axes are z)
};

// Position (world, or local to the parent).
Tween DOMove(Transform& t, Vec2 endWorld, float duration);
Tween DOMoveX(Transform& t, float endX, float duration);
Tween DOMoveY(Transform& t, float endY, float duration);
Tween DOLocalMove(Transform& t, Vec2 end, float duration);
Tween DOLocalMoveX(Transform& t, float endX, float duration);
Tween DOLocalMoveY(Transform& t, float endY, float duration);

// Local scale.
Tween DOScale(Transform& t, float uniformEnd, float duration);
Tween DOScale(Transform& t, Vec2 end, float duration);
Tween DOScaleX(Transform& t, float endX, float duration);
Tween DOScaleY(Transform& t, float endY, float duration);

// Rotation: world angle (DORotate) or local angle (DOLocalRotate).
Tween DORotate(Transform& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Swings around the current local value and comes back to it: `vibrato`
// swings per second, each back swing `elasticity` (0..1) of the forward one.
Tween DOPunchPosition(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1.f);

// Random shakes of the local value that end on it. randomness (degrees,
// 0..180) is how far each swing may turn away from the opposite of the last
// one; fadeOut makes the swings die down over the duration. The path comes
// from the context's shared Random, so a seed repeats it.
Tween DOShakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                      bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strengthDegrees = 90.f, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.f,
                   bool fadeOut = true);

// The same on a scene object's transform.
#define ENG_TWEEN_ON_OBJECT(Name)                                      \
  template <class... Args>                                             \
  Tween Name(GameObject& g, Args&&... args) {                          \
    return Name(g.transform(), std::forward<Args>(args)...);           \
  }
ENG_TWEEN_ON_OBJECT(DOMove)
ENG_TWEEN_ON_OBJECT(DOMoveX)
ENG_TWEEN_ON_OBJECT(DOMoveY)
ENG_TWEEN_ON_OBJECT(DOLocalMove)
ENG_TWEEN_ON_OBJECT(DOLocalMoveX)
ENG_TWEEN_ON_OBJECT(DOLocalMoveY)
ENG_TWEEN_ON_OBJECT(DOScale)
ENG_TWEEN_ON_OBJECT(DOScaleX)
ENG_TWEEN_ON_OBJECT(DOScaleY)
ENG_TWEEN_ON_OBJECT(DORotate)
ENG_TWEEN_ON_OBJECT(DOLocalRotate)
ENG_TWEEN_ON_OBJECT(DOPunchPosition)
ENG_TWEEN_ON_OBJECT(DOPunchScale)
ENG_TWEEN_ON_OBJECT(DOPunchRotation)
ENG_TWEEN_ON_OBJECT(DOShakePosition)
ENG_TWEEN_ON_OBJECT(DOShakeRotation)
ENG_TWEEN_ON_OBJECT(DOShakeScale)
#undef ENG_TWEEN_ON_OBJECT

// Interface elements: any type with the accessors named below.
template <class R>
concept AnchoredElement = requires(R& r, Vec2 v) {
  { r.anchoredPosition() } -> std::convertible_to<Vec2>;
  r.set_anchoredPosition(v);
};
template <class R>
concept SizedElement = requires(R& r, Vec2 v) {
  { r.sizeDelta() } -> std::convertible_to<Vec2>;
  r.set_sizeDelta(v);
};
template <class G>
concept ColoredElement = requires(G& g, Color c) {
  { g.color() } -> std::convertible_to<Color>;
  g.set_color(c);
};
template <class G>
concept FillElement = requires(G& g, float f) {
  { g.fillAmount() } -> std::convertible_to<float>;
  g.set_fillAmount(f);
};
template <class S>
concept ValueElement = requires(S& s, float f) {
  { s.value() } -> std::convertible_to<float>;
  s.set_value(f);
};
template <class G>
concept AlphaElement = requires(G& g, float a) {
  { g.alpha() } -> std::convertible_to<float>;
  g.set_alpha(a);
};

namespace detail {

// Scene object of an element that is a component, else the element itself
// when it is an engine object, else none.
template <class T>
Object* ObjectOf(T& element) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (GameObject* g = element.gameObject()) return g;
    return &element;
  } else if constexpr (std::is_base_of_v<Object, T>) {
    return &element;
  } else {
    return nullptr;
  }
}

template <class T>
Object* SelfOf(T& element) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return &element;
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <AnchoredElement R>
Tween DOAnchorPos(R& rect, Vec2 end, float duration) {
  R* r = &rect;
  return Tweens::To([r]() -> Vec2 { return r->anchoredPosition(); }, [r](Vec2 v) { r->set_anchoredPosition(v); }, end,
                    duration)
      .SetTarget(detail::ObjectOf(rect));
}

template <AnchoredElement R>
Tween DOAnchorPosX(R& rect, float endX, float duration) {
  R* r = &rect;
  return Tweens::To([r]() -> float { return Vec2(r->anchoredPosition()).x; },
                    [r](float x) {
                      Vec2 p = r->anchoredPosition();
                      p.x = x;
                      r->set_anchoredPosition(p);
                    },
                    endX, duration)
      .SetTarget(detail::ObjectOf(rect));
}

template <AnchoredElement R>
Tween DOAnchorPosY(R& rect, float endY, float duration) {
  R* r = &rect;
  return Tweens::To([r]() -> float { return Vec2(r->anchoredPosition()).y; },
                    [r](float y) {
                      Vec2 p = r->anchoredPosition();
                      p.y = y;
                      r->set_anchoredPosition(p);
                    },
                    endY, duration)
      .SetTarget(detail::ObjectOf(rect));
}

template <AnchoredElement R>
Tween DOPunchAnchorPos(R& rect, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.f) {
  R* r = &rect;
  return Tweens::Punch([r]() -> Vec2 { return r->anchoredPosition(); }, [r](Vec2 v) { r->set_anchoredPosition(v); },
                       punch, duration, vibrato, elasticity)
      .SetTarget(detail::ObjectOf(rect));
}

template <AnchoredElement R>
Tween DOShakeAnchorPos(R& rect, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.f,
                       bool fadeOut = true) {
  R* r = &rect;
  return Tweens::Shake([r]() -> Vec2 { return r->anchoredPosition(); }, [r](Vec2 v) { r->set_anchoredPosition(v); },
                       duration, strength, vibrato, randomness, fadeOut)
      .SetTarget(detail::ObjectOf(rect));
}

template <SizedElement R>
Tween DOSizeDelta(R& rect, Vec2 end, float duration) {
  R* r = &rect;
  return Tweens::To([r]() -> Vec2 { return r->sizeDelta(); }, [r](Vec2 v) { r->set_sizeDelta(v); }, end, duration)
      .SetTarget(detail::ObjectOf(rect));
}

// Alpha of a canvas group (alpha accessors) or of a graphic's colour; the
// colour's other channels are left as they are at each step.
template <class G>
  requires AlphaElement<G> || ColoredElement<G>
Tween DOFade(G& graphic, float endAlpha, float duration) {
  G* g = &graphic;
  if constexpr (AlphaElement<G>) {
    return Tweens::To([g]() -> float { return g->alpha(); }, [g](float a) { g->set_alpha(a); }, endAlpha, duration)
        .SetTarget(detail::SelfOf(graphic));
  } else {
    return Tweens::To([g]() -> float { return Color(g->color()).a; },
                      [g](float a) {
                        Color c = g->color();
                        c.a = a;
                        g->set_color(c);
                      },
                      endAlpha, duration)
        .SetTarget(detail::SelfOf(graphic));
  }
}

template <ColoredElement G>
Tween DOColor(G& graphic, Color end, float duration) {
  G* g = &graphic;
  return Tweens::To([g]() -> Color { return g->color(); }, [g](Color c) { g->set_color(c); }, end, duration)
      .SetTarget(detail::SelfOf(graphic));
}

// Fill amount of an image (0..1).
template <FillElement G>
Tween DOFillAmount(G& image, float end, float duration) {
  G* g = &image;
  return Tweens::To([g]() -> float { return g->fillAmount(); }, [g](float f) { g->set_fillAmount(f); }, end, duration)
      .SetTarget(detail::SelfOf(image));
}

// Value of a slider.
template <ValueElement S>
Tween DOValue(S& slider, float end, float duration) {
  S* p = &slider;
  return Tweens::To([p]() -> float { return p->value(); }, [p](float f) { p->set_value(f); }, end, duration)
      .SetTarget(detail::SelfOf(slider));
}

// Stops the tweens of a transform, a scene object or an element (as
// targeted above); complete = jump them to their end first.
int DOKill(Transform& t, bool complete = false);
int DOKill(GameObject& g, bool complete = false);
template <class T>
int DOKill(T& element, bool complete = false) {
  if constexpr (AnchoredElement<T> || SizedElement<T>) {
    return Tweens::Kill(detail::ObjectOf(element), complete);
  } else {
    return Tweens::Kill(detail::SelfOf(element), complete);
  }
}
int DOComplete(Transform& t);
int DOPause(Transform& t);
int DOPlay(Transform& t);

}  // namespace eng
