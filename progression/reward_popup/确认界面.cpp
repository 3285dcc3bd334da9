/*
 * Turns the reward popup into a purchase question. SetUp shows preview cells, so nothing is
 * granted here, picks the button that matches the currency and stores the purchase in 继续逻辑; the
 * confirm button closes the popup and then runs it.
 */
#include "progression/reward_popup/确认界面.h"

#include <memory>
#include <utility>

#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(确认界面)

确认界面::确认界面(const 确认界面& o)
    : 奖励弹窗(o),
      金币按钮(场景引用<eng::GameObject>::ForCopy(o.金币按钮, o)),
      钻石按钮(场景引用<eng::GameObject>::ForCopy(o.钻石按钮, o)),
      广告按钮(场景引用<eng::GameObject>::ForCopy(o.广告按钮, o)),
      AllPrice(eng::CopyRefs(o.AllPrice, o)),
      title(场景引用<eng::Text>::ForCopy(o.title, o)),
      极短介绍(场景引用<eng::Text>::ForCopy(o.极短介绍, o)),
      跳过广告介绍(o.跳过广告介绍) {}

void 确认界面::SetUp(货币枚举 广告, const 商店Data& 奖励内容, std::function<void()> 继续购买) {
  奖励Help* help = 奖励Help::Instance();
  std::vector<Comp奖励Icon*> cells;
  if (广告 == 货币枚举::广告) {
    if (eng::Text* t = title.Get(this)) t->set_text(文本翻译接口::翻译("提示"));
    if (eng::Text* t = 极短介绍.Get(this)) t->set_text(文本翻译接口::翻译(跳过广告介绍));
    // For an ad purchase the cell shows what is paid, one ad ticket, and not the good.
    奖励Data ticket;
    ticket.奖励类型 = 奖励类型::货币;
    ticket.item = static_cast<int>(货币枚举::广告);
    ticket.Count = 1;
    if (help)
      if (Comp奖励Icon* c = help->模拟获得Comp(ticket, 1)) cells.push_back(c);
  } else if (help) {
    cells = help->模拟获得Comp(奖励内容.Get奖励内容(), 1);
  }
  // The purchase is not passed as the popup's own callback, because that one also runs on a plain
  // close and would buy without a confirmation.
  奖励弹窗::SetUp(cells);
  继续逻辑 = std::move(继续购买);
  for (auto& p : AllPrice)
    if (eng::Text* t = p.Get(this)) t->set_text(std::to_string(奖励内容.price));
  if (eng::GameObject* g = 金币按钮.Get(this)) g->SetActive(广告 == 货币枚举::金币);
  if (eng::GameObject* g = 钻石按钮.Get(this)) g->SetActive(广告 == 货币枚举::灵玉);
  if (eng::GameObject* g = 广告按钮.Get(this)) g->SetActive(广告 == 货币枚举::广告);
  // Runs last, so for shard goods the weapon's name and short text replace those set above.
  if (奖励内容.奖励类型.find("碎片") != std::string::npos)
    if (const 武器单独Data* w = 奖励内容.武器商店武器Id()) {
      if (eng::Text* t = title.Get(this)) t->set_text(文本翻译接口::翻译(w->显示名称));
      if (eng::Text* t = 极短介绍.Get(this)) t->set_text(文本翻译接口::翻译(w->极短介绍));
    }
}

void 确认界面::确认并获得奖励OnClick() {
  CloseWindow();
  if (!继续逻辑) return;
  // Emptied before the call, so a second press finds nothing to run.
  auto call = std::move(继续逻辑);
  继续逻辑 = nullptr;
  call();
}
