#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/BaseSingleMono.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "startup/loading/加载界面.h"

namespace 启动 {

// The loading controller: owns the loading window and runs its three
// transitions. Callers register the bundles they are about to load
// (检查需要下载ab包) and report each one finished (已更新数量jj); the art-bundle
// manager reports download progress (下载AB包). From these counts, the
// download progress and the time shown, each frame it writes the cover's
// percentage (never above 95 % before the last registered bundle, then
// "100%"); a cover shown 转场最迟时间 seconds shows the way out. Every opening
// draws a new 唯一ID, so a caller can tell its transition from a newer one.
//
// The window is built from the template "Window/加载界面" under a canvas of
// this manager's own (drawn over every scene, kept across scene switches).
class 加载管理 : public M0::BaseSingleMono<加载管理> {
  ENG_COMPONENT(加载管理)

 public:
  using 转场类型 = 加载界面::转场类型;
  static constexpr const char* kWindowTemplate = "Window/加载界面";
  // Above every interface canvas of the scenes.
  static constexpr int kCanvasOrder = 30000;

  加载管理() = default;
  // A copy starts without a window and without the running state.
  加载管理(const 加载管理& o);

  eng::Ref<加载界面> window;
  int cur模式 = 1;
  std::string 唯一ID;
  std::vector<std::string> 转场3描述;
  bool 放弃加载 = false;
  bool 开始加载 = false;
  bool 强行中断加载 = false;
  std::function<void()> 动态加载失败触发;
  float 转场等待时间 = 0.f;
  float 转场最迟时间 = 5.f;
  int 需要更新资源数量 = 0;
  int 已更新数量 = 0;
  int 已下载数量 = 0;
  float cur进度 = 0.f;
  std::vector<std::string> 已经通报的ab名;
  float 手动控制延迟时间 = 0.f;
  int cur假描述 = -1;
  float cur假描述等待 = 0.f;
  int cur假描述index = 0;
  std::pair<float, float> 假描述等待{0.2f, 0.8f};

  void 转场1(bool b);
  void 转场2(bool b, 转场类型 类型);
  void 转场3(bool b);
  // Whether the loading window's object is active.
  bool b转场() const;

  void Init任务();
  void 检查需要下载ab包(const std::string& bundle);
  void 确定需要下载ab包(const std::string& bundle);
  void 已更新数量jj();
  void 下载AB包(float p, bool 完成);
  void 进度更新(int i, int 需要的资源Count) {
    (void)i;
    (void)需要的资源Count;
  }
  void 进度(float f);
  // Waits at most 2 s of unscaled time for the opening clip of transition 2.
  eng::Task<bool> 动画2等待完成();
  void 中断时间后进入();
  void 执行强行中断();
  void GiveLoad();
  void 转场1直接退场();
  // Runs the fake texts of transition 3 for at most 无情加载 seconds of
  // unscaled time: ends early once 完成了 answers true, else calls 还在思考.
  eng::Task<> 转场3几秒完成(float 无情加载, std::function<bool()> 完成了, std::function<void()> 还在思考);

  // The loading window, built on first use; null (logged) when its
  // template is missing.
  加载界面* 窗口();
  // The percentage text of the current mode ("" in mode 3 or without one).
  std::string 当前进度文本();
  // The way-out button.
  eng::GameObject* 返回按钮();

 protected:
  void AwakeInit() override;
  void Update() override;

 private:
  void 打开窗口();
  void 关闭窗口();
  void 更新进度(float dt);
  void 更新假描述(float dt);
  加载进度条* 条(int mode);
  eng::Text* 进度文本();
};

}  // namespace 启动
