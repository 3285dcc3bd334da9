/*
 * Fills and animates one pooled reward cell. A set-up writes the frame, icon, kind slots and count
 * and hides the glow; Set奖励类型 may then start the glow after a short wait. Work that waits (glow,
 * equipment picture, font fit) runs in coroutines that hold a Ref to the cell and check it again
 * on waking, because the cell can be gone by then. 特效代 and 禁止特效 stop a pending glow that no longer
 * applies to the reward shown.
 */
#include "ui/widgets/Comp奖励Icon.h"

#include <algorithm>
#include <memory>

#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "player/neighbours/奖励服务接口.h"
#include "ui/neighbours/结算奖励再现接口.h"

ENG_REGISTER_COMPONENT(Comp奖励Icon)

namespace {
// The kinds are copied as they are, while each picture reference goes through ForCopy with the
// owner.
std::vector<Comp奖励Icon::图标槽> 复制槽(const std::vector<Comp奖励Icon::图标槽>& src, const eng::Component& owner) {
  std::vector<Comp奖励Icon::图标槽> out;
  for (const auto& s : src) out.push_back({s.t1, 场景引用<eng::Image>::ForCopy(s.t2, owner)});
  return out;
}

// Without a sprite the picture keeps the one it has.
void 放图(eng::Image* img, const eng::Sprite* s) {
  if (img && s) img->set_sprite(s);
}

// The item picture: hidden while there is none (a lazily loaded one comes
// into its slot later), so no empty rectangle is drawn.
void 放图标(eng::Image* img, const eng::Sprite* s) {
  if (!img) return;
  if (s) img->set_sprite(s);
  img->gameObject()->SetActive(s != nullptr);
}
}  // namespace

Comp奖励Icon::Comp奖励Icon() { 出现动效 = 打开方式::轻微弹跳快; }

// The cached quality, the callback, the running tween and the glow counter are left out, so a copy
// starts with none of the source's work in progress.
Comp奖励Icon::Comp奖励Icon(const Comp奖励Icon& o)
    : 卡片(o),
      背景(场景引用<eng::Image>::ForCopy(o.背景, o)),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      allIcon(复制槽(o.allIcon, o)),
      类型(o.类型),
      奖励数量(o.奖励数量),
      item(o.item),
      数量(场景引用<eng::Text>::ForCopy(o.数量, o)),
      碎片图标(场景引用<eng::GameObject>::ForCopy(o.碎片图标, o)),
      奖励特效(场景引用<eng::SkeletonGraphic>::ForCopy(o.奖励特效, o)),
      动画大小(o.动画大小),
      textComponent(场景引用<eng::Text>::ForCopy(o.textComponent, o)),
      minSize(o.minSize),
      maxSize(o.maxSize),
      maxLines(o.maxLines),
      禁止特效(o.禁止特效) {}

const std::string& Comp奖励Icon::Key() const {
  static const std::string key = kKey;
  return key;
}

// Shows the slots whose kind list contains type and hides the others. Without an icon a matching
// slot is still shown, with the sprite it already has.
void Comp奖励Icon::设置槽(::奖励类型 type, const eng::Sprite* icon) {
  for (auto& slot : allIcon) {
    eng::Image* img = slot.t2.Get(this);
    if (!img) continue;
    const bool mine = std::find(slot.t1.begin(), slot.t1.end(), type) != slot.t1.end();
    img->gameObject()->SetActive(mine);
    if (mine && icon) img->set_sprite(icon);
  }
}

void Comp奖励Icon::SetUp(const eng::Sprite* icon, int count, const eng::Sprite* 背景框, ::奖励类型 type) {
  // The ban belongs to the cell's previous use, so a new reward starts without it.
  禁止特效 = false;
  放图(背景.Get(this), 背景框);
  放图(卡片背景图.Get(this), 背景框);
  放图标(Icon.Get(this), icon);
  放图标(图标.Get(this), icon);
  设置槽(type, icon);
  if (eng::Text* t = 数量.Get(this)) {
    // A count of 0 or less hides the label.
    t->gameObject()->SetActive(count > 0);
    t->set_text(std::to_string(count));
  }
  奖励数量 = count;
  if (eng::GameObject* badge = 碎片图标.Get(this)) {
    // A kind counts as a fragment when its enum text contains "碎片"; random weapon fragments match
    // too but are shown without the badge.
    const bool 碎片 = cfg::EnumText(type).find("碎片") != std::string::npos && type != ::奖励类型::随机武器碎片;
    badge->SetActive(碎片);
    if (碎片) eng::Log::Info("奖励框");
  }
  if (eng::SkeletonGraphic* glow = 奖励特效.Get(this)) glow->gameObject()->SetActive(false);
}

void Comp奖励Icon::SetUp(int count, int item_, std::optional<武器品质枚举> 品质, ::奖励类型 type) {
  if (eng::GameObject* badge = 碎片图标.Get(this)) badge->SetActive(false);
  const Icon数据* icons = Icon数据::Instance();
  const eng::Sprite* frame = nullptr;
  const eng::Sprite* icon = nullptr;
  if (icons) {
    frame = 品质 ? icons->Get品质背景(*品质) : icons->GetIcon(Icon枚举::金币背景);
    icon = icons->GetIcon(static_cast<Icon枚举>(item_));
  }
  放图(背景.Get(this), frame);
  放图(卡片背景图.Get(this), frame);
  if (eng::Text* t = 数量.Get(this)) t->set_text(std::to_string(count));
  放图标(Icon.Get(this), icon);
  放图标(图标.Get(this), icon);
  奖励数量 = count;
  item = item_;
  // The cached quality was worked out for the previous item.
  curQ.reset();
  设置槽(type, icon);
  if (eng::SkeletonGraphic* glow = 奖励特效.Get(this)) glow->gameObject()->SetActive(false);
}

void Comp奖励Icon::Set奖励类型(::奖励类型 type, 武器品质枚举 品质) {
  (void)type;
  // Raised before the early returns, so a glow still waiting is dropped even when the new quality
  // has none. Purple then green within two frames: the purple start holds 1, finds 2 and quits.
  ++特效代;
  eng::SkeletonGraphic* glow = 奖励特效.Get(this);
  // Relies on the enum's order, with the qualities that glow numbered from 紫色 up.
  if (static_cast<int>(品质) < static_cast<int>(武器品质枚举::紫色)) {
    if (glow) glow->gameObject()->SetActive(false);
    return;
  }
  if (!glow) return;
  特效过程(eng::Ref<Comp奖励Icon>(this), 品质, 特效代).BindOwner(this);
}

eng::Task<> Comp奖励Icon::特效过程(eng::Ref<Comp奖励Icon> self, 武器品质枚举 品质, int 代) {
  co_await eng::WaitFrames(2);
  // Checked after the wait, since during those frames the cell may be destroyed, get a newer
  // quality or have its glow banned.
  if (!self || self->特效代 != 代 || self->禁止特效) co_return;
  eng::SkeletonGraphic* glow = self->奖励特效.Get(self.Get());
  if (!glow) co_return;
  std::string name;
  if (品质 == 武器品质枚举::紫色) name = "zi";
  else if (品质 == 武器品质枚举::金色 || 品质 == 武器品质枚举::红色) name = "jing";
  if (name.empty()) co_return;
  glow->gameObject()->SetActive(true);
  Common::骨骼动画(*glow, name, 0, true);
  self->自适应动效大小();
}

// Hides a running glow at once and also stops one that is still waiting, as 特效过程 reads the flag
// when it wakes.
void Comp奖励Icon::Set禁止特效(bool b) {
  禁止特效 = b;
  if (b)
    if (eng::SkeletonGraphic* glow = 奖励特效.Get(this)) glow->gameObject()->SetActive(false);
}

void Comp奖励Icon::自适应动效大小() {
  eng::SkeletonGraphic* glow = 奖励特效.Get(this);
  eng::Image* frame = 背景.Get(this);
  // The sizes are divisors below, so zero or negative ones end the fit.
  if (!glow || !frame || 动画大小.x <= 0 || 动画大小.y <= 0) return;
  auto* rect = frame->gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) return;
  const eng::Rect r = rect->rect();
  // The smaller ratio keeps the whole glow inside the frame: a 150 by 120 frame with 动画大小 100 by
  // 100 gives 1.2.
  const float s = std::min(r.width / 动画大小.x, r.height / 动画大小.y);
  glow->transform().set_localScale({s, s});
}

void Comp奖励Icon::装备Icon慢慢加载(装备配置Data* data) {
  if (!data) return;
  装备图标过程(eng::Ref<Comp奖励Icon>(this), data).BindOwner(this);
}

// data is a plain pointer used again after the load, so it must outlive the wait. Only the first
// slot that lists 装备碎片 is filled.
eng::Task<> Comp奖励Icon::装备图标过程(eng::Ref<Comp奖励Icon> self, 装备配置Data* data) {
  eng::Image* slot = nullptr;
  for (auto& s : self->allIcon)
    if (std::find(s.t1.begin(), s.t1.end(), ::奖励类型::装备碎片) != s.t1.end()) {
      slot = s.t2.Get(self.Get());
      break;
    }
  if (!slot) co_return;
  eng::Ref<eng::Image> slotRef(slot);
  // Hidden while loading, so the slot does not show a picture left from an earlier reward.
  slot->gameObject()->SetActive(false);
  co_await data->等待加载装备();
  if (!self || !slotRef) co_return;
  if (data->icon) slotRef->set_sprite(data->icon);
  slotRef->gameObject()->SetActive(true);
}

void Comp奖励Icon::动画准备() { transform().set_localScale({0, 0}); }

void Comp奖励Icon::执行动画(std::function<void()> 继续执行) {
  // Stored before the lambda below moves the parameter away; AniEvent calls this stored copy.
  playerAniContinue = 继续执行;
  gameObject()->SetActive(true);
  当前动Tween = UI动效::动效(gameObject(), 打开方式::轻微弹跳, 0.f, [继续执行 = std::move(继续执行)] {
    if (继续执行) 继续执行();
  });
}

void Comp奖励Icon::AniEvent() {
  if (playerAniContinue) playerAniContinue();
}

void Comp奖励Icon::再次奖励(bool 最后一个, const std::string& 界面) {
  eng::Log::Info("===双倍奖励确定" + cfg::EnumText(类型) + "=》" + std::to_string(item) + " +" +
                 std::to_string(奖励数量));
  // Exactly what the cell shows it granted: a production bonus applied a
  // second time, or a new equipment draw, would grant something else.
  eng::Seam<奖励服务接口>::Get().再次发放(类型, item, 奖励数量);
  eng::Ref<Comp奖励Icon> self(this);
  // The doubled count is written only when the shrink ends. The grant above has already used the
  // single count: a cell showing 30 grants 30 more and then reads 60.
  双倍动画 = eng::DOScale(transform(), 0.f, 0.25f).SetUpdate(true).OnComplete([self, 最后一个, 界面] {
    if (!self) return;
    self->奖励数量 *= 2;
    if (eng::Text* t = self->数量.Get(self.Get())) t->set_text(std::to_string(self->奖励数量));
    if (最后一个) eng::Seam<结算奖励再现接口>::Get().奖励再次出现(界面);
  });
}

void Comp奖励Icon::回收() {
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(kKey, gameObject(), true);
  禁止特效 = false;
}

// For the two weapon fragment kinds item is itself the quality number, taken when below 4; for a
// given weapon it is the key of a lookup. Those results are cached in curQ. Other kinds give green
// uncached, and a value that fits neither rule is logged and also gives green.
武器品质枚举 Comp奖励Icon::getQ() {
  if (curQ) return *curQ;
  if (类型 == ::奖励类型::选定武器碎片 || 类型 == ::奖励类型::随机武器碎片) {
    if (item < 4) {
      curQ = static_cast<武器品质枚举>(item);
      return *curQ;
    }
  } else if (类型 == ::奖励类型::指定武器) {
    if (auto q = 武器品质(item)) {
      curQ = *q;
      return *curQ;
    }
  } else {
    return 武器品质枚举::绿色;
  }
  eng::Log::Error("这个情况不对+" + cfg::EnumText(类型) + "=> " + std::to_string(item));
  return 武器品质枚举::绿色;
}

// Tries sizes from maxSize down and keeps the first whose preferred height fits the rectangle.
// Best fit is switched off first so that the text does not choose a size of its own.
void Comp奖励Icon::适配字号() {
  eng::Text* t = textComponent.Get(this);
  if (!t) return;
  auto* rect = t->gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) return;
  t->resizeTextForBestFit = false;
  const float h = rect->rect().height;
  for (int size = maxSize; size >= minSize; --size) {
    t->fontSize = size;
    if (t->preferredHeight() <= h) return;
  }
  // Reached when even minSize is too tall, or when maxSize is below minSize and the loop never
  // runs.
  t->fontSize = minSize;
}

void Comp奖励Icon::OnEnable() {
  if (!数量.Get(this)) return;
  // The label to fit is set to the count text on each enable, replacing whatever was there.
  textComponent = 数量;
  字号过程(eng::Ref<Comp奖励Icon>(this)).BindOwner(this);
}

// Fits at once and again after 0.1 seconds of real time, to catch a count or rectangle that
// changes just after enabling.
eng::Task<> Comp奖励Icon::字号过程(eng::Ref<Comp奖励Icon> self) {
  self->适配字号();
  co_await eng::WaitSecondsRealtime(0.1f);
  if (self) self->适配字号();
}

const eng::Sprite* Comp奖励Icon::当前图标() const {
  eng::Image* i = Icon.Get(this);
  return i ? i->sprite() : nullptr;
}

const eng::Sprite* Comp奖励Icon::当前背景() const {
  eng::Image* i = 背景.Get(this);
  return i ? i->sprite() : nullptr;
}
