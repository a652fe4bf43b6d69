// All that the tool does differently from one system to another. The build picks
// platform_posix.cpp or platform_windows.cpp.

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orlund::unpackager {

// Between narrow text and paths. POSIX takes the bytes as they are. Windows goes through the
// process's code page, and pathFromText() throws std::system_error if the text is invalid in it.
[[nodiscard]] std::filesystem::path pathFromText(std::string_view text);
[[nodiscard]] std::string textFromPath(const std::filesystem::path& path);

// Whether this system takes a file name, non-empty and without separators, for something other
// than a file of that name: a device, a stream inside a file, or a file of another name.
[[nodiscard]] bool isSpecialName(const std::filesystem::path& name);

// Creates one level; an existing folder counts as success. Otherwise throws a std::system_error
// whose text names the operation, the reason and the folder.
void createFolder(const std::filesystem::path& folder);

// A key that is equal for two paths exactly when they lead to one file, or nothing if there is no
// such file. Names cannot tell: a file system may ignore case, or give a file a short second name.
[[nodiscard]] std::optional<std::string> fileIdentity(const std::filesystem::path& path);

// Makes a write to a closed pipe or past a file size limit fail like any other, where it would
// otherwise kill the process in the middle of an extraction.
void surviveFailedWrites();

}  // namespace orlund::unpackager
