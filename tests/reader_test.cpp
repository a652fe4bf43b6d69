/*
 * Tests the reader from opening to the last query. The Opening tests work with real files in a
 * scratch folder and cover what is read, what is refused and with which words. The Queries tests
 * build packages in memory and compare stored, absent and out-of-range answers. The last test ties
 * the target names to their stored values.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "qlnOmodel.h"
#include "scratch_folder.h"

#ifdef __linux__
#include <unistd.h>
#endif

namespace orlund::qlnOmodel {
namespace {

using namespace std::string_literals;

// A member-wise copy would share a root pointer into bytes that only one reader owns.
static_assert(!std::is_copy_constructible_v<qlnOmodel> && !std::is_move_assignable_v<qlnOmodel>);
// The queries are virtual, so a derived reader may be deleted through a pointer to this class.
static_assert(std::has_virtual_destructor_v<qlnOmodel>);

// Catches only std::string, the type that the constructors promise; any other exception escapes
// and fails the test.
template <typename... Arguments>
std::string failureOf(Arguments... arguments) {
  try {
    const qlnOmodel package(arguments...);
  } catch (const std::string& text) {
    return text;
  }
  return "no failure";
}

// Keeps an absent buffer (nothing) apart from an empty one (an empty string), and checks on the
// way that a null buffer has size 0.
Field bufferOf(const qlnOmodel& package, std::uint32_t objectIndex, std::uint32_t bufferIndex) {
  const std::uint8_t* bytes = package.getBuffer(objectIndex, bufferIndex);
  const std::int32_t size = package.getBufferSize(objectIndex, bufferIndex);
  if (bytes) return std::string(bytes, bytes + size);
  EXPECT_EQ(size, 0);
  return std::nullopt;
}

using Opening = InScratchFolder;

TEST_F(Opening, KeepsTheBytesWhateverBecomesOfTheFile) {
  // Line ends, 0x1A and zero bytes are what a file opened in text mode or handled as a C string
  // could alter or cut short.
  const std::string model = "\r\n\x1A\0\xFF"s + std::string(100'000, 'm');
  writePackage("net.omodel", {.objects = {{.model = model}}});
  const qlnOmodel package("net.omodel");
  writeFile("net.omodel", "rewritten");
  EXPECT_TRUE(std::filesystem::remove("net.omodel"));
  EXPECT_EQ(bufferOf(package, 0, 0), model);
}

TEST_F(Opening, SaysWhatIsWrong) {
  writeFile("empty", "");
  // This also creates the folder that is opened below.
  writeFile("folder/text", "This is no package.");
  EXPECT_EQ(failureOf("./missing"), "### Failed to open omodel file \"./missing\"");
  EXPECT_EQ(failureOf("folder"), "### Failed to open omodel file \"folder\"");
  EXPECT_EQ(failureOf("empty"), "### Invalid omodel file \"empty\" detected!");
  EXPECT_EQ(failureOf("folder/text"), "### Invalid omodel file \"folder/text\" detected!");

  // A root offset of 0 leads nowhere, so verification refuses these bytes although there are
  // enough of them.
  const std::vector<std::uint8_t> zeros(8);
  EXPECT_EQ(failureOf(zeros.data(), zeros.size()), "### Invalid omodel buffer \"");
}

TEST_F(Opening, TakesAPackageOfMoreThan2GiB) {
  {
    // The root table's metadata lies at 2^31, beyond a hole in the file.
    std::ofstream file("large.omodel", std::ios::binary);
    // The root offset 0x0C leads to the table at 12, whose vtable lies 8 bytes before it, at 4.
    // That puts the only field at 12 + 4 = 16, and its offset 0x7FFFFFF0 leads to 16 + 0x7FFFFFF0
    // = 2^31.
    file << "\x0C\0\0\0\x06\0\x08\0\x04\0\0\0\x08\0\0\0\xF0\xFF\xFF\x7F"s;
    file.seekp(std::streamoff{1} << 31) << "\x07\0\0\0{\"k\"\"v\"\0"s;
  }
  // The stream is closed by now, so its bytes are in place before the file grows to 1 MiB past
  // 2^31. One read covers at most 2^31 - 1 bytes, so the reader needs a second one of 1,048,577
  // bytes.
  std::filesystem::resize_file("large.omodel", 0x8010'0000);
  EXPECT_EQ(qlnOmodel("large.omodel").getMetadata(), (MetadataMap{{"k", "v"}}));
}

#ifdef __linux__
TEST_F(Opening, RefusesAPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The pipe holds a valid package, so the refusal can only come from the missing length. It is
  // small enough for the write not to block.
  const auto bytes = buildPackage({});
  ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), std::ssize(bytes));
  const std::string path = "/dev/fd/" + std::to_string(ends[0]);
  EXPECT_EQ(failureOf(path.c_str()), "### Failed to open omodel file \"" + path + '"');
  close(ends[0]);
  close(ends[1]);
}

TEST_F(Opening, RefusesAFileThatDeliversLessThanItsLength) {
  const std::string path = "/sys/devices/system/cpu/online";  // Claims a page, holds a few bytes.
  if (!std::ifstream(path)) GTEST_SKIP() << "sysfs is not mounted";
  EXPECT_EQ(failureOf(path.c_str()), "### Failed to open omodel file \"" + path + '"');
}
#endif

TEST(Queries, AnswerWhatIsStoredAndADefaultForWhatIsNot) {
  // The name goes on after a zero byte, but a zero-terminated answer ends at "net".
  const auto bytes = buildPackage({.objects = {{.name = "net\0hidden"s,
                                                .target = -56,
                                                .model = "model",
                                                .extraBuffers = {"one", std::nullopt, "", "four"}},
                                               {}}});
  const qlnOmodel package(bytes.data(), bytes.size());
  EXPECT_EQ(package.getObjectsCount(), 2);

  EXPECT_STREQ(package.getObjectName(0), "net");
  EXPECT_EQ(package.getTarget(0), Target{-56});
  EXPECT_EQ(package.getBuffersCount(0), 5);
  // Index 2 is an entry without data, index 3 one with empty data, and index 5 lies just past the
  // end.
  const Field buffers[] = {"model", "one", std::nullopt, "", "four", std::nullopt};
  for (std::uint32_t index = 0; index < std::size(buffers); ++index) {
    EXPECT_EQ(bufferOf(package, 0, index), buffers[index]) << "buffer " << index;
  }
  // Less 1 for the model, this is still far beyond the list.
  EXPECT_EQ(bufferOf(package, 0, UINT32_MAX), std::nullopt);

  EXPECT_STREQ(package.getObjectName(1), "");
  EXPECT_EQ(package.getTarget(1), Target::tvm);
  EXPECT_EQ(package.getBuffersCount(1), 1);
  EXPECT_EQ(bufferOf(package, 1, 0), std::nullopt);
  EXPECT_EQ(bufferOf(package, 1, 1), std::nullopt);
  EXPECT_EQ(package.getObjectMetadata(1), MetadataMap{});
}

TEST(Queries, AnswerNothingForAnObjectThatIsNotThere) {
  const TestObject object{"net", 5, R"({"k":"v"})", "model", {"extra"}};
  // With no objects the package has no list at all; with one, index 1 is the first beyond its end.
  for (const std::uint32_t count : {0U, 1U}) {
    const auto bytes = buildPackage({.objects = std::vector(count, object)});
    qlnOmodel package(bytes.data(), bytes.size());
    EXPECT_EQ(package.getObjectsCount(), static_cast<std::int32_t>(count));
    EXPECT_EQ(package.getMetadata(), MetadataMap{});
    for (const std::uint32_t index : {count, UINT32_MAX}) {
      SCOPED_TRACE(testing::Message() << "object " << index << " of " << count);
      EXPECT_EQ(package.getObjectName(index), nullptr);
      EXPECT_EQ(package.getTarget(index), Target{0});
      EXPECT_EQ(package.getBuffersCount(index), 0);
      EXPECT_EQ(bufferOf(package, index, 0), std::nullopt);
      EXPECT_EQ(bufferOf(package, index, 1), std::nullopt);
      EXPECT_EQ(package.getObjectMetadata(index), MetadataMap{});
    }
  }
}

TEST(Targets, HaveTheirNamesByStoredValue) {
  std::string listed;
  // The map iterates by stored value, so the joined text checks both the numbers and the names.
  for (const auto& [target, name] : targetNames) {
    listed += std::to_string(static_cast<int>(target)) + '=' + name + ' ';
    EXPECT_TRUE(supportedTargets.contains(name)) << name;
  }
  EXPECT_EQ(listed,
            "0=TVM 1=VARO1 2=VARO2 3=VARO3 4=VARO4 5=ONNX 6=TENSORFLOW_PB 7=KELT "
            "8=TVM2 9=TVM3 10=TVM4 ");
  // Every name was found in the set above, so equal sizes mean that it holds no others.
  EXPECT_EQ(supportedTargets.size(), targetNames.size());
}

}  // namespace
}  // namespace orlund::qlnOmodel
