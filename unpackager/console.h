#pragma once

#include <iostream>
#include <string>
#include <string_view>

namespace orlund::unpackager {

// Standard output and standard error for one run. Every failure is told through here, so the exit
// status cannot disagree with what the user was shown.
class Console {
 public:
  // Prints and flushes one line of the report. If that fails, says so once and prints no more.
  template <typename... Parts>
  void printLine(const Parts&... parts) {
    if (!std::cout) return;
    (std::cout << ... << parts) << std::endl;
    if (!std::cout) printFailure("Failed to write to standard output");
  }

  // For a failure that the run outlives.
  void printFailure(const std::string& text) {
    failed = true;
    std::cerr << "### " + text + '\n';
  }

  // For the failure that ends the run: its text exactly, without a line end. Needs no memory.
  void printFatalFailure(std::string_view text) {
    failed = true;
    std::cerr << text;
  }

  [[nodiscard]] bool sawFailure() const { return failed; }

 private:
  bool failed = false;
};

}  // namespace orlund::unpackager
