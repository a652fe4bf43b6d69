// The reader of Quillon model packages (.omodel files). This header is its whole interface.

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace orlund::qlnOmodel {

namespace schema {
struct Package;
}

// What an object's model is made for. A package may hold any other value of the byte as well.
enum class Target : std::int8_t {
  tvm = 0,
  varo1 = 1,
  varo2 = 2,
  varo3 = 3,
  varo4 = 4,
  onnx = 5,
  tensorflowPb = 6,
  kelt = 7,
  tvm2 = 8,
  tvm3 = 9,
  tvm4 = 10,
};

// The name of each Target above, and the set of those names. Both are complete when main() starts.
extern const std::map<Target, std::string> targetNames;
extern const std::set<std::string> supportedTargets;

// Keys and values are the package's bytes, in no particular encoding. Keys sort as unsigned bytes.
using MetadataMap = std::map<std::string, std::string>;

// Whether the `length` bytes at `bytes` are a package. Safe for any content and any length; it
// allocates nothing, and its time does not depend on the sizes of the buffers in the package.
// Numbers are read where they lie, so align the bytes to 4, as any allocation is.
[[nodiscard]] bool verifyPackageBuffer(const std::uint8_t* bytes, std::uint64_t length) noexcept;

// One verified package in memory: metadata and a list of objects. An object has a name, a target,
// metadata and buffers: buffer 0 is its model, and any further ones are its extra buffers.
//
// The constructors fail by throwing a std::string (not a std::exception) that holds one line for
// the user. Running out of memory throws std::bad_alloc. Nothing else fails: an absent field or an
// index out of range gets the answer that each query names.
//
// Pointers that the queries return lead into the package and last as long as the reader. Maps are
// the caller's own. Only getMetadata() changes the reader, and no call writes to the package.
class qlnOmodel {
 public:
  // Reads the whole file into memory that the reader owns, so what becomes of the file afterwards
  // does not matter. Throws if the file cannot be read whole or is not a package.
  explicit qlnOmodel(const char* path);

  // Reads the caller's bytes in place. They stay the caller's, and must be aligned to 4 and outlive
  // the reader unchanged. Throws if they are not a package.
  qlnOmodel(const std::uint8_t* bytes, std::uint64_t length);

  qlnOmodel(const qlnOmodel&) = delete;
  qlnOmodel(qlnOmodel&&) = delete;
  qlnOmodel& operator=(const qlnOmodel&) = delete;
  qlnOmodel& operator=(qlnOmodel&&) = delete;

  virtual ~qlnOmodel();

  // The package's own metadata, parsed once and then copied from a cache.
  [[nodiscard]] virtual MetadataMap getMetadata();

  [[nodiscard]] virtual std::int32_t getObjectsCount() const noexcept;

  // At least 1, since the model counts even when it is absent; 0 if there is no such object.
  [[nodiscard]] virtual std::int32_t getBuffersCount(std::uint32_t objectIndex) const noexcept;

  // The buffer's first byte; null if it is absent or there is no such object or buffer.
  [[nodiscard]] virtual const std::uint8_t* getBuffer(std::uint32_t objectIndex,
                                                      std::uint32_t bufferIndex) const noexcept;

  // The buffer's length in bytes; 0 wherever getBuffer() is null.
  [[nodiscard]] virtual std::int32_t getBufferSize(std::uint32_t objectIndex,
                                                   std::uint32_t bufferIndex) const noexcept;

  // Zero-terminated; empty if the object has no name, null if there is no such object. The name is
  // whatever the package's maker chose: check it before you use it in a path.
  [[nodiscard]] virtual const char* getObjectName(std::uint32_t objectIndex) const noexcept;

  // The stored value, named or not; 0 if it is absent or there is no such object.
  [[nodiscard]] virtual Target getTarget(std::uint32_t objectIndex) const noexcept;

  // Parsed on every call; empty if there is no such object.
  [[nodiscard]] virtual MetadataMap getObjectMetadata(std::uint32_t objectIndex) const;

  // Fills `destination` from the zero-terminated `text`, unless it is null or already has entries.
  // After the first '{', quoted runs alternate as key and value; nothing between them is examined,
  // there are no escapes, and a key's first value wins.
  static void parseMetadata(const char* text, MetadataMap* destination);

 private:
  std::unique_ptr<std::uint8_t[]> packageBuffer;  // Null when the bytes are the caller's.
  const schema::Package* packageRoot = nullptr;
  MetadataMap metadataCache;
};

}  // namespace orlund::qlnOmodel
