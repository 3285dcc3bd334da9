/*
 * Builds tweens that animate a Transform's position, scale and rotation, and passes kill,
 * complete, pause and play calls on to Tweens. A builder pairs a getter with a setter around a raw
 * Transform pointer, hands both to Tweens::To, Punch or Shake (rotations to a RotatePlug), and
 * sets the transform's scene object as the target. That target is the shared key: the control
 * functions at the end look tweens up by the same object. Nothing here keeps the Transform alive,
 * so the target is also what ends a tween before its pointer goes stale.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPlugs.h"

namespace eng {

namespace {

// Angle tween whose change follows the rotate mode.
struct RotatePlug : detail::ValuePlug<float> {
  RotatePlug(std::function<float()> g, std::function<void(float)> s, float end, RotateMode m)
      : ValuePlug(std::move(g), std::move(s), end), mode(m) {}

  // Runs after ValuePlug has read the start and set change, so it only adjusts the distance to
  // travel. Apply later writes start + change * eased, which means the final angle can differ from
  // `end` by whole turns.
  void ResolveChange(bool relative) override {
    switch (mode) {
      case RotateMode::Fast: {
        // fmod keeps the sign, leaving d between -360 and 360 exclusive, and the two corrections
        // bring it into (-180, 180]. From 350 to 10 the change is -340, which becomes +20, so the
        // tween finishes at 370, the same direction as 10. An exact half turn goes the positive
        // way, as -180 becomes 180. Relative amounts are reduced too: 270 turns into -90, and 360
        // into no movement.
        float d = std::fmod(change, 360.f);
        if (d > 180.f) d -= 360.f;
        if (d <= -180.f) d += 360.f;
        change = d;
        break;
      }
      case RotateMode::FastBeyond360:
        // Keeps the full difference: 0 to 720 makes two turns.
        break;
      case RotateMode::WorldAxisAdd:
      case RotateMode::LocalAxisAdd:
        // Replaces the end - start that a non-relative startup computed. With start 30 and end 90
        // the change is 90, not 60, and the tween finishes at 120.
        change = end;  // always an amount to add
        break;
    }
    (void)relative;
  }

  RotateMode mode;
};

Tween Targeted(Tween t, Transform& tr) { return t.SetTarget(tr.gameObject()); }

// Makes its tween through NewTween rather than Tweens::To, because the change has to pass through
// RotatePlug::ResolveChange. `world` only selects which pair of accessors is used; the mode works
// alike on both.
Tween Rotate(Transform& t, float end, float duration, RotateMode mode, bool world) {
  Transform* p = &t;
  std::function<float()> get;
  std::function<void(float)> set;
  if (world) {
    get = [p] { return p->rotation(); };
    set = [p](float v) { p->set_rotation(v); };
  } else {
    get = [p] { return p->localRotation(); };
    set = [p](float v) { p->set_localRotation(v); };
  }
  auto core = detail::NewTween(std::make_unique<RotatePlug>(std::move(get), std::move(set), end, mode), duration);
  return Targeted(Tween(std::move(core)), t);
}

// The pointer is captured by value, so the returned function outlives this call but is valid only
// while the Transform exists.
std::function<Vec2()> LocalPos(Transform* p) {
  return [p] { return p->localPosition(); };
}
std::function<void(Vec2)> SetLocalPos(Transform* p) {
  return [p](Vec2 v) { p->set_localPosition(v); };
}
std::function<Vec2()> LocalScale(Transform* p) {
  return [p] { return p->localScale(); };
}
std::function<void(Vec2)> SetLocalScale(Transform* p) {
  return [p](Vec2 v) { p->set_localScale(v); };
}

}  // namespace

Tween DOMove(Transform& t, Vec2 end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->position(); }, [p](Vec2 v) { p->set_position(v); }, end, duration), t);
}

Tween DOMoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->position().x; },
                             [p](float x) {
                               // Reads the whole position again at each step and replaces x alone,
                               // so a y written meanwhile by other code or by a DOMoveY survives.
                               // DOMove writes both axes and would overwrite it.
                               Vec2 v = p->position();
                               v.x = x;
                               p->set_position(v);
                             },
                             end, duration),
                  t);
}

Tween DOMoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->position().y; },
                             [p](float y) {
                               Vec2 v = p->position();
                               v.y = y;
                               p->set_position(v);
                             },
                             end, duration),
                  t);
}

Tween DOLocalMove(Transform& t, Vec2 end, float duration) {
  return Targeted(Tweens::To(LocalPos(&t), SetLocalPos(&t), end, duration), t);
}

Tween DOLocalMoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->localPosition().x; },
                             [p](float x) {
                               // Works like DOMoveX but in the parent's space, so the object still
                               // follows a moving parent during the tween.
                               Vec2 v = p->localPosition();
                               v.x = x;
                               p->set_localPosition(v);
                             },
                             end, duration),
                  t);
}

Tween DOLocalMoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->localPosition().y; },
                             [p](float y) {
                               Vec2 v = p->localPosition();
                               v.y = y;
                               p->set_localPosition(v);
                             },
                             end, duration),
                  t);
}

// Both axes get the same end value, not the same factor. From a scale of (1, 2) to 3, the eased
// halfway point is (2, 2.5), so proportions shift on the way.
Tween DOScale(Transform& t, float uniformEnd, float duration) { return DOScale(t, Vec2{uniformEnd, uniformEnd}, duration); }

Tween DOScale(Transform& t, Vec2 end, float duration) {
  return Targeted(Tweens::To(LocalScale(&t), SetLocalScale(&t), end, duration), t);
}

Tween DOScaleX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->localScale().x; },
                             [p](float x) {
                               Vec2 v = p->localScale();
                               v.x = x;
                               p->set_localScale(v);
                             },
                             end, duration),
                  t);
}

Tween DOScaleY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens::To([p] { return p->localScale().y; },
                             [p](float y) {
                               Vec2 v = p->localScale();
                               v.y = y;
                               p->set_localScale(v);
                             },
                             end, duration),
                  t);
}

Tween DORotate(Transform& t, float end, float duration, RotateMode mode) { return Rotate(t, end, duration, mode, true); }

Tween DOLocalRotate(Transform& t, float end, float duration, RotateMode mode) {
  return Rotate(t, end, duration, mode, false);
}

// Punch offsets are added to the local position read at startup, and both axes are written at each
// step. A local move running on the same transform therefore competes with it instead of blending.
Tween DOPunchPosition(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Targeted(Tweens::Punch(LocalPos(&t), SetLocalPos(&t), punch, duration, vibrato, elasticity), t);
}

// The punch is added to the scale, not multiplied: an offset of 0.2 on a scale of 1 writes 1.2,
// and on a scale of 3 writes 3.2.
Tween DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Targeted(Tweens::Punch(LocalScale(&t), SetLocalScale(&t), punch, duration, vibrato, elasticity), t);
}

Tween DOPunchRotation(Transform& t, float punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Targeted(Tweens::Punch([p] { return p->localRotation(); }, [p](float v) { p->set_localRotation(v); }, punch,
                                duration, vibrato, elasticity),
                  t);
}

// Shakes take duration before strength, while punches take the amount first. Both are floats in
// this overload, so swapped arguments still compile.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakePosition(Transform& t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  return Targeted(Tweens::Shake(LocalPos(&t), SetLocalPos(&t), duration, strength, vibrato, randomness, fadeOut), t);
}

// Shakes the local angle, so a rotation of the parent still shows through while it runs.
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Targeted(Tweens::Shake([p] { return p->localRotation(); }, [p](float v) { p->set_localRotation(v); }, duration,
                                strength, vibrato, randomness, fadeOut),
                  t);
}

Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform& t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  return Targeted(Tweens::Shake(LocalScale(&t), SetLocalScale(&t), duration, strength, vibrato, randomness, fadeOut), t);
}

// Reaches whatever tweens target this scene object, not just those made from this Transform,
// including rectangle shortcuts on the same object. Colour, alpha, fill and value tweens target
// their element and are not matched here.
int DOKill(Transform& t, bool complete) { return Tweens::Kill(t.gameObject(), complete); }
int DOKill(GameObject& g, bool complete) { return Tweens::Kill(&g, complete); }
int DOComplete(Transform& t) { return Tweens::Complete(t.gameObject()); }
int DOPause(Transform& t) { return Tweens::Pause(t.gameObject()); }
int DOPlay(Transform& t) { return Tweens::Play(t.gameObject()); }

}  // namespace eng
