/*
 * Turns frame times into frame-rate samples, shows the current rate on screen and saves the
 * samples as CSV. Update feeds each frame's time to the sampler and then refreshes the label that
 * Start built. The samples gather in fpsRecords, which the CSV text is made from, on request or
 * when the component is destroyed.
 */
#include "devtools/diagnostics/FPSRecorder.h"

#include <cstdio>
#include <stdexcept>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/storage/UserDir.h"

ENG_REGISTER_COMPONENT(FPSRecorder)

namespace {
std::string 两位(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

void FPSRecorder::采样(float dt) {
  // A frame of no scaled time, as in a pause, has no rate and would divide by zero.
  if (dt <= 0) return;
  currentFPS = 1.f / dt;
  timer += dt;
  // The sample is the rate of the frame that reaches the interval, not an average: with 0.1 and
  // frames of 0.04, the third frame brings timer to 0.12 and stores 25.
  if (timer >= 时间间隔) {
    fpsRecords.push_back(currentFPS);
    timer = 0;
  }
}

void FPSRecorder::Start() {
  // Sampling goes on without the readout; Update then finds no label to write to.
  if (!显示当前FPS) return;
  eng::GameObject* root = eng::GameObject::Create("FPS读数", gameObject());
  auto* canvas = root->AddComponent<eng::Canvas>();
  // Above every window layer.
  canvas->sortingOrder = 30000;
  canvas->UpdateRootRect();
  eng::GameObject* box = eng::GameObject::Create("框", root);
  auto* rt = box->AddComponent<eng::RectTransform>();
  rt->SetAnchorPreset(eng::AnchorPreset::TopLeft, true);
  rt->set_sizeDelta(显示尺寸);
  // 显示位置 counts downward from the top edge, so {10, 10} becomes {10, -10}.
  rt->set_anchoredPosition({显示位置.x, -显示位置.y});
  auto* back = box->AddComponent<eng::Image>();
  back->set_color(背景颜色);
  back->raycastTarget = false;
  eng::GameObject* label = eng::GameObject::Create("文字", box);
  auto* lrt = label->AddComponent<eng::RectTransform>();
  lrt->SetAnchorPreset(eng::AnchorPreset::StretchAll, true);
  lrt->set_sizeDelta({0, 0});
  auto* t = label->AddComponent<eng::Text>();
  t->fontSize = 字体大小;
  t->alignment = eng::TextAlign::MiddleLeft;
  t->set_color(文字颜色);
  t->raycastTarget = false;
  读数框 = eng::Ref<eng::GameObject>(root);
  读数文字 = eng::Ref<eng::Text>(t);
}

void FPSRecorder::Update() {
  采样(eng::Context::Current().time().deltaTime());
  if (eng::Text* t = 读数文字.Get()) t->set_text(读数());
}

// The readout is the developer's: it names the number as the log does.
std::string FPSRecorder::读数() const { return "当前FPS: " + 两位(currentFPS); }

std::string FPSRecorder::CSV() const {
  std::string out = "序号,时间(秒),FPS值\n";
  // Times come from the sample's index: at an interval of 0.1 the first row prints 0.00 and the
  // third 0.20.
  for (size_t i = 0; i < fpsRecords.size(); ++i)
    out += std::to_string(i + 1) + "," + 两位(时间间隔 * static_cast<double>(i)) + "," + 两位(fpsRecords[i]) + "\n";
  return out;
}

std::string FPSRecorder::完整路径() const {
  std::filesystem::path p(保存路径);
  if (p.is_relative()) p = eng::UserDir::Get() / p;
  return std::filesystem::absolute(p).string();
}

bool FPSRecorder::SaveFPSRecordsToCSV() {
  try {
    // Checked first, since an empty user directory would make a relative path resolve against the
    // working folder.
    if (eng::UserDir::Get().empty() && std::filesystem::path(保存路径).is_relative())
      throw std::runtime_error("没有用户数据目录");
    const std::filesystem::path full(完整路径());
    if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path());
    std::ofstream f(full, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("无法写入 " + full.string());
    f << CSV();
    // Closing flushes the buffer, so a write that fails late shows in the stream's state tested
    // next.
    f.close();
    if (!f) throw std::runtime_error("写入失败 " + full.string());
    eng::Log::Info("FPS记录已保存到: " + full.string());
    return true;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("保存FPS记录失败: ") + e.what());
    return false;
  }
}

void FPSRecorder::保存记录() {
  if (SaveFPSRecordsToCSV()) eng::Log::Info("已手动保存FPS记录到CSV");
}

void FPSRecorder::OnDestroy() {
  // With no samples, a file saved by an earlier run is left untouched.
  if (!fpsRecords.empty()) SaveFPSRecordsToCSV();
}
