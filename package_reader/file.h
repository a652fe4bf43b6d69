#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace orlund::qlnOmodel {

struct FileContent {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t length;
};

// Reads a file into one allocation of its length. Gives nothing if the file cannot be opened, has
// no length (a pipe, a folder) or delivers fewer bytes than its length.
[[nodiscard]] std::optional<FileContent> readWholeFile(const char* path);

}  // namespace orlund::qlnOmodel
