// A program of its own, because it replaces the global allocator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>

#include "package_builder.h"
#include "qlnOmodel.h"

namespace {

std::optional<int> allocationsLeft;

// Whether `work` gets by with `allowed` allocations.
template <typename Work>
bool succeedsWith(int allowed, Work work) {
  allocationsLeft = allowed;
  bool succeeded = true;
  try {
    work();
  } catch (const std::bad_alloc&) {
    succeeded = false;
  }
  allocationsLeft.reset();
  return succeeded;
}

}  // namespace

// Never inlined, or GCC takes the malloc and free inside for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (allocationsLeft && --*allocationsLeft < 0) throw std::bad_alloc();
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace orlund::qlnOmodel {
namespace {

TEST(Allocation, NoneIsNeededToVerifyAndWalkAPackage) {
  const auto bytes = buildPackage({.objects = {{"net", 5, R"({"k":"v"})", "model", {"extra"}}}});
  EXPECT_TRUE(succeedsWith(0, [&] {
    const qlnOmodel package(bytes.data(), bytes.size());
    EXPECT_EQ(package.getObjectsCount(), 1);
    EXPECT_EQ(package.getBuffersCount(0), 2);
    EXPECT_NE(package.getBuffer(0, 1), nullptr);
    EXPECT_EQ(package.getBufferSize(0, 1), 5);
    EXPECT_STREQ(package.getObjectName(0), "net");
    EXPECT_EQ(package.getTarget(0), Target::onnx);
  }));
}

TEST(Allocation, AFailureNeverLeavesPartOfTheMetadataCached) {
  const auto bytes = buildPackage({.metadata = R"({"a":"1","b":"2","c":"3"})"});
  for (int allowed = 0; allowed < 6; ++allowed) {  // Three entries are parsed, then copied.
    qlnOmodel package(bytes.data(), bytes.size());
    EXPECT_FALSE(succeedsWith(allowed, [&] { return package.getMetadata(); })) << allowed;
    EXPECT_EQ(package.getMetadata(), (MetadataMap{{"a", "1"}, {"b", "2"}, {"c", "3"}})) << allowed;
  }
}

}  // namespace
}  // namespace orlund::qlnOmodel
