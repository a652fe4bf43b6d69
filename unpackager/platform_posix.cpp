#include "platform.h"

#include <sys/stat.h>

#include <csignal>

namespace orlund::unpackager {

namespace fs = std::filesystem;

fs::path pathFromText(std::string_view text) { return text; }

std::string textFromPath(const fs::path& path) { return path.native(); }

bool isSpecialName(const fs::path& /*name*/) { return false; }

void createFolder(const fs::path& folder) { fs::create_directory(folder); }

std::optional<std::string> fileIdentity(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

void surviveFailedWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace orlund::unpackager
