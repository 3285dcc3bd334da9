/*
 * Runs the animation state of world and interface skeletons and draws both as coloured, labelled
 * placeholders. Awake builds the state through Initialize. Each Update then passes the chosen
 * frame delta to UpdateState, which scales it and advances the state. Callers that arrive before
 * Awake get the state built on demand by SharedAnimationState. The drawing methods only read the
 * data asset and track 0 for their label, colour and size.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(SkeletonAnimation)
ENG_REGISTER_COMPONENT(SkeletonGraphic)

// SkeletonHost ----------------------------------------------------------------

SkeletonHost::SkeletonHost(const SkeletonHost& o)
    : skeletonDataAsset(o.skeletonDataAsset),
      initialSkinName(o.initialSkinName),
      startingAnimation(o.startingAnimation),
      loop(o.loop),
      timeScale(o.timeScale),
      freeze(o.freeze),
      unscaledTime(o.unscaledTime),
      color_(o.color_) {}

SkeletonHost::~SkeletonHost() {
  // Other holders of the shared pointer can keep the state alive after the host is gone, so its
  // entries are ended here.
  if (state_) state_->DropQuietly();
}

void SkeletonHost::Initialize(bool overwrite) {
  if (initialized_ && !overwrite) return;
  if (state_) {
    state_->DropQuietly();
    state_.reset();
  }
  // Set even when there is no data. An interface skeleton given its asset later therefore stays
  // without a state until Initialize(true).
  initialized_ = true;
  skin_.clear();
  auto data = skeletonDataAsset.shared();
  if (!data) {
    // A virtual call that is pure in this class, so Initialize must not run from SkeletonHost's
    // constructor or destructor.
    if (StateWithoutData()) state_ = std::make_shared<eng::AnimationState>(nullptr);
    return;
  }
  state_ = std::make_shared<eng::AnimationState>(data);
  // Taken without asking the data. If SetSkin refuses the initial skin, this name remains.
  skin_ = "default";
  if (!initialSkinName.empty() && initialSkinName != skin_) SetSkin(initialSkinName);
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, loop);
}

// Builds the state first if needed, so a starting animation is set and then cleared, and later
// updates do not bring it back.
void SkeletonHost::ClearState() {
  if (auto s = SharedAnimationState()) s->ClearTracks();
}

// The raw pointer is good only while the host keeps this state; Initialize(true) replaces it.
eng::AnimationState* SkeletonHost::AnimationState() { return SharedAnimationState().get(); }

std::shared_ptr<eng::AnimationState> SkeletonHost::SharedAnimationState() {
  if (!initialized_) Initialize(false);
  return state_;
}

// Being const, it does not build the state. An empty animation on track 0 reads as "".
std::string SkeletonHost::AnimationName() const {
  if (!state_) return startingAnimation;
  auto e = state_->GetCurrent(0);
  return e && !e->isEmptyAnimation() ? e->animationName() : std::string();
}

void SkeletonHost::set_AnimationName(const std::string& name) {
  auto s = SharedAnimationState();
  if (!s) {
    // With no state to play on, the name waits for the next Initialize.
    startingAnimation = name;
    return;
  }
  if (name.empty()) {
    s->ClearTrack(0);
    return;
  }
  auto cur = s->GetCurrent(0);
  // Only the name is compared, so setting the same name neither restarts the animation nor applies
  // a changed loop.
  if (cur && !cur->isEmptyAnimation() && cur->animationName() == name) return;
  s->SetAnimation(0, name, loop);
}

bool SkeletonHost::SetSkin(const std::string& name) {
  const SkeletonData* data = skeletonDataAsset.get();
  if (!data || !data->HasSkin(name)) {
    Log::Warning("找不到骨骼皮肤: " + name + (data ? " (" + data->name() + ")" : std::string()));
    return false;
  }
  skin_ = name;
  return true;
}

void SkeletonHost::UpdateState(float delta) {
  if (freeze) return;
  // The local shared pointer keeps the state alive through Update, even if something called from
  // it rebuilds or destroys the host. No member is touched afterwards.
  auto s = SharedAnimationState();
  if (!s) return;
  // A NaN or infinite timeScale counts as 0, so the state is still updated but time stands still.
  s->Update(delta * (std::isfinite(timeScale) ? timeScale : 0.f));
}

float SkeletonHost::FrameDelta() const {
  const Time& t = Context::Current().time();
  return unscaledTime ? t.unscaledDeltaTime() : t.deltaTime();
}

std::string SkeletonHost::PlaceholderLabel() const {
  std::string label;
  WritePlaceholderLabel(label);
  return label;
}

void SkeletonHost::WritePlaceholderLabel(std::string& out) const {
  const SkeletonData* data = skeletonDataAsset.get();
  if (!data) {
    out = "(无骨骼数据)";
    return;
  }
  out = data->name();
  // Track 0's animation as AnimationName gives it, read in place.
  const std::string* anim = &startingAnimation;
  // Declared outside the if because anim may point at the entry's name, which is read after that
  // block ends.
  TrackEntryPtr e;
  if (state_) {
    e = state_->GetCurrent(0);
    anim = e && !e->isEmptyAnimation() ? &e->animationName() : nullptr;
  }
  if (anim && !anim->empty()) {
    out += '\n';
    out += *anim;
  }
}

Color SkeletonHost::PlaceholderColor() const {
  // A stable hue per data name, so different skeletons tell apart.
  // Read in place: every placeholder asks for it every frame.
  const SkeletonData* data = skeletonDataAsset.get();
  // Relies on name() returning a reference to a stored string; a view of a temporary would dangle.
  const std::string_view key = data ? std::string_view(data->name()) : std::string_view();
  uint32_t h = 2166136261u;
  // Unsigned char keeps bytes of non-ASCII names from being sign-extended, and the unsigned
  // product wraps by definition.
  for (unsigned char ch : key) h = (h ^ ch) * 16777619u;
  // Hue runs from 0 to just under 6, one unit per switch case. For h % 360 = 90, hue is 1.5 and x
  // is 0.5, so case 1 gives (0.5, 1, 0), softened to (0.6, 0.85, 0.35).
  float hue = static_cast<float>(h % 360u) / 60.f;
  float x = 1.f - std::fabs(std::fmod(hue, 2.f) - 1.f);
  Color c;
  switch (static_cast<int>(hue)) {
    case 0: c = {1, x, 0}; break;
    case 1: c = {x, 1, 0}; break;
    case 2: c = {0, 1, x}; break;
    case 3: c = {0, x, 1}; break;
    case 4: c = {x, 0, 1}; break;
    default: c = {1, 0, x}; break;
  }
  // Softened so that labels stay readable on top.
  return {0.35f + 0.5f * c.r, 0.35f + 0.5f * c.g, 0.35f + 0.5f * c.b, 0.85f};
}

Vec2 SkeletonHost::PlaceholderSize() const {
  const SkeletonData* data = skeletonDataAsset.get();
  return data ? data->size() : Vec2{100.f, 100.f};
}

// SkeletonAnimation -------------------------------------------------------------

void SkeletonAnimation::Awake() {
  Renderer::Awake();
  Initialize(false);
}

void SkeletonAnimation::Update() { UpdateState(FrameDelta()); }

// Placeholder drawing: a tinted quad of the data's size on the object, and
// the data's and current animation's names over it.
void SkeletonAnimation::CollectDraw(DrawList& out, const Camera* worldCamera) {
  if (!worldCamera) return;
  // Half the size in world units: 300 x 200 pixels give 1.5 x 1, a quad of 3 x 2 units around the
  // object.
  Vec2 half = PlaceholderSize() / 200.f;  // 100 pixels per world unit
  const Transform& tr = transform();
  const Vec2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  const float screenH = worldCamera->screenSize().y;
  DrawQuad q;
  // Inverted limits, so the first corner replaces both. The result is the upright box around the
  // quad, even when the object is rotated.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (int i = 0; i < 4; ++i) {
    Vec2 s = worldCamera->WorldToScreenPoint(tr.TransformPoint(local[i]));
    Vec2 p{s.x, screenH - s.y};  // draw lists are in SDL pixels, y down
    q.corners[i] = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Color tint = color_ * materialTint();
  q.color = PlaceholderColor() * tint;
  q.sort = sortKey();
  out.Add(q);

  DrawText t = out.TakeText();
  WritePlaceholderLabel(t.text);
  t.boxTopLeft = lo;
  t.boxSize = {hi.x - lo.x, hi.y - lo.y};
  // A box 100 pixels high gives size 20; 30 gives 6, raised to 10, and 200 gives 40, lowered to
  // 28.
  t.fontSize = std::clamp(t.boxSize.y / 5.f, 10.f, 28.f);
  t.color = Color::White().WithAlpha(tint.a);
  t.outline = true;
  t.align = TextAlign::MiddleCenter;
  t.sort = q.sort;
  out.Add(std::move(t));
}

// SkeletonGraphic -------------------------------------------------------------

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  Initialize(false);
}

void SkeletonGraphic::EmitDraw(DrawList& out) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Placement pl = MakePlacement();
  const Rect r = rt->rect();
  const Color c = DrawColor(PlaceholderColor() * SkeletonHost::color());
  if (c.a <= 0) return;
  // The lists go into the mesh the list keeps: they are built in the
  // storage of one it gave back, so a skeleton drawn every frame allocates
  // nothing once warm.
  DrawMesh given = out.TakeMesh();
  std::vector<Vec2> pos = std::move(given.positions), uv = std::move(given.uvs);
  std::vector<Color> col = std::move(given.colors);
  std::vector<int> idx = std::move(given.indices);
  pos.assign({pl.ToSdl({r.x, r.y}), pl.ToSdl({r.x, r.yMax()}), pl.ToSdl({r.xMax(), r.yMax()}),
              pl.ToSdl({r.xMax(), r.y})});
  // In the order of the positions above: v is 1 on the rectangle's lower edge and 0 on its upper
  // one. Change both lists together.
  uv.assign({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
  col.assign(4, c);
  idx.assign({0, 1, 2, 0, 2, 3});
  SubmitTriangles(out, pos, uv, col, idx, 0);

  const float s = pl.PixelScale();
  // Written this way to catch NaN as well. The quad is already submitted, so only the label is
  // left out.
  if (!(s > 0)) return;
  DrawText t = out.TakeText();
  WritePlaceholderLabel(t.text);
  // The limits apply before scaling: height 100 at scale 2 gives 20, then 40, while height 30
  // gives 6, raised to 10, then 20.
  t.fontSize = std::max(10.f, std::min(r.height * 0.2f, 28.f)) * s;
  t.align = TextAlign::MiddleCenter;
  Vec2 box = r.size() * s;
  t.boxTopLeft = pl.ToSdl(r.center()) - box * 0.5f;
  t.boxSize = box;
  // A label wholly outside the masks above is not drawn, as a text's is not.
  if (state().clipped) {
    const Rect& cr = state().clipRect;
    // The clip rectangle has y up and the text box y down, so the top edge is flipped: with screen
    // height 1080, y 100 and height 200 give a top of 780.
    const Rect clip{cr.x, pl.screenHeight - cr.yMax(), cr.width, cr.height};
    if (!clip.Overlaps(Rect{t.boxTopLeft.x, t.boxTopLeft.y, box.x, box.y})) return;
  }
  t.color = DrawColor(Color::White().WithAlpha(c.a));
  t.outline = true;
  t.outlineColor = DrawColor(Color::Black().WithAlpha(c.a));
  t.sort = state().sort;
  out.Add(std::move(t));
}

void SkeletonGraphic::Update() { UpdateState(FrameDelta()); }

}  // namespace eng
