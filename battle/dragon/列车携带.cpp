/*
 * Dresses a carriage's rider from the carriage's data, keeps its hit-point display current and
 * sends it back to the pool. SetUp is the entry: it resolves the chest text into a picture or a
 * minion, then fills the display. 宝箱类型, settled there, later decides in 回收形象 whether the rider
 * leaves at once or plays a death first. The is回收 flag joins the two ends: SetUp clears it, and
 * the death path sets it so that only one of its two finishers returns the rider.
 */
#include "battle/dragon/列车携带.h"

#include <algorithm>
#include <charconv>

#include "battle/dragon/车厢.h"
#include "battle/hero/小怪.h"
#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "core/widgets/F进度条.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/misc_tables/小怪配置.h"
#include "config/table_format/sprite_ref.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(列车携带)

namespace {
template <class T>
场景引用<T> 复制(const 场景引用<T>& r, const eng::Component& o) {
  return 场景引用<T>::ForCopy(r, o);
}
}  // namespace

// Only the template parts are copied, each scene reference through ForCopy; the state fields start
// from their defaults.
列车携带::列车携带(const 列车携带& o)
    : eng::Component(o),
      小怪(复制(o.小怪, o)),
      宝箱图片(复制(o.宝箱图片, o)),
      各种宝箱(o.各种宝箱),
      高级宝箱(复制(o.高级宝箱, o)),
      生命显示点(复制(o.生命显示点, o)),
      生命显示(复制(o.生命显示, o)),
      易伤(复制(o.易伤, o)),
      血条(复制(o.血条, o)),
      显示词条(复制(o.显示词条, o)) {}

bool 列车携带::是否有携带() const { return gameObject() && gameObject()->activeSelf(); }

void 列车携带::Set材质球(std::shared_ptr<eng::Material> m) {
  材质球 = std::move(m);
  if (eng::Image* chest = 宝箱图片.Get(this)) chest->set_material(材质球);
}

void 列车携带::SetUp(车厢* 车, const 关卡Data* 关卡) {
  // Without carriage data nothing changes, is回收 included.
  if (!车 || !车->curData) return;
  if (::小怪* m = 小怪.Get(this)) m->所属车厢 = 车;
  Set宝箱Up(车->curData->宝箱ID);
  血量SetUp(关卡 ? 车->curData->Get血量(*关卡) : 车->curData->生命值);
  is回收 = false;
}

void 列车携带::Set宝箱Up(const std::string& 宝箱) {
  eng::Image* image = 宝箱图片.Get(this);
  // Transparent first, so a text found in no list leaves no chest from an earlier set-up visible.
  if (image) image->set_color({1, 1, 1, 0});
  有宝箱 = !宝箱.empty();
  // The loop does not stop at a match: if several lists hold the text, the last one gives the
  // picture.
  for (const auto& pair : 各种宝箱)
    if (std::find(pair.t1.begin(), pair.t1.end(), 宝箱) != pair.t1.end() && image) {
      image->set_sprite(cfg::查找图片(pair.t2));
      image->set_color({1, 1, 1, 1});
    }
  小怪SetUp(宝箱);
}

void 列车携带::小怪SetUp(const std::string& 宝箱) {
  ::小怪* figure = 小怪.Get(this);
  if (宝箱.find("小怪") == std::string::npos) {
    if (figure) figure->gameObject()->SetActive(false);
    if (auto kind = cfg::ParseEnum<::宝箱类型>(宝箱)) {
      宝箱类型 = *kind;
    } else {
      int n = 0;
      auto [p, ec] = std::from_chars(宝箱.data(), 宝箱.data() + 宝箱.size(), n);
      // A number counts only if it uses up the whole text and names an enum value; "3x" stops at
      // the x and falls back to 高级宝箱.
      const bool number = !宝箱.empty() && ec == std::errc() && p == 宝箱.data() + 宝箱.size() &&
                          !cfg::EnumName(static_cast<::宝箱类型>(n)).empty();
      宝箱类型 = number ? static_cast<::宝箱类型>(n) : ::宝箱类型::高级宝箱;
    }
    return;
  }
  std::string rest = 宝箱;
  // Strips every occurrence of the marker, so "小怪12" leaves "12" as the id to look up.
  for (size_t at; (at = rest.find("小怪")) != std::string::npos;) rest.erase(at, std::string("小怪").size());
  int id = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  if (rest.empty() || ec != std::errc() || p != rest.data() + rest.size()) {
    eng::Log::Error("找不到改小怪" + rest);
    return;
  }
  const 小怪Data* row = nullptr;
  if (auto* table = 小怪配置::Instance())
    for (const auto& r : table->GetData())
      if (r->Id == id) {
        row = r.get();
        break;
      }
  // Set before the row is checked, so an id missing from the table still counts as a minion.
  宝箱类型 = ::宝箱类型::小怪;
  // A minion the table does not know: no figure rides.
  if (!row) {
    eng::Log::Error("找不到改小怪" + rest);
    if (figure) figure->gameObject()->SetActive(false);
    return;
  }
  if (figure) {
    figure->gameObject()->SetActive(true);
    figure->SetUp(row);
  }
}

void 列车携带::血量SetUp(int 生命) {
  if (eng::GameObject* mark = 易伤.Get(this)) mark->SetActive(false);
  设置生命显示(生命);
  if (F进度条* bar = 血条.Get(this)) {
    bar->gameObject()->SetActive(true);
    bar->Set进度(false, static_cast<float>(生命));
  }
}

void 列车携带::设置生命显示(int 生命) {
  if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(static_cast<float>(生命));
  if (Comp暴血* number = 生命显示.Get(this)) {
    number->直接设置数值(生命, false, 0, 0);
  } else {
    eng::Log::Error("生命显示组件缺少");
  }
}

void 列车携带::更新血量(int cur生命, bool) {
  // Overkill shows as zero: -5 becomes 0.
  const int v = std::max(0, cur生命);
  eng::GameObject* anchor = 生命显示点.Get(this);
  if (!anchor) return;
  // While the anchor is scaled down to practically nothing, the update is dropped and the display
  // keeps its last value.
  if (anchor->transform().localScale().SqrLength() < 1e-10f) return;
  设置生命显示(v);
}

void 列车携带::重置显示(bool 是否显示血条) {
  F进度条* bar = 血条.Get(this);
  Comp暴血* number = 生命显示.Get(this);
  if (是否显示血条) {
    if (bar) bar->gameObject()->SetActive(true);
    if (number) number->gameObject()->SetActive(false);
  } else {
    if (bar) bar->gameObject()->SetActive(false);
    if (number) number->gameObject()->SetActive(true);
  }
}

void 列车携带::列车携带血条跟随(int 方向) {
  F进度条* bar = 血条.Get(this);
  if (!bar) return;
  eng::Vec2 p = bar->transform().localPosition();
  // Only -1 selects the left side; any other value, 0 included, gives 220. The height stays as it
  // was.
  p.x = 方向 == -1 ? -220.f : 220.f;
  bar->transform().set_localPosition(p);
  血条显示点位置 = p;
}

void 列车携带::设置词条显示内容(const std::string& str, const std::vector<ZanvLocalization::参数值>& p) {
  ZanvLocalization::本地化组件txt* text = 显示词条.Get(this);
  if (!text) return;
  text->Set词条ID(str);
  for (const auto& v : p) text->Add参数(v, true);
  text->刷新();
}

void 列车携带::回收() {
  // The minion goes back with its rider: what it was holding ends now, not
  // on the next carriage that takes this rider.
  if (::小怪* m = 小怪.Get(this)) m->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(池键, gameObject(), true);
}

int 列车携带::显示的生命() const {
  Comp暴血* number = 生命显示.Get(this);
  return number ? number->当前值() : -1;
}

eng::Task<> 列车携带::回收形象() {
  // The rider may be destroyed during the wait, so the callback and the code after it go through
  // this reference.
  eng::Ref<列车携带> self(this);
  ::小怪* figure = 小怪.Get(this);
  if (宝箱类型 != ::宝箱类型::小怪 || !figure) {
    回收();
    co_return;
  }
  figure->发射子弹 = false;
  // Races the half-second wait below. If "die" takes 0.8 s, the wait ends first and returns the
  // rider, and this then finds is回收 set and does nothing.
  auto done = [self] {
    if (!self || self->is回收) return;
    self->is回收 = true;
    self->回收();
  };
  if (auto* skeleton = figure->骨骼动画.Get(figure)) {
    Common::骨骼动画完成回调2(*skeleton, 0, "die", done, false).Forget();
  }
  co_await Common::异步等待(0.5f);
  if (!self || !self->gameObject()->activeSelf()) co_return;
  // Already returned yet still active: it is only hidden, since a second 回收 would hand the same
  // object to the pool twice.
  if (self->is回收) {
    eng::Log::Error("由异步进行关闭,请调整");
    eng::Log::Error("更加可恶，is回收=true");
    self->gameObject()->SetActive(false);
  } else {
    self->is回收 = true;
    eng::Log::Error("由异步进行关闭,请调整");
    self->回收();
  }
}
