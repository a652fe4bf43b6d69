#include "qlnOmodel.h"

// FlatBuffers' verifier asserts that a buffer is under 2 GiB. Its checks hold at any length and a
// package has no maximum, so this file alone turns the library's assertions off. The inline code
// then differs from every other copy in the program, and takes names of its own so that the linker
// cannot put an asserting copy in its place.
#define FLATBUFFERS_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#define flatbuffers flatbuffersWithoutAssertions
#define schema schemaWithoutAssertions
#include "package_generated.h"

namespace orlund::qlnOmodel {

bool verifyPackageBuffer(const std::uint8_t* bytes, std::uint64_t length) noexcept {
  static_assert(sizeof(std::size_t) == sizeof length, "The verifier needs 64-bit positions.");
  constexpr flatbuffers::uoffset_t maxDepth = 64;
  constexpr flatbuffers::uoffset_t maxTables = 1'000'000;
  constexpr bool checkAlignment = true;
  flatbuffers::Verifier verifier(bytes, length, maxDepth, maxTables, checkAlignment);

  // The generated whole-buffer check refuses anything under 12 bytes, but a package can have 8.
  // VerifyOffset() gives 0 unless the root offset is positive and leads into the buffer.
  return length > sizeof(flatbuffers::uoffset_t) && verifier.VerifyOffset(0) != 0 &&
         verifier.VerifyTable(schema::GetPackage(bytes));
}

}  // namespace orlund::qlnOmodel
