#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace eng {

// Marks temporary files next to their target; '~' never occurs in a safe
// name, so a temporary can never be mistaken for a real file.
inline constexpr const char* kTempMarker = "~tmp-";

// Writes bytes to a new temporary file in the target's folder, syncs it,
// renames it over the target and syncs the folder: a crash leaves either
// the old file or the new one under the target's name, never part of one.
// On failure the temporary is removed and error says why. beforeRename, when
// given, runs once the temporary is complete (tests look at the folder then).
bool WriteFileAtomic(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string& error,
                     const std::function<void(const std::filesystem::path& temp)>& beforeRename = {});

// Removes temporaries left in the folder by an interrupted write.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace eng
