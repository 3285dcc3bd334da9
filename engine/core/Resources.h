#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace eng {

class GameObject;

// Built-in data under the data directory: texts, tables and object
// templates ("Window/设置界面" is data/templates/Window/设置界面.json). A
// missing resource yields none and logs.
class Resources {
 public:
  static void SetDataDir(const std::filesystem::path& dir);
  static const std::filesystem::path& DataDir();
  // The data directory: the flag when given, else "data" next to the
  // executable (or one level up), else the source tree's.
  static std::optional<std::filesystem::path> Locate(const std::string& flagValue, const std::filesystem::path& exeDir);

  // The built-in content: the data packed in the content server's layout
  // (tools/content_server's content_pack, a folder holding kContentMarker).
  // It travels with the data: the folder "content" beside the data
  // directory (an installed game: bin/, data/, content/), else, for the
  // source tree's data, the pack the build made in its build tree. None when
  // neither holds a pack, or when SetContentDir said so.
  static constexpr const char* kContentMarker = ".content_pack";
  static std::optional<std::filesystem::path> ContentDir();
  // Fixes the answer (a test's own pack, or none); SetDataDir goes back to
  // finding it beside the data.
  static void SetContentDir(std::optional<std::filesystem::path> dir);

  // Relative paths only; ".." and absolute paths are refused.
  static std::optional<std::filesystem::path> Resolve(std::string_view relPath);
  static bool Exists(std::string_view relPath);
  static std::optional<std::string> LoadText(std::string_view relPath);

  // The template object tree for a path, built once per context and kept
  // detached (never awake). Null, with a log line, when missing or invalid.
  static const GameObject* LoadTemplate(std::string_view path);
  // Builds a template from its JSON description; null with a reason.
  static std::unique_ptr<GameObject> BuildTemplate(const Json& desc, std::string& error);
  // Clones the template into the active scene (or under the parent).
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
};

}  // namespace eng
