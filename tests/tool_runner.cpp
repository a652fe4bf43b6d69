#include "tool_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

#ifdef _WIN32
constexpr bool onWindows = true;
int runShell(const std::string& command) { return std::system(('"' + command + '"').c_str()); }
#else
constexpr bool onWindows = false;
int runShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << "\nout " << testing::PrintToString(outcome.out)
                << "\nerr " << testing::PrintToString(outcome.err);
}

const std::string tool = '"' + fs::absolute(TOOL_PATH).make_preferred().string() + '"';

Outcome runCommand(const std::string& command, const std::string& output) {
  const int status = runShell(command + " 2>../err >" + (output.empty() ? "../out" : output));
  return {status, output.empty() ? readFile("../out") : "", readFile("../err")};
}

Outcome runTool(const std::string& arguments, const std::string& output) {
  return runCommand(tool + ' ' + arguments, output);
}

Tree readTree(const fs::path& folder) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path path = entry.path().lexically_relative(folder);
    if (entry.is_regular_file()) {
      tree[path] = readFile(entry);
    } else if (entry.is_directory() && fs::is_empty(entry)) {
      tree[path / ""] = "";
    }
  }
  return tree;
}

std::string native(const std::string& text) {
  if (!onWindows) return text;
  std::string result;
  for (const char character : text) {
    if (character == '\n') result += '\r';
    result += character == '/' && !result.ends_with(" N") ? '\\' : character;
  }
  return result;
}
