#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace orlund::unpackager {

struct Options {
  std::string packagePath;
  std::int32_t requestedIndex = -1;  // Any negative value asks for the whole package.
  bool extract = false;
};

using ExitStatus = int;

// Gives the options to run with. If the command line asks for help or is rejected, prints the help
// or the reason and gives the status to exit with instead.
[[nodiscard]] std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv);

}  // namespace orlund::unpackager
