#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

// Analytics to the host application, as the layers below the launch layer
// send them. Filled by the host bridge (startup/: GameApp and the mini-game
// facade JsHelp, installed by startup层::安装).
//
// Nothing installed: no host is attached and every event is dropped.
class 统计上报接口 {
 public:
  virtual ~统计上报接口() = default;

  // GameApp.GameApp自定义上报事件: a named event with its JSON values.
  virtual void GameApp自定义上报事件(const std::string& eventName, const eng::Json& values) {
    (void)eventName;
    (void)values;
  }
  // GameApp.自定义资源变化: "resource_change" (resource type 1 gold, 2 jade;
  // the reason is the member name of 资源变化原因; level number and type
  // are sent only above 0).
  virtual void 自定义资源变化(int resource_type, const std::string& change_type, int change_amout, int before_amout,
                              int after_amout, int level_num, int level_type) {
    (void)resource_type, (void)change_type, (void)change_amout, (void)before_amout, (void)after_amout;
    (void)level_num, (void)level_type;
  }
  // JsHelp.Init: the mini-game analytics facade with its id.
  virtual void 初始化小游戏统计(const std::string& analyticsId) { (void)analyticsId; }
  // JsHelp.Js打点: a mini-game event by the member name of its id (龙打点)
  // and the block offset p of the per-level ids.
  virtual void Js打点(const std::string& id, int p) { (void)id, (void)p; }
  // JsHelp.Js打点呆参数: the same with its key-value pairs, in order.
  virtual void Js打点呆参数(const std::string& id, int p, const std::vector<std::pair<std::string, eng::Json>>& 参数s) {
    (void)id, (void)p, (void)参数s;
  }
};
