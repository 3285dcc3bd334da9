/*
 * Shows the banner for a level, plays its clip and calls the given callback once when the clip is
 * over. SetUp starts the clip, the clip's events arrive by name in OnAnimationEvent, and Update
 * watches for an end that raised no event. Each of these ways out leads to 结束, which releases the
 * pause and hides the banner.
 */
#include "battle_ui/battle_popups/妖兽来袭动画.h"

#include <memory>
#include <utility>

#include "battle/dragon/龙头像和属性.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(妖兽来袭动画)

namespace {
constexpr const char* k池 = "龙属性";

// Linear search by id; an unknown id gives null, and the caller skips that portrait.
std::shared_ptr<龙Data> 龙行(int id) {
  if (auto* t = 龙配置::Instance())
    for (const auto& r : t->GetData())
      if (r && r->Id == id) return r;
  return nullptr;
}
}  // namespace

妖兽来袭动画::妖兽来袭动画(const 妖兽来袭动画& o)
    : eng::Component(o),
      baseComp(场景引用<龙头像和属性>::ForCopy(o.baseComp, o)),
      动画(场景引用<eng::Animator>::ForCopy(o.动画, o)),
      动画名(o.动画名),
      动画名2(o.动画名2),
      龙属性节点(场景引用<eng::GameObject>::ForCopy(o.龙属性节点, o)),
      妖兽来袭(场景引用<eng::GameObject>::ForCopy(o.妖兽来袭, o)),
      妖兽进化(场景引用<eng::GameObject>::ForCopy(o.妖兽进化, o)) {}

void 妖兽来袭动画::切换形象(const 关卡Data& row) {
  ResourceHelp* res = ResourceHelp::Instance();
  // The portraits of the previous level go back to the pool first, so repeated calls do not pile
  // them up.
  for (龙头像和属性* p : pool)
    if (p) res->F回收(k池, p, false);
  pool.clear();
  eng::GameObject* node = 龙属性节点.Get(this);
  // Levels 1 to 3 hide the portrait row; from level 4 on it shows.
  if (node) node->SetActive(row.Id > 3);
  龙头像和属性* tmpl = baseComp.Get(this);
  if (!node || !tmpl) return;
  for (int id : row.龙Ids) {
    auto d = 龙行(id);
    if (!d) continue;
    龙头像和属性* p = res->F创建<龙头像和属性>(k池, tmpl, node, false);
    if (!p) continue;
    pool.push_back(p);
    p->asyncSetUp(d).Forget();
  }
}

void 妖兽来袭动画::SetUp(const 关卡Data& row, std::function<void()> call) {
  gameObject()->SetActive(true);
  callBack = std::move(call);
  const bool evolved = row.关卡序号 == 70;
  if (auto* g = 妖兽来袭.Get(this)) g->SetActive(!evolved);
  if (auto* g = 妖兽进化.Get(this)) g->SetActive(evolved);
  当前动画_ = evolved ? 动画名2 : 动画名;
  // Must be set before 结束 can run below, since 结束 hands the start back only while this flag is
  // set.
  播放中_ = true;
  eng::Animator* a = 动画.Get(this);
  if (!a || !a->HasState(当前动画_)) {
    // No clip to wait for: the level starts now.
    结束();
    return;
  }
  a->Play(当前动画_);
}

bool 妖兽来袭动画::OnAnimationEvent(const std::string& method, const std::string&) {
  if (method == "时间暂停") {
    时间暂停();
  } else if (method == "时间继续") {
    时间继续();
  } else if (method == "动画回调") {
    动画回调();
  } else {
    return false;
  }
  return true;
}

void 妖兽来袭动画::时间暂停() {
  暂停中_ = true;
  M0::Boot::Instance()->SetTime0(暂停键, 0);
}

void 妖兽来袭动画::时间继续() {
  暂停中_ = false;
  M0::Boot::Instance()->SetTime0(暂停键, 1);
}

void 妖兽来袭动画::动画回调() { 结束(); }

void 妖兽来袭动画::Clear() {
  ResourceHelp* res = ResourceHelp::Instance();
  for (龙头像和属性* p : pool)
    if (p) res->F回收(k池, p, false);
  pool.clear();
}

void 妖兽来袭动画::Update() {
  if (!播放中_) return;
  // The clip ended (or was left) without its callback.
  eng::Animator* a = 动画.Get(this);
  if (!a || !a->IsInState(当前动画_) || a->normalizedTime() >= 1.f) 结束();
}

void 妖兽来袭动画::结束() {
  // The flag is read and then cleared, so a clip event and Update both reaching this point still
  // start the level once.
  const bool was = 播放中_;
  播放中_ = false;
  if (暂停中_) 时间继续();
  gameObject()->SetActive(false);
  if (!was) return;
  // The callback is moved out before it runs, so it may call SetUp again without its new callback
  // being wiped.
  auto call = std::move(callBack);
  callBack = nullptr;
  if (call) call();
}
