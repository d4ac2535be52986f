#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Resource and asset names may come from outside (a downloaded version list, content). A name is accepted
// only as a plain relative path: no absolute path, no "..", no backslash or drive, no empty or "."
// segment, no NUL. The one check for every name that is joined to a folder.
bool IsSafeResourceName(std::string_view name, std::string* why = nullptr);

// root / name, when the name is safe and no existing folder or file on the way is a symbolic link (so
// nothing written or read through it can land outside root). Null otherwise, with the reason.
std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& root, std::string_view name,
                                                  std::string* why = nullptr);

}  // namespace plat
