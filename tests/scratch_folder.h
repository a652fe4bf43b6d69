/*
 * Gives a test a working directory of its own and helpers that write files and packages into it.
 * SetUp() enters the folder; TearDown() returns to the previous one and deletes everything.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "package_builder.h"

// Runs a test with a new, empty folder as the working directory.
class InScratchFolder : public testing::Test {
 protected:
  void SetUp() override {
    // create_directory() returns false for a folder that exists, so a number already taken is
    // drawn again.
    do {
      scratch = std::filesystem::temp_directory_path() /
                ("omodel-test-" + std::to_string(std::random_device()()));
    } while (!std::filesystem::create_directory(scratch));
    // Working one level down means that files written to the parent are deleted too.
    std::filesystem::create_directory(scratch / "work");
    std::filesystem::current_path(scratch / "work");
  }

  void TearDown() override {
    // Leave first: Windows does not delete a current directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);
  }

 private:
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path scratch;  // The working directory's parent, which is ours as well.
};

// Missing parent folders are created. A failed assertion returns from this function only, so the
// calling test carries on, marked as failed.
inline void writeFile(const std::filesystem::path& path, const std::string& content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(std::ofstream(path, std::ios::binary) << content << std::flush) << path;
}

inline void writePackage(const std::filesystem::path& path, const TestPackage& package) {
  const auto bytes = buildPackage(package);
  writeFile(path, {bytes.begin(), bytes.end()});
}
