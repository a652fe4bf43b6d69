// Writes a package of COUNT differently named models of SIZE bytes each, for scripts/bench.

#include <fstream>
#include <iostream>

#include "package_builder.h"

// Exits with 2 for a wrong number of arguments and with 1 if the file cannot be written. The whole
// package is built in memory first.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Usage: make-benchmark-package FILE COUNT SIZE\n";
    return 2;
  }
  TestPackage package{.metadata = R"({"purpose":"benchmark"})"};
  // Targets repeat after 7, so model9 has target 1, as model1 does.
  for (int index = 0; index < std::stoi(argv[2]); ++index) {
    package.objects.push_back({.name = "model" + std::to_string(index),
                               .target = static_cast<std::int8_t>(index % 8),
                               .metadata = R"({"precision":"int8"})",
                               .model = std::string(std::stoul(argv[3]), 'm')});
  }
  const auto bytes = buildPackage(package);
  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Flushing first lets a write that was still buffered fail in time to count.
  return file.flush() ? 0 : 1;
}
