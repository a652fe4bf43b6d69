#include "file.h"

#include <algorithm>
#include <fstream>
#include <limits>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orlund::qlnOmodel {
namespace {

// Page faults cost far more than the copying in a large read, and huge pages avoid nearly all of
// them. This is only a hint: if it is refused, the read is slower.
void adviseHugePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t length) {
#ifdef __linux__
  const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (std::align(pageSize, pageSize, start, length)) {
    madvise(start, length - length % pageSize, MADV_HUGEPAGE);
  }
#endif
}

// The number of bytes in a file that has just been opened, or nothing if that cannot be found.
std::optional<std::size_t> findLength(std::ifstream& file) {
  const std::streamoff length = file.seekg(0, std::ios::end).tellg();
  // On Linux a folder opens, and may claim an enormous length. Only reading from it fails.
  file.seekg(0).peek();
  if (!file || length < 0) return std::nullopt;
  return static_cast<std::size_t>(length);
}

// One read, unless the file has 2 GiB or more: the Windows C library cannot read that much at once.
bool readExactly(std::ifstream& file, std::uint8_t* bytes, std::size_t length) {
  constexpr std::size_t longestRead = std::numeric_limits<int>::max();
  for (std::size_t done = 0; done < length && file; done += longestRead) {
    const std::size_t count = std::min(length - done, longestRead);
    file.read(reinterpret_cast<char*>(bytes + done), static_cast<std::streamsize>(count));
  }
  return !file.fail();
}

}  // namespace

std::optional<FileContent> readWholeFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const auto length = findLength(file);
  if (!length) return std::nullopt;

  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(*length);
  adviseHugePages(bytes.get(), *length);
  if (!readExactly(file, bytes.get(), *length)) return std::nullopt;
  return FileContent{std::move(bytes), *length};
}

}  // namespace orlund::qlnOmodel
