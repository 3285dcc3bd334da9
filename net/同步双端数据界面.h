#pragma once

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

// Shown after a record downloaded from the game server replaced the
// device's: play stands still under the pause key "同步数据" while it is
// open; its confirm control waits (at most 任务数据5f seconds of real time)
// for a task-record download still in flight, then brings the player back
// to the main screen so every screen shows the replaced records.
class 同步双端数据界面 : public BaseWindow {
  ENG_COMPONENT(同步双端数据界面)

 public:
  同步双端数据界面() = default;
  同步双端数据界面(const 同步双端数据界面& o);

  场景引用<eng::GameObject> 确认同步;
  场景引用<eng::GameObject> 同步进度;
  场景引用<eng::Text> 同步进度Text;
  float 任务数据5f = 5;
  // The confirm control inside 确认同步 (a GameButton or a Button).
  场景引用<eng::GameObject> 确认按钮;

  void OpenWindow() override;
  void CloseWindow() override;
  eng::Task<> 同步数据();

  // The waiting text for a dot counter: "同步数据中" and (counter mod 3) + 1
  // dots, padded with spaces to three.
  static std::string 等待文本(int counter);

 protected:
  void Awake() override;

 private:
  static eng::Task<> 等待任务数据(eng::Ref<同步双端数据界面> self);
  // Runs after the window closed; it may outlive the window (scene switch).
  static eng::Task<> 回到主界面();
};

ENG_FIELDS_DERIVED(同步双端数据界面, BaseWindow, 确认同步, 同步进度, 同步进度Text, 任务数据5f, 确认按钮)
