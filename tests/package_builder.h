// Makes packages for the tests and the benchmark; the product has no writer.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Text or bytes. What is not given, an empty list included, is absent from the package.
using Field = std::optional<std::string>;

struct TestObject {
  Field name{};
  std::int8_t target = 0;
  Field metadata{};
  Field model{};
  std::vector<Field> extraBuffers{};
};

struct TestPackage {
  Field metadata{};
  std::vector<TestObject> objects{};
};

[[nodiscard]] std::vector<std::uint8_t> buildPackage(const TestPackage& package);
