#pragma once

namespace eng {
class Scene;
}

namespace app {

// The first scene the game loads.
inline constexpr const char* kLaunchScene = "启动";

// The launch scene: camera, background, a title, a few placeholder pictures,
// a moving hero, sparks and an interface button that counts its clicks. The
// game's start-up flow builds on it; the benchmarks measure its frame.
void BuildLaunchScene(eng::Scene& scene);

}  // namespace app
