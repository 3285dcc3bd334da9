/*
 * Builds the scrolling list of dungeon cards, scrolls to a named one and plays the window's
 * entrance. Each opening returns the previous cards to the pool and rebuilds the list from the
 * active table rows. 挑战s and 滚动区间列表 are filled together in that pass, and the scroll jump and
 * picker closing work from them, so both need SetUp to have run.
 */
#include "lobby/challenge/挑战界面.h"

#include <cmath>

#include "config/misc_tables/挑战玩法数据.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

ENG_REGISTER_COMPONENT(挑战界面)

挑战界面::挑战界面(const 挑战界面& o)
    : BaseWindow(o),
      建筑(场景引用<eng::RectTransform>::ForCopy(o.建筑, o)),
      建筑初始位置(o.建筑初始位置),
      建筑初始位置不变(o.建筑初始位置不变),
      挑战Content(场景引用<eng::RectTransform>::ForCopy(o.挑战Content, o)),
      base挑战(场景引用<Comp挑战>::ForCopy(o.base挑战, o)),
      底座(场景引用<eng::RectTransform>::ForCopy(o.底座, o)),
      渐变时间(o.渐变时间) {
  // The list is rebound entry by entry, so the copy fades its own images and not the template's.
  for (const auto& r : o.渐变) 渐变.push_back(场景引用<eng::Image>::ForCopy(r, o));
}

void 挑战界面::OpenWindow() {
  BaseWindow::OpenWindow();
  SetUp();
  eng::Log::Info("打开=====================挑战==============");
}

void 挑战界面::SetUp() {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (auto& c : 挑战s)
    if (Comp挑战* card = c.Get()) {
      // The icons hang under the card and have a pool of their own, so they are handed back before
      // the card is.
      card->回收奖励();
      if (pool) pool->F回收(Comp挑战::kPoolKey, card->gameObject(), true);
    }
  挑战s.clear();
  滚动区间列表.clear();
  if (eng::GameObject* old = 当前的底座.Get()) eng::Destroy(old);
  当前的底座 = nullptr;
  eng::RectTransform* content = 挑战Content.Get(this);
  const 挑战玩法数据* table = 挑战玩法数据::Instance();
  // Checked after the cleanup: with no content node or table the window is left empty rather than
  // showing old cards.
  if (!content || !table) return;
  std::vector<const 挑战玩法Data*> rows;
  // Borrowed pointers; the table keeps ownership, and the cards hold on to them through curData.
  for (const auto& r : table->GetData())
    if (r && r->激活) rows.push_back(r.get());
  if (eng::RectTransform* base = 底座.Get(this)) {
    eng::GameObject* copy = eng::GameObject::Instantiate(*base->gameObject(), content->gameObject());
    copy->SetActive(true);
    当前的底座 = eng::Ref<eng::GameObject>(copy);
  }
  Comp挑战* tmpl = base挑战.Get(this);
  const size_t n = rows.size();
  for (size_t k = 0; k < n; ++k) {
    Comp挑战* card = pool && tmpl ? pool->F创建<Comp挑战>(Comp挑战::kPoolKey, tmpl, content->gameObject(), false) : nullptr;
    if (!card) continue;
    card->gameObject()->set_name(Comp挑战::kPoolKey);
    card->gameObject()->SetActive(true);
    // The last active row gets the taller card and the top background; with a single row, that row
    // is the top one.
    const bool top = k + 1 == n;
    if (auto* r = card->gameObject()->GetComponent<eng::RectTransform>())
      r->set_sizeDelta({r->sizeDelta().x, top ? k顶部卡片高度 : k卡片高度});
    card->SetUp(*rows[k], top);
    挑战s.emplace_back(card);
    // The first row ends at the bottom, the last on top.
    card->gameObject()->SetAsFirstSibling();
    滚动区间列表.push_back({rows[k]->title, eng::Ref<eng::RectTransform>(card->gameObject()->GetComponent<eng::RectTransform>())});
  }
  // Must follow the loop, since cards are inserted at the front. Rows A, B, C end up as C, B, A,
  // base.
  if (eng::GameObject* b = 当前的底座.Get()) b->SetAsLastSibling();
  // Layout has to be current before the scroll position is set, or it would be applied to the old
  // content height. 0 is the bottom, where the first row sits.
  eng::Canvas::ForceUpdateCanvases();
  if (eng::ScrollRect* s = scrollRect.Get(this)) s->set_verticalNormalizedPosition(0);
}

void 挑战界面::执行跳转滚动区域() {
  eng::ScrollRect* s = scrollRect.Get(this);
  if (!s) return;
  for (const auto& t : 滚动区间列表)
    if (t.目标名称 == 滚动区域跳转区域名称) {
      // The first matching name wins; without a match 滚动目标 keeps its earlier value.
      滚动目标 = t.目标;
      break;
    }
  eng::RectTransform* target = 滚动目标.Get();
  eng::RectTransform* content = s->content();
  eng::RectTransform* view = s->viewport();
  if (target && content && view) {
    eng::Canvas::ForceUpdateCanvases();
    const float y = target->transform().localPosition().y;
    const float h = target->rect().height;
    const float c = content->rect().height;
    const float v = view->rect().height;
    // Takes y as the target's middle, so half the height is removed to get its top edge. With y
    // -600, height 400, content 2000 and view 1000, a is 400, the ratio 0.4 and the position 0.6.
    const float a = std::fabs(y) - h / 2;
    // Content exactly as tall as the view would divide by zero; -1 stands in and leads to position
    // 1, the top. Ratios above 1 are capped, giving the bottom.
    const float ratio = c - v != 0 ? a / (c - v) : -1.f;
    const float pos = ratio < 0 ? 1.f : 1.f - std::fmin(ratio, 1.f);
    eng::Log::Info("即将滚动到位置：" + std::to_string(pos) + " (targetTopFromTop:" + std::to_string(a) +
                   ", scrollableHeight:" + std::to_string(c - v) + ")");
    s->set_verticalNormalizedPosition(pos);
  }
  // The request is used up even when no target was found, so a later call does not repeat it.
  滚动区域跳转区域名称.clear();
}

// Hides the pickers without touching the chosen difficulty; cards that no longer exist are
// skipped.
void 挑战界面::关闭所有的难度选择() {
  for (auto& c : 挑战s)
    if (Comp挑战* card = c.Get())
      if (eng::GameObject* picker = card->难度选择.Get(card)) picker->SetActive(false);
}

void 挑战界面::出现效果() {
  eng::RectTransform* b = 建筑.Get(this);
  if (M1::Window管理器::动效()) {
    if (b) {
      // Starting from the stored position makes the entrance look the same however the last one
      // ended.
      b->transform().set_localPosition(建筑初始位置);
      auto move = eng::Tweens::Sequence();
      move.Append(eng::DOLocalMoveY(b->transform(), -530.f, 0.35f).SetEase(eng::Ease::InOutBack))
          .Append(eng::DOLocalMoveY(b->transform(), 0.f, 0.25f).SetEase(eng::Ease::InOutBack));
      // A separate sequence, so the squash runs alongside the move: both take 0.35 s out and 0.25
      // s back.
      auto scale = eng::Tweens::Sequence();
      scale.Append(eng::DOScaleY(b->transform(), 0.8f, 0.35f).SetEase(eng::Ease::InOutBack))
          .Append(eng::DOScaleY(b->transform(), 1.f, 0.25f).SetEase(eng::Ease::InOutBack));
    }
    for (auto& r : 渐变)
      if (eng::Image* img = r.Get(this)) {
        img->set_color(img->color().WithAlpha(0.f));
        eng::DOFade(*img, 1.f, 渐变时间);
      }
  } else {
    // With effects off the end state is set directly, including full alpha, which an interrupted
    // fade could have left lower.
    if (b) b->transform().set_localPosition(建筑初始位置不变);
    for (auto& r : 渐变)
      if (eng::Image* img = r.Get(this)) img->set_color(img->color().WithAlpha(1.f));
  }
}
