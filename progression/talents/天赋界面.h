#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Comp爬云.h"
#include "ui/widgets/Text货币.h"

// The talent track: a ladder of rungs, one per talent row, climbing from
// talent 1 at the bottom, with the detail panel of the selected talent and
// the button that lights the next one. Talents of "等级" light by the
// player level on the character screen; here they only show what they
// need.
class 天赋界面 : public BaseWindow {
  ENG_COMPONENT(天赋界面)

 public:
  天赋界面() = default;
  天赋界面(const 天赋界面& o);

  场景引用<eng::RectTransform> 爬云节点1;
  场景引用<eng::GameObject> 爬云节点2;
  std::vector<场景引用<Comp爬云>> baseComp1;
  std::vector<场景引用<Comp爬云>> baseComp2Big;
  场景引用<ZanvLocalization::本地化组件txt> text天赋标题;
  场景引用<ZanvLocalization::本地化组件txt> text天赋效果;
  场景引用<ZanvLocalization::本地化组件txt> text等级解锁;
  场景引用<Text货币> text天赋消耗;
  std::vector<场景引用<eng::Image>> 天赋Icon;
  场景引用<eng::GameObject> 大天赋;
  场景引用<eng::GameObject> 大天赋灰色;
  场景引用<eng::GameObject> 小天赋;
  场景引用<eng::GameObject> 小天赋灰色;
  场景引用<eng::GameObject> 天赋详情;
  场景引用<eng::GameObject> 销毁金币;
  场景引用<eng::GameObject> 销毁钻石;
  场景引用<eng::GameObject> 购买等级;
  场景引用<eng::GameObject> 等级等级;
  场景引用<eng::RectTransform> BgRect;
  场景引用<eng::RectTransform> BgRect显示;
  int BgRect大小偏移 = 0;
  int BgRect最小个数 = 0;
  int 显示点亮个数 = 0;
  int Content位置位置偏移 = 0;
  场景引用<eng::GameObject> 升级按钮;
  // The other buttons: the summary, the list view of the same track and the close.
  场景引用<eng::GameObject> 说明按钮;
  场景引用<eng::GameObject> 列表按钮;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  std::vector<Comp爬云*> all爬云;
  std::vector<天赋配置::行> allData;
  int 所需金币 = 0;
  天赋配置::行 curdata;

  void OpenWindow() override;
  void SetUp();
  void 点击查看详情(天赋配置::行 data);
  void 升级OnClick();
  void 展示天赋说明();
  void TestBg();

  // Lights the talent when it is the next one and sold: its currency held,
  // then the payment and the raised talent level in one save. "等级"
  // talents are never sold. False (nothing changed; a shortage told) else.
  static bool 付费点亮(const 天赋Data& data);
  // The ladder's geometry: the background height for L lit talents and the
  // rung parent's y, with h the height of one small rung.
  static float 背景高度(int L, float h, int 最小个数, int 偏移);
  static float 内容位置(int L, float h, int 显示个数, int 偏移);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float 小格高度() const;
  void bg大小(int l, float basesize);
  void InitContent视角();
};

ENG_FIELDS_DERIVED(天赋界面, BaseWindow, 爬云节点1, 爬云节点2, baseComp1, baseComp2Big, text天赋标题, text天赋效果,
                   text等级解锁, text天赋消耗, 天赋Icon, 大天赋, 大天赋灰色, 小天赋, 小天赋灰色, 天赋详情, 销毁金币, 销毁钻石,
                   购买等级, 等级等级, BgRect, BgRect显示, BgRect大小偏移, BgRect最小个数, 显示点亮个数,
                   Content位置位置偏移, 升级按钮, 说明按钮, 列表按钮, 关闭按钮)
