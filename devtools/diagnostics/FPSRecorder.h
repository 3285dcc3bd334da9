#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A frame-rate meter for developers: samples the rate every 时间间隔
// seconds and writes the samples as CSV ("序号,时间(秒),FPS值") into the user
// directory when asked (a relative 保存路径 is taken there, not in the
// working folder). The samples stay in memory for the whole run.
class FPSRecorder : public eng::Component {
  ENG_COMPONENT(FPSRecorder)

 public:
  std::vector<float> fpsRecords;
  float 时间间隔 = 0.1f;
  float timer = 0;
  std::string 保存路径 = "FPS_Records.csv";
  bool 显示当前FPS = true;
  float currentFPS = 0;
  int 字体大小 = 50;
  eng::Color 文字颜色{1, 0, 0, 1};
  eng::Color 背景颜色{0, 0, 0, 0.7f};
  eng::Vec2 显示位置{10, 10};
  eng::Vec2 显示尺寸{200, 40};

  // The CSV's text as it would be written now.
  std::string CSV() const;
  // Writes the CSV, replacing the file; false (logged) on a failure.
  bool SaveFPSRecordsToCSV();
  void 保存记录();
  // The full path the CSV goes to.
  std::string 完整路径() const;
  // One frame of dt seconds of scaled time.
  void 采样(float dt);
  // The readout's text.
  std::string 读数() const;
  // The readout's box on its own overlay canvas, over everything (made at
  // start while 显示当前FPS is set); its text follows every frame.
  eng::Ref<eng::GameObject> 读数框;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Ref<eng::Text> 读数文字;
};

ENG_FIELDS(FPSRecorder, 时间间隔, 保存路径, 显示当前FPS, 字体大小)
