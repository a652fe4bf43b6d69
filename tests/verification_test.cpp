// The bytes here are written by hand, so these tests also pin the schema's field order.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qlnOmodel.h"

namespace orlund::qlnOmodel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test's bytes are an allocation of their exact length, so AddressSanitizer sees any overrun.
bool accepts(const Bytes& bytes) { return verifyPackageBuffer(Bytes(bytes).data(), bytes.size()); }

void put(Bytes& bytes, std::size_t position, std::uint32_t value) {
  std::memcpy(&bytes.at(position), &value, sizeof value);
}

// clang-format off
const Bytes everyField = {
    /*   0 root offset    */ 16, 0, 0, 0,
    /*   4 Package vtable */ 10, 0, 16, 0,  4, 0, 8, 0, 12, 0,  0, 0,
    /*  16 Package        */ 12, 0, 0, 0,  12, 0, 0, 0,  28, 0, 0, 0,  16, 0, 0, 0,
    /*  32 metadata       */ 7, 0, 0, 0,  '{', '"', 'k', '"', '"', 'v', '"', 0,
    /*  44 auxText        */ 1, 0, 0, 0,  'x', 0, 0, 0,
    /*  52 objects        */ 1, 0, 0, 0,  20, 0, 0, 0,
    /*  60 Object vtable  */ 14, 0, 24, 0,  4, 0, 8, 0, 12, 0, 16, 0, 20, 0,  0, 0,
    /*  76 Object         */ 16, 0, 0, 0,  20, 0, 0, 0,  5, 0, 0, 0,  20, 0, 0, 0,
    /*  92                */ 28, 0, 0, 0,  32, 0, 0, 0,
    /* 100 name           */ 3, 0, 0, 0,  'n', 'e', 't', 0,
    /* 108 metadata       */ 7, 0, 0, 0,  '{', '"', 'a', '"', '"', 'b', '"', 0,
    /* 120 model          */ 3, 0, 0, 0,  1, 2, 3, 0,
    /* 128 extraBuffers   */ 1, 0, 0, 0,  12, 0, 0, 0,
    /* 136 its vtable     */ 6, 0, 8, 0,  4, 0,  0, 0,
    /* 144 ExtraBuffer    */ 8, 0, 0, 0,  4, 0, 0, 0,
    /* 152 data           */ 4, 0, 0, 0,  6, 7, 8, 9,
};
// clang-format on

TEST(Verification, FindsEveryFieldWhereTheFormatPutsIt) {
  qlnOmodel package(everyField.data(), everyField.size());
  EXPECT_EQ(package.getMetadata(), (MetadataMap{{"k", "v"}}));
  EXPECT_STREQ(package.getObjectName(0), "net");
  EXPECT_EQ(package.getTarget(0), Target::onnx);
  EXPECT_EQ(package.getObjectMetadata(0), (MetadataMap{{"a", "b"}}));
  EXPECT_EQ(package.getBuffer(0, 0), &everyField[124]);
  EXPECT_EQ(package.getBuffer(0, 1), &everyField[156]);
}

TEST(Verification, JudgesTheSmallestBuffers) {
  const struct {
    const char* what;
    Bytes bytes;
    bool accepted;
  } cases[] = {
      {"8 bytes: a table that starts with its empty vtable", {4, 0, 0, 0, 0, 0, 0, 0}, true},
      {"8 bytes: the root offset serves as the vtable", {4, 0, 0, 0, 4, 0, 0, 0}, true},
      {"vtable before its table", {8, 0, 0, 0, 4, 0, 4, 0, 4, 0, 0, 0}, true},
      {"vtable after its table", {4, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF, 4, 0, 4, 0}, true},
      {"bytes that nothing reaches", {4, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF}, true},
      {"root offset 0", {0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"root offset negative", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, false},
      {"root offset at the end", {8, 0, 0, 0, 0, 0, 0, 0}, false},
      {"root table misaligned", {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"vtable misaligned", {8, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}, false},
  };
  for (const auto& [what, bytes, accepted] : cases) {
    EXPECT_EQ(accepts(bytes), accepted) << what;
  }
}

TEST(Verification, JudgesOneChangedWord) {
  const struct {
    const char* what;
    std::size_t position;
    std::uint32_t value;
    bool accepted;
  } cases[] = {
      {"zero bytes inside a string", 104, 0, true},
      {"a target without a name", 84, 0xFF, true},
      {"an empty byte vector", 152, 0, true},
      {"a vtable with a field that the schema lacks", 136, 10, true},
      {"a vtable of odd size", 4, 9, false},
      {"a vtable before the buffer", 16, 20, false},
      {"a vtable longer than the buffer", 136, 26, false},
      {"an offset of 0", 20, 0, false},
      {"a negative offset", 148, 0xFFFFFFE4, false},
      {"a misaligned byte vector", 92, 35, false},
      {"package metadata without a terminator", 32, 6, false},
      {"auxText without a terminator", 44, 0, false},
      {"a name without a terminator", 100, 2, false},
      {"a string whose terminator would follow the buffer", 108, 48, false},
      {"a target outside the buffer", 64, 0x00540004, false},
      {"a model one byte too long", 120, 37, false},
      {"an extra buffer one byte too long", 152, 5, false},
      {"an object outside the buffer", 56, 0xFFFFFFF0, false},
      {"a count that wraps in 32 bits", 128, 0x40000001, false},
  };
  for (const auto& [what, position, value, accepted] : cases) {
    Bytes bytes = everyField;
    put(bytes, position, value);
    EXPECT_EQ(accepts(bytes), accepted) << what;
  }
}

TEST(Verification, RefusesEveryTruncation) {
  for (Bytes bytes = everyField; !bytes.empty();) {
    bytes.pop_back();
    EXPECT_FALSE(accepts(bytes)) << bytes.size() << " bytes";
  }
}

TEST(Verification, AllowsAMillionTableVisits) {
  const auto packageSharingOneObject = [](std::uint32_t count) {
    Bytes bytes = {12, 0, 0, 0, 8, 0, 8, 0, 0, 0, 4, 0, 8, 0, 0, 0, 4, 0, 0, 0};
    const std::uint32_t object = 24 + 4 * count;  // Four zero bytes: a table without fields.
    bytes.resize(object + 4);
    put(bytes, 20, count);
    for (std::uint32_t entry = 24; entry < object; entry += 4) {
      put(bytes, entry, object - entry);
    }
    return bytes;
  };
  EXPECT_TRUE(accepts(packageSharingOneObject(999'999)));
  EXPECT_FALSE(accepts(packageSharingOneObject(1'000'000)));
}

}  // namespace
}  // namespace orlund::qlnOmodel
