#pragma once

#include <cstdint>

namespace eng {

// Frame times of the running context. Scaled delta = unscaled delta × time
// scale; at time scale 0 game time and fixed steps stop while unscaled time
// goes on. Inside a fixed step deltaTime() is the fixed step.
class Time {
 public:
  float deltaTime() const { return in_fixed_step_ ? fixed_delta_ : delta_; }
  float unscaledDeltaTime() const { return unscaled_delta_; }
  double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  double unscaledTime() const { return unscaled_time_; }
  double fixedTime() const { return fixed_time_; }
  float fixedDeltaTime() const { return fixed_delta_; }
  void set_fixedDeltaTime(float dt) { fixed_delta_ = dt > 0 ? dt : fixed_delta_; }
  float timeScale() const { return time_scale_; }
  void set_timeScale(float s) { time_scale_ = s < 0 ? 0 : s; }
  int64_t frameCount() const { return frame_count_; }
  bool inFixedStep() const { return in_fixed_step_; }

  // Target frames per second of a real-time run; -1 runs as fast as it can.
  int targetFrameRate() const { return target_frame_rate_; }
  void set_targetFrameRate(int fps) { target_frame_rate_ = fps; }
  // Longest unscaled frame time taken into account (a stall does not
  // become a burst of fixed steps).
  float maximumDeltaTime() const { return maximum_delta_; }
  void set_maximumDeltaTime(float s) { maximum_delta_ = s; }

  // Deterministic mode: every frame lasts exactly this long, whatever the
  // wall clock says (1/60 s for headless runs, tests and benchmarks). 0
  // turns it off. Kept in double so N steps of 1.0 / 60 add up to N / 60 s.
  void set_fixedFrameStep(double dt) { fixed_frame_step_ = dt; }
  double fixedFrameStep() const { return fixed_frame_step_; }

 private:
  friend class Context;

  float delta_ = 0;
  float unscaled_delta_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double fixed_time_ = 0;
  double fixed_accumulator_ = 0;
  float fixed_delta_ = 0.02f;
  float time_scale_ = 1;
  int64_t frame_count_ = 0;
  int target_frame_rate_ = -1;
  float maximum_delta_ = 1.f / 3.f;
  double fixed_frame_step_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace eng
