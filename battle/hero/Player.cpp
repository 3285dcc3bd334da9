/*
 * Runs the hero, and the side units that share this component: life, shields, firing, dragging,
 * animation and the hurt flash. 每帧执行 fires the weapons and runs the buffs before it moves the
 * hero. Damage enters through 受伤, which reduces it, spends the shield, then life, and calls 主角死亡
 * once life is at zero or below. 死亡状态 then blocks a second death until Init clears it. Bars, texts
 * and pictures are looked up at each use and may be absent, and callbacks that run later hold an
 * eng::Ref and test it.
 */
#include "battle/hero/Player.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "battle/hero/小怪.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/保安武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战场管理.h"
#include "player/UserHelp.h"
#include "battle/战斗日志.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/async/Task.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/widgets/F进度条.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/保留副本.h"

ENG_REGISTER_COMPONENT(Player)

namespace {

template <class T>
场景引用<T> 复制(const 场景引用<T>& r, const eng::Component& owner) {
  return 场景引用<T>::ForCopy(r, owner);
}

float 帧时间() { return eng::Context::Current().time().deltaTime(); }
float 时间倍数() { return eng::Context::Current().time().timeScale(); }

}  // namespace

Player::Player() { _onMouseMoveAction = [this](eng::Vec2 v) { OnMouseMove(v); }; }

// Copies the set-up fields alone. Life, shields, buffs, weapons and event handlers are not in the
// list, so a copy starts with their defaults and needs Set生命值 before it can take part.
Player::Player(const Player& o)
    : eng::Component(o),
      骨骼动画(复制(o.骨骼动画, o)),
      箭头(复制(o.箭头, o)),
      b动态加载形象(o.b动态加载形象),
      已经加载形象(o.已经加载形象),
      动态形象(o.动态形象),
      血量(复制(o.血量, o)),
      形象(复制(o.形象, o)),
      Idle动画名(o.Idle动画名),
      技能动画名(o.技能动画名),
      攻击动作(o.攻击动作),
      受伤白光(复制(o.受伤白光, o)),
      受伤白光战场(复制(o.受伤白光战场, o)),
      受伤透明(o.受伤透明),
      幅度(o.幅度),
      白光速度(o.白光速度),
      x轴移动(o.x轴移动),
      y轴移动(o.y轴移动),
      旋转控制(o.旋转控制),
      moveSpeed(o.moveSpeed),
      rect(复制(o.rect, o)),
      血条(复制(o.血条, o)),
      护盾(复制(o.护盾, o)),
      动画(复制(o.动画, o)),
      画布(复制(o.画布, o)),
      受伤求助(复制(o.受伤求助, o)),
      冒泡偏移(o.冒泡偏移),
      死亡保留武器(o.死亡保留武器),
      动画延迟(o.动画延迟),
      延迟开枪(o.延迟开枪),
      回血特效(复制(o.回血特效, o)) {
  for (const auto& r : o.checks) checks.push_back(复制(r, o));
  // The copy needs an action bound to itself; the source's action would move the source.
  _onMouseMoveAction = [this](eng::Vec2 v) { OnMouseMove(v); };
}

Player::~Player() = default;

void Player::Awake() {
  _onMouseMoveAction = [this](eng::Vec2 v) { OnMouseMove(v); };
  if (eng::Canvas* c = 画布.Get(this))
    if (eng::RectTransform* rt = c->rectTransform()) canvasSca = rt->localScale().x;
}

void Player::Start() { 动画Idle(); }

// Switching off a living hero counts as leaving the game. A dead one has been through 主角死亡, which
// makes that call itself, so the flag keeps it from happening twice.
void Player::OnDisable() {
  if (!死亡状态 && !死亡保留武器) 离开游戏();
}

// ---- hit points and shields ----

void Player::Set生命值(float f) {
  总血量 = f;
  cur生命 = f;
  if (F进度条* bar = 血条.Get(this)) bar->Set进度(f, f);
  updateLiftText();
  // Init also clears the death flag, so setting life brings a dead hero back.
  Init();
}

void Player::Init() {
  if (eng::Animator* a = 动画.Get(this)) a->Play("idle");
  死亡状态 = false;
  if (F进度条* bar = 血条.Get(this)) bar->gameObject()->SetActive(true);
  if (F进度条* s = 护盾.Get(this)) s->gameObject()->SetActive(false);
  凶手 = nullptr;
}

void Player::满血() {
  cur生命 = 总血量;
  if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(cur生命, 总血量);
  updateLiftText();
}

// Works out the starting life without changing cur生命. The last 生命 entry is the base, 0 if there is
// none, and the bonuses multiply one another: 1000 with a 20 percent word and a 10 percent fruit
// gives 1000 * 1.2 * 1.1 = 1320.
float Player::Get生命值() const {
  float v = 0;
  for (const auto& e : 属性加成集合)
    if (e.t1 == 玩家常用属性::生命) v = e.t2;
  if (战场管理* b = 战场管理::GetInstance()) {
    for (const auto& a : b->学习的开局词条)
      if (a && a->Get词条类型() == 词条类别::增加生命值) v *= 1 + static_cast<float>(a->参数1) / 100.f;
    for (const auto& f : b->学习的开局果实buff)
      if (f && f->BuffType == 5) v *= 1 + static_cast<float>(f->Buffnum) / 100.f;
  }
  return v;
}

// Keeps one share per buff name; the same name again replaces its share instead of adding to it.
// The current shield rises to the new share if that is larger, but shares do not add up in it: 100
// from one buff and then 50 from another leave 100 of a total of 150.
void Player::加护盾(float f, const std::string& buff名) {
  auto it = std::find_if(护盾BuffS.begin(), 护盾BuffS.end(), [&](const auto& e) { return e.t1 == buff名; });
  if (it == 护盾BuffS.end()) {
    护盾BuffS.push_back({buff名, 0});
    it = std::prev(护盾BuffS.end());
  }
  it->t2 = f;
  if (!cur护盾 || f > *cur护盾) cur护盾 = f;
  // A renewed buff can lower the total. With shares of 100 and 50 and a current shield of 100,
  // renewing the first at 30 makes the total 80 and cuts the shield to 80.
  cur护盾 = std::min(*cur护盾, 总护盾());
  if (F进度条* s = 护盾.Get(this)) {
    s->Set进度(*cur护盾, 总护盾());
    s->gameObject()->SetActive(true);
  }
}

void Player::清除护盾(const std::string& buff名) {
  auto it = std::find_if(护盾BuffS.begin(), 护盾BuffS.end(), [&](const auto& e) { return e.t1 == buff名; });
  if (it != 护盾BuffS.end()) 护盾BuffS.erase(it);
}

float Player::总护盾() const {
  float s = 0;
  for (const auto& e : 护盾BuffS) s += e.t2;
  return s;
}

// Returns whether life is at zero or below, and the damage as a whole number with the fraction cut
// off. That damage is taken after vulnerability and defence but still includes the part a shield
// absorbed.
std::pair<bool, int> Player::受伤(子弹* 子弹, float f, 属性 属性, bool 暴击, bool 冒血) {
  f = 处理易伤(f, 子弹);
  int mark = 0;
  if (属性 != 属性::普)
    for (const auto& e : 属性防御力加成)
      if (e.t1 == 属性) {
        // Defence counts in thousandths: 200 turns a hit of 500 into 400. The first entry for the
        // element decides, and mark tells the damage number that the hit was reduced.
        f *= 1 - e.t2 / 1000.f;
        mark = -1;
        break;
      }
  // Side units branch off here, after the reductions but before shields, hero sounds and the hurt
  // flash.
  if (配角) return 配角受伤(子弹, f);
  auto* audio = 音效管理器::Instance();
  // A hit equal to the shield is still absorbed whole. The shield then stands at 0 and its bar
  // hides, and the next larger hit goes to life in full.
  if (cur护盾 && f <= *cur护盾) {
    *cur护盾 -= f;
    if (F进度条* s = 护盾.Get(this)) {
      s->动态更新进度(*cur护盾, 总护盾());
      if (*cur护盾 <= 0) s->gameObject()->SetActive(false);
    }
    // Kept: the name is longer than a text holds in place, and shields are hit often.
    static const std::string k盾被攻击 = "玄武盾被攻击";
    if (audio) audio->PlayAudio(k盾被攻击);
  } else {
    // Only the excess reaches life: a hit of 50 on a shield of 30 costs 20. With no shield the
    // whole hit counts.
    cur生命 -= f - cur护盾.value_or(0);
    if (cur护盾) {
      cur护盾.reset();
      if (F进度条* s = 护盾.Get(this); s && s->gameObject()->activeSelf()) {
        s->动态更新进度(0, 总护盾());
        s->gameObject()->SetActive(false);
      }
    }
    if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(cur生命, 总血量);
    if (audio) audio->PlayAudio("主角受击");
  }
  if (f > 0 && 冒血)
    if (战场管理* b = 战场管理::GetInstance()) b->主角爆血(&transform(), static_cast<int>(f), 暴击, mark);
  if (auto* log = 战斗日志::当前())
    log->记录("hero_hit", {{"amount", 战斗日志::数(f)},
                           {"life", 战斗日志::数(cur生命)},
                           {"shield", 战斗日志::数(cur护盾.value_or(0))},
                           {"bullet", 子弹 != nullptr}});
  if (cur生命 <= 0) {
    if (audio) audio->PlayAudio("死亡");
    // Further hits on a dead hero come through here too; 主角死亡 returns at once for them, so the
    // death handlers do not run again.
    主角死亡();
    凶手 = 子弹;
  }
  updateLiftText();
  // Runs for a deadly blow as well, after the death handlers.
  触发受伤事件(子弹, f);
  if (F进度条* bar = 血条.Get(this); bar && !bar->gameObject()->activeSelf()) bar->gameObject()->SetActive(true);
  播放受伤动画();
  // Life is read again here, so a handler that restored it during the blow makes the result say
  // alive.
  return {cur生命 <= 0, static_cast<int>(f)};
}

std::pair<bool, int> Player::配角受伤(子弹* 子弹, float f) {
  // Taken before the subtraction, so that just the blow which crosses zero logs the death and
  // triggers it.
  const bool wasAlive = cur生命 > 0;
  cur生命 -= f;
  if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(cur生命, 总血量);
  auto* log = 战斗日志::当前();
  // The drain of its life seconds comes every frame: only blows are lines.
  if (log && 子弹)
    log->记录("unit_hit", {{"unit", gameObject()->name()}, {"amount", 战斗日志::数(f)}, {"life", 战斗日志::数(cur生命)}});
  if (cur生命 <= 0 && wasAlive && !死亡状态) {
    if (log) log->记录("unit_death", {{"unit", gameObject()->name()}});
    主角死亡();
  }
  触发受伤事件(子弹, f);
  return {cur生命 <= 0, static_cast<int>(f)};
}

// Every owner's handler hears the blow; a copy, so a handler may remove
// itself or another.
void Player::触发受伤事件(子弹* 子弹, float f) {
  // Hits are frequent, so the copy of the handler table is skipped when there is nobody to call.
  if (受伤事件.empty()) return;
  for (const auto& [owner, call] : std::map(受伤事件)) {
    (void)owner;
    if (call) call(子弹, this, f);
  }
}

void Player::触发龙头攻击事件(龙头* 龙, float 攻击力) {
  if (!龙头攻击事件.empty())
    for (const auto& [owner, call] : std::map(龙头攻击事件)) {
      (void)owner;
      if (call) call(龙, this, 攻击力);
    }
  犯人 = 龙;
}

void Player::回血(int i) {
  cur生命 += static_cast<float>(i);
  if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(cur生命, 总血量);
  eng::Seam<爆血管理器接口>::Get().GetOne爆血(&transform(), i, "主人回血", true, 0, true, 1);
  if (eng::SkeletonAnimation* fx = 回血特效.Get(this)) {
    fx->gameObject()->SetActive(true);
    // The animation ends later, when the effect may already be gone, so the callback holds a
    // reference it can test.
    eng::Ref<eng::SkeletonAnimation> keep(fx);
    Common::骨骼动画完成回调2(*fx, 0, "animation", [keep] {
      if (keep) keep->gameObject()->SetActive(false);
    }).Forget();
  }
  updateLiftText();
}

void Player::updateLiftText() {
  eng::Text* t = 血量.Get(this);
  if (!t) return;
  战场管理* b = 战场管理::GetInstance();
  if (b && b->CurLevel > 9999) {
    t->set_text("");
  } else if (cur生命 <= 0) {
    t->set_text("0");
  } else {
    // Rounds to the nearest whole number, halves upward: 12.4 shows 12 and 12.5 shows 13.
    t->set_text(std::to_string(static_cast<long long>(std::floor(cur生命 + 0.5f))));
  }
}

// ---- death and leaving ----

void Player::主角死亡() {
  if (死亡状态) return;
  // Set before any handler runs, so a handler that leads back here returns at once instead of
  // recursing.
  死亡状态 = true;
  if (主角死亡事件) 主角死亡事件(this);
  // Walks a copy, because a subscriber may erase its entry from the table while it is being
  // called.
  for (const auto& [owner, call] : std::map(主角死亡订阅)) {
    (void)owner;
    if (call) call(this);
  }
  发射子弹 = false;
  if (!死亡保留武器) 离开游戏();
}

void Player::其余死亡逻辑() {
  if (!死亡保留武器) 离开游戏();
}

void Player::重生() {
  清除所有buff();
  移除全部武器();
  // Stopping a flash leaves its picture at the alpha it had reached, so both pictures are set to
  // alpha 0 afterwards.
  受伤动画.Kill();
  受伤动画战场.Kill();
  for (eng::Image* i : {受伤白光.Get(this), 受伤白光战场.Get(this)})
    if (i) i->set_color({受伤透明.r, 受伤透明.g, 受伤透明.b, 0});
}

void Player::移除全部武器() {
  // Weapons are released while the list still holds them; clearing it first would leave nothing to
  // release.
  for (Base武器* w : 装备的武器) w->解除武器();
  装备的武器.clear();
  新增武器 = -1;
}

// ---- animation ----

void Player::动画Idle() {
  if (eng::SkeletonGraphic* s = 骨骼动画.Get(this)) Common::骨骼动画(*s, Idle动画名, 0, true);
}

void Player::技能动画() {
  eng::SkeletonGraphic* s = 骨骼动画.Get(this);
  if (!s || 技能动画名.empty()) return;
  const eng::SkeletonData* data = s->skeletonDataAsset ? s->skeletonDataAsset.get() : nullptr;
  // Checked before skillIng is set. That flag is cleared when the animation ends, so setting it
  // for an animation that cannot play would keep 动画攻击 from playing attacks.
  if (!data || !data->FindAnimation(技能动画名)) return;
  skillIng = true;
  eng::Ref<Player> self(this);
  Common::骨骼动画完成回调2(*s, 0, 技能动画名, [self] {
    if (!self) return;
    self->skillIng = false;
    self->动画Idle();
  }, false).Forget();
}

void Player::动画攻击(std::function<void()> call, bool 立即Idle) {
  eng::SkeletonGraphic* s = 骨骼动画.Get(this);
  // With no skeleton, no loaded look or a skill in progress the attack animation is skipped, but
  // call still runs at once, so whatever waits for the attack is not lost.
  if (!s || !已经加载形象 || skillIng) {
    if (call) call();
    return;
  }
  eng::Ref<Player> self(this);
  Common::骨骼动画完成回调2(*s, 0, 攻击动作, [self, call, 立即Idle] {
    if (self && 立即Idle) self->动画Idle();
    // Runs even if the player is gone by now, so call must guard whatever it captured itself.
    if (call) call();
  }, false).Forget();
}

void Player::Play动画(const std::string& name) {
  if (eng::Animator* a = 动画.Get(this)) a->Play(name);
}

eng::Task<> Player::动态加载形象() {
  if (!b动态加载形象 || 已经加载形象) co_return;
  // Bound to the player before the load, because the code after the wait uses its members.
  co_await eng::BindOwner(this);
  // The look of the dungeon battles comes with the art bundle "player";
  // until it is there the hero keeps its built-in picture and plays no
  // attack on a look that is missing.
  eng::Task<eng::SkeletonDataAsset> load = eng::Seam<美术资源接口>::Get().加载骨骼("player", 动态形象);
  eng::SkeletonDataAsset asset = co_await load;
  eng::SkeletonGraphic* s = 骨骼动画.Get(this);
  if (!asset || !s) {
    eng::Log::Warning("主角形象未加载: player/" + 动态形象);
    co_return;
  }
  Common::动态加载骨骼(asset, *s);
  // Set after a successful load alone, so a failed one can be tried again by a later call.
  已经加载形象 = true;
  动画Idle();
}

// ---- targets and helpers ----

eng::Transform* Player::给敌人一个目标() { return &transform(); }

eng::Canvas* Player::GetCanvas() {
  // The canvas is searched for once and then remembered. The search takes the first scaler under
  // the scene's roots, inactive ones included, and the result stays null if there is none.
  if (eng::Canvas* c = _canvas.Get()) return c;
  if (auto* scene = gameObject()->scene())
    for (const auto& root : scene->roots())
      if (auto* scaler = root->GetComponentInChildren<eng::CanvasScaler>(true)) {
        _canvas = scaler->GetComponent<eng::Canvas>();
        break;
      }
  return _canvas.Get();
}

eng::Camera* Player::GetCamera() {
  if (!c_) c_ = eng::Camera::main();
  return c_.Get();
}

void Player::一点点冷却() {
  for (Base武器* w : 装备的武器) w->cur冷却 = w->冷却() - 0.2f;
}

// ---- each frame ----

void Player::每帧执行() {
  射击与效果();
  移动();
}

void Player::射击与效果() {
  if (发射子弹) {
    // Fear silences the weapons, but the buffs further down go on running.
    if (!is恐惧) {
      战场管理* b = 战场管理::GetInstance();
      if (!封印武器 && b) 封印武器 = &b->封印武器;
      const float dt = 帧时间();
      // A weapon may add weapons while it fires (companions): walk a kept
      // copy.
      eng::保留副本<Base武器*> weapons(装备的武器.begin(), 装备的武器.end());
      for (Base武器* w : weapons.items()) {
        // A weapon missing from the seal table fires as usual. For a listed one the value is the
        // time left: above 0 it counts down without firing, from 0 down to just above -1 the
        // weapon fires again, and at -1 or lower it stays sealed with no countdown. With 0.01 left
        // and a step of 0.016 the value becomes -0.006, and the weapon fires in the next frame.
        auto it = 封印武器 ? 封印武器->find(w) : decltype(封印武器->end()){};
        if (!封印武器 || it == 封印武器->end()) {
          w->发射子弹();
          continue;
        }
        float& v = it->second;
        if (v > 0) {
          v -= dt;
        } else if (v > -1) {
          w->发射子弹();
        }
      }
    }
    // Side units and 小怪 run this same code, so they are kept out of the hero's weapon figures.
    if (!配角 && !dynamic_cast<小怪*>(this))
      if (战场管理* b = 战场管理::GetInstance()) b->更新武器数据(装备的武器);
    执行Buff();
    return;
  }
  // Reached while firing is off: the opening delay runs down and no buff runs meanwhile. When it
  // ends, the first shots come with the next call.
  if (cur延迟开启 > 0) {
    cur延迟开启 -= 帧时间() * 时间倍数();
    if (cur延迟开启 <= 0 && !不要开枪) 发射子弹 = true;
  }
}

void Player::移动() {
  if (!是否可以移动) return;
  if (eng::Input::GetMouseButtonDown(0) && 时间倍数() > 0) {
    std::vector<eng::GraphicRaycaster*> casters;
    for (const auto& r : checks)
      if (auto* g = r.Get(this)) casters.push_back(g);
    // A press on one of the listed interface parts belongs to that part and must not start a drag.
    if (!casters.empty() && Common::点到Ui(0, casters)) return;
    // The drag is measured from the point of the press, so the hero does not jump to the pointer.
    lastMousePosition = eng::Input::mousePosition();
    player位移 = true;
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    if (eng::GameObject* arrow = 箭头.Get(this)) {
      player位移 = false;
      arrow->SetActive(false);
    } else {
      // Without an arrow the drag ends with the release too: a later press
      // over the HUD must not keep moving the hero.
      player位移 = false;
    }
  }
  if (!player位移) return;
  // Axis movement takes precedence; the hero turns toward the pointer when both axes are off.
  if (x轴移动 || y轴移动) {
    Common::根据鼠标移动事件(lastMousePosition, _onMouseMoveAction, GetCanvas());
  } else if (旋转控制 && eng::Input::GetMouseButton(0)) {
    if (eng::Camera* cam = GetCamera()) {
      const eng::Vec2 p = Common::鼠标点击屏幕世界坐标(*cam, 0);
      const eng::Vec2 own = transform().position();
      transform().set_localRotation(Common::朝向目标的角度(p, own));
    }
    if (eng::Input::GetMouseButtonDown(0))
      if (eng::GameObject* arrow = 箭头.Get(this)) arrow->SetActive(true);
  }
}

void Player::OnMouseMove(eng::Vec2 v) {
  // A time scale of 0 makes the step zero, so a drag begun before a pause moves nothing during it.
  // With k = 2 and the x axis alone enabled, a pointer move of (10, 4) shifts the hero by (20, 0).
  const float k = moveSpeed * 时间倍数() * canvasSca;
  const eng::Vec2 d{x轴移动 ? v.x * k : 0, y轴移动 ? v.y * k : 0};
  if (auto* r = gameObject()->GetComponent<eng::RectTransform>()) {
    r->set_anchoredPosition(r->anchoredPosition() + d);
  } else {
    transform().set_localPosition(transform().localPosition() + d);
  }
  主角移动范围();
}

void Player::主角移动范围() {
  eng::RectTransform* r = rect.Get(this);
  if (!r) r = gameObject()->GetComponent<eng::RectTransform>();
  eng::Canvas* c = GetCanvas();
  if (!r || !c || !c->rectTransform()) return;
  const eng::Vec2 size = c->rectTransform()->sizeDelta();
  eng::Vec2 p = r->anchoredPosition();
  // The whole hero stays on the canvas: its centre keeps half its own size
  // from each edge.
  const eng::Vec2 own = r->sizeDelta();
  // A hero of 100 by 120 on a 720 by 1280 canvas may move 310 sideways and 580 up or down from the
  // centre. The floor of 0 covers a hero larger than the canvas: it stays centred, and std::clamp
  // does not get a lower bound above its upper one.
  const float w = std::max(0.f, (size.x - own.x) / 2), h = std::max(0.f, (size.y - own.y) / 2);
  p.x = std::clamp(p.x, -w, w);
  p.y = std::clamp(p.y, -h, h);
  r->set_anchoredPosition(p);
}

// ---- the hurt flash ----

namespace {

// A hurt flash's end: the picture clear in the hero's clear colour. The call
// holds the hero alone, small enough to be held in place (the hero is hit
// many times a second), and finds the picture and the colour when it runs.
template <场景引用<eng::Image> Player::*白光>
eng::TweenCallback 白光变清(Player* hero) {
  static_assert(std::is_trivially_copyable_v<eng::Ref<Player>> && sizeof(eng::Ref<Player>) <= 16);
  return [self = eng::Ref<Player>(hero)] {
    Player* p = self.Get();
    if (eng::Image* i = p ? (p->*白光).Get(p) : nullptr) i->set_color({p->受伤透明.r, p->受伤透明.g, p->受伤透明.b, 0});
  };
}

}  // namespace

void Player::播放受伤动画() {
  战场管理* b = 战场管理::GetInstance();
  // The tutorial's first hurt: once per battle (the per-battle count).
  if (b && b->CurLevel == 0 && UserHelp::Instance().Get每局限次("引导云霄飞剑") == 0 && 受伤求助.Get(this)) {
    // Counted before the bubble starts, so another hit while it is showing does not start a second
    // one.
    UserHelp::Instance().每局保存限次("引导云霄飞剑");
    求助冒泡(eng::Ref<Player>(this)).Forget();
  }
  // The old flashes stop first; otherwise two sequences would drive the alpha of the same picture.
  受伤动画.Kill();
  受伤动画战场.Kill();
  auto flash = [this](eng::Image* img, int loops, eng::TweenCallback end) {
    eng::Sequence s = eng::Sequence::Create();
    s.Append(eng::DOFade(*img, 幅度, 白光速度));
    s.Append(eng::DOFade(*img, 0.f, 白光速度));
    if (loops > 1) s.SetLoops(loops, eng::LoopType::Yoyo);
    // The closing callback puts the exact clear colour back, whatever the fades left.
    s.AppendCallback(std::move(end));
    return s;
  };
  if (eng::Image* i = 受伤白光.Get(this)) 受伤动画 = flash(i, 1, 白光变清<&Player::受伤白光>(this));
  if (eng::Image* i = 受伤白光战场.Get(this)) 受伤动画战场 = flash(i, 3, 白光变清<&Player::受伤白光战场>(this));
}

eng::Task<> Player::求助冒泡(eng::Ref<Player> self) {
  eng::GameObject* bubble = self->受伤求助.Get(self.Get());
  if (!bubble) co_return;
  eng::Ref<eng::GameObject> keep(bubble);
  bubble->SetActive(true);
  bubble->transform().set_position(self->transform().position() + self->冒泡偏移);
  bubble->transform().set_localScale({0, 0});
  eng::Sequence s = eng::Sequence::Create();
  s.Append(eng::DOScale(bubble->transform(), 1.f, 0.5f));
  s.AppendInterval(1.5f);
  s.Append(eng::DOScale(bubble->transform(), 0.f, 0.5f));
  // Must match the sequence above, 0.5 + 1.5 + 0.5 seconds, so that the bubble is hidden after it
  // has shrunk and not before.
  eng::Task<> wait = Common::异步等待(2.5f);
  co_await wait;
  // The player may be gone after the wait; the guide is then not triggered.
  if (!self) co_return;
  if (战场管理* b = 战场管理::GetInstance()) b->触发引导云霄飞剑();
  if (keep) keep->SetActive(false);
}
