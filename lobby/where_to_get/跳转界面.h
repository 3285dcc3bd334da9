#pragma once

#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "player/neighbours/跳转界面接口.h"

#include "ui/widgets/Comp奖励Icon.h"

#define LOBBY_JUMP_KIND_(X) X(关卡进度, 0) X(商店, 1) X(关卡, 2) X(副本, 3)
CFG_DEFINE_ENUM(Enum跳转, LOBBY_JUMP_KIND_)

// The where-to-get popup of a failed spend: it names the missing item
// (gold, jade, weapon or equipment fragments), shows it as a reward cell
// and lists the sources available now, in their order; a source's button
// closes the popups and switches the lobby to the tab (and chapter) where
// the item is found. Which sources go with which item is template data.
class 跳转界面 : public BaseWindow {
  ENG_COMPONENT(跳转界面)

 public:
  struct 跳转配置 {
    Enum跳转 Type = Enum跳转::商店;
    std::string Content;
    int Order = 0;
  };
  struct 来源项 {
    std::string 名字;
    std::vector<Enum跳转> 来源;
  };

  跳转界面() = default;
  跳转界面(const 跳转界面& o);

  std::vector<跳转配置> 跳转配置s;
  场景引用<Comp奖励Icon> 目标;
  场景引用<ZanvLocalization::本地化组件txt> Text名字;
  场景引用<ZanvLocalization::本地化组件txt> Text目的;
  场景引用<ZanvLocalization::本地化组件txt> TextTitle;
  场景引用<eng::GameObject> 跳转Tran;
  场景引用<eng::GameObject> Base跳转;
  std::vector<来源项> 来源配置;

  // Runtime.
  int Id = 0;
  std::vector<eng::GameObject*> 来源Obj;
  // The kinds of the rows shown now, in order.
  std::vector<Enum跳转> 来源类型;

  void SetUp(const std::string& 名字, const std::string& 目的, int id);
  void 来源(const std::string& s);
  bool 解锁来源(const 跳转配置& pe) const;
  void 前往跳转(Enum跳转 Type);

 protected:
  void Awake() override;
};

ENG_FIELDS(跳转界面::跳转配置, Type, Content, Order)
ENG_FIELDS(跳转界面::来源项, 名字, 来源)
ENG_FIELDS_DERIVED(跳转界面, BaseWindow, 跳转配置s, 目标, Text名字, Text目的, TextTitle, 跳转Tran, Base跳转, 来源配置)

// The player-data service's door: every shortage opens the window.
class 跳转界面应答 : public 跳转界面接口 {
 public:
  void 打开(const std::string& 名字, const std::string& 目的, int id) override;
};
