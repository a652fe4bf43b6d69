// Runs the real program as a process, and reads what it leaves behind.

#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

struct Outcome {
  int status = 0;
  std::string out{};
  std::string err{};

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// The program's path, quoted for the shell.
extern const std::string tool;

// Runs a shell command in the working directory. Its output passes through files in the parent
// folder, so call this only from an InScratchFolder test. An `output` sends standard output there
// instead, and leaves Outcome::out empty.
[[nodiscard]] Outcome runCommand(const std::string& command, const std::string& output = "");
[[nodiscard]] Outcome runTool(const std::string& arguments, const std::string& output = "");

// Every file below a folder with its bytes, and every empty folder with a slash after its path.
using Tree = std::map<std::filesystem::path, std::string>;
[[nodiscard]] Tree readTree(const std::filesystem::path& folder);

// Expected text as this system writes it: on Windows with CR LF line ends and with backslashes in
// place of slashes, but for the one in "N/A".
[[nodiscard]] std::string native(const std::string& text);
