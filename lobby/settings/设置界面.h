#pragma once

#include <string>

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "battle_ui/neighbours/战场界面跳转接口.h"
#include "net/ServerGetUser.h"
#include "ui/widgets/切换按钮.h"
#include "ui/widgets/进度条.h"

// The settings popup: music and effect volumes, vibration, language and
// performance mode; the player's id and progress; a pull of the record from
// the game server; the developer white-list check; in a battle, the way home
// and the restart. The settings record is saved when it closes.
class 设置界面 : public BaseWindow {
  ENG_COMPONENT(设置界面)

 public:
  设置界面() = default;
  设置界面(const 设置界面& o);

  bool b震动 = false;
  bool b中文 = false;
  bool b性能 = false;
  bool 可以作弊 = false;
  bool 虚假请求 = false;
  bool 网络请求中 = false;
  bool 得到请求 = false;
  float 请求冷却 = 120.f;
  float cur冷却 = 0.f;
  float f点变化计时 = 0.f;
  int 点数量 = 1;
  bool 显示版本 = false;

  场景引用<eng::Slider> 音乐;
  场景引用<eng::Slider> 音效;
  场景引用<eng::Text> text音乐;
  场景引用<eng::Text> text音效;
  场景引用<切换按钮> 单选震动;
  场景引用<切换按钮> 单选多语言;
  场景引用<切换按钮> 单选性能;
  场景引用<ZanvLocalization::本地化组件txt> 语言名;
  场景引用<eng::GameObject> 按钮组;
  场景引用<eng::GameObject> 提示卡顿Obj;
  场景引用<进度条> GameProcess;
  场景引用<eng::Text> OpenId;
  场景引用<ZanvLocalization::本地化组件txt> 当前数据;
  场景引用<eng::Text> 进度;
  场景引用<eng::Text> 时长;
  场景引用<eng::Text> 数据加载中;
  场景引用<eng::Text> 数据加载中2;
  场景引用<eng::GameObject> 网络请求中掩码;

  void OpenWindow() override;
  void CloseWindow() override;
  void Set按钮组(bool b);
  void 提示卡顿();
  void 音乐音量修改(float v);
  void 音效音量修改(float v);
  void 震动切换按钮OnClick();
  void 多语言切换按钮OnClick();
  void 性能切换按钮OnClick();
  void OnClick请求网络();
  void CheckWhith();
  void 返回主界面();
  void 重新开始();
  void BtnCopyId() {}
  void SetUp();
  void 检查网络状态();
  // The download's answer: 1 when the downloaded record was newer and
  // replaced the device's, -1 otherwise.
  int 处理下载(const ServerGetUser& got);

  // The languages the toggle steps through, in the tables' order.
  static const std::vector<std::string>& 语言列表();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 请求过程(eng::Ref<设置界面> self);
  static eng::Task<> 白名单过程(eng::Ref<设置界面> self);
  static eng::Task<> 返回过程();
  void 显示百分比(eng::Text* t, float v);
  void 显示语言();
};

ENG_FIELDS_DERIVED(设置界面, BaseWindow, 请求冷却, 显示版本, 音乐, 音效, text音乐, text音效, 单选震动, 单选多语言, 单选性能,
                   语言名, 按钮组, 提示卡顿Obj, GameProcess, OpenId, 当前数据, 进度, 时长, 数据加载中, 数据加载中2,
                   网络请求中掩码)

// The battle HUD's way to the settings window. The developer layer derives
// from it to add the menu.
class 设置界面跳转应答 : public 战场界面跳转接口 {
 public:
  bool 打开设置界面(bool 按钮组) override;
  void 设置界面提示卡顿() override;
};
