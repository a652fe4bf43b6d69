/*
 * Answers queries about a package by walking its FlatBuffers tables in place: from the root to an
 * object, and from there to a name, a target or a buffer. Both constructors verify the bytes
 * before they set packageRoot, and the queries depend on that order, since they follow the stored
 * offsets without checking them again. Lookups by index go through tableAt(), which turns a
 * missing list and an index out of range into the same null, and each query then maps null to its
 * own default.
 */
#include "qlnOmodel.h"

#include <utility>

#include "file.h"
#include "package_generated.h"

namespace orlund::qlnOmodel {
namespace {

using ByteVector = flatbuffers::Vector<std::uint8_t>;

// Verification keeps every length below 2^31. An absent vector counts as an empty one.
template <typename Element>
std::int32_t lengthOf(const flatbuffers::Vector<Element>* vector) {
  return vector ? static_cast<std::int32_t>(vector->size()) : 0;
}

// Null if the vector is absent or too short.
template <typename Table>
const Table* tableAt(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables,
                     std::uint32_t index) {
  return tables && index < tables->size() ? tables->Get(index) : nullptr;
}

const schema::Object* findObject(const schema::Package* package, std::uint32_t objectIndex) {
  return tableAt(package->objects(), objectIndex);
}

// Buffer 0 is the model, so buffer 3 is entry 2 of the extra buffers. Index 0 has to be dealt with
// first, or the subtraction would wrap around. Null means no such object, no such buffer or a
// buffer without data.
const ByteVector* findBuffer(const schema::Package* package, std::uint32_t objectIndex,
                             std::uint32_t bufferIndex) {
  const auto* object = findObject(package, objectIndex);
  if (!object) return nullptr;
  if (bufferIndex == 0) return object->model();
  const auto* extraBuffer = tableAt(object->extraBuffers(), bufferIndex - 1);
  return extraBuffer ? extraBuffer->data() : nullptr;
}

// Parsing stops at the first zero byte, even if the stored string is longer.
MetadataMap entriesOf(const flatbuffers::String* text) {
  MetadataMap entries;
  if (text) qlnOmodel::parseMetadata(text->c_str(), &entries);
  return entries;
}

}  // namespace

qlnOmodel::qlnOmodel(const char* path) {
  auto content = readWholeFile(path);
  if (!content) throw "### Failed to open omodel file \"" + std::string(path) + '"';
  if (!verifyPackageBuffer(content->bytes.get(), content->length)) {
    throw "### Invalid omodel file \"" + std::string(path) + "\" detected!";
  }
  // Moving the pointer leaves the bytes where they were verified, but empties `content`, so the
  // root is taken from the member.
  packageBuffer = std::move(content->bytes);
  packageRoot = schema::GetPackage(packageBuffer.get());
}

qlnOmodel::qlnOmodel(const std::uint8_t* bytes, std::uint64_t length) {
  // Callers may match on this text, so it keeps its lone quote.
  if (!verifyPackageBuffer(bytes, length)) throw std::string("### Invalid omodel buffer \"");
  packageRoot = schema::GetPackage(bytes);
}

qlnOmodel::~qlnOmodel() = default;

// An empty cache also stands for a package without entries, which is parsed again on each call
// with the same empty result.
MetadataMap qlnOmodel::getMetadata() {
  // Assigned whole, so that running out of memory cannot leave half the entries cached as all.
  if (metadataCache.empty()) metadataCache = entriesOf(packageRoot->metadata());
  return metadataCache;
}

std::int32_t qlnOmodel::getObjectsCount() const noexcept {
  return lengthOf(packageRoot->objects());
}

std::int32_t qlnOmodel::getBuffersCount(std::uint32_t objectIndex) const noexcept {
  const auto* object = findObject(packageRoot, objectIndex);
  return object ? 1 + lengthOf(object->extraBuffers()) : 0;
}

const std::uint8_t* qlnOmodel::getBuffer(std::uint32_t objectIndex,
                                         std::uint32_t bufferIndex) const noexcept {
  const auto* buffer = findBuffer(packageRoot, objectIndex, bufferIndex);
  return buffer ? buffer->data() : nullptr;
}

std::int32_t qlnOmodel::getBufferSize(std::uint32_t objectIndex,
                                      std::uint32_t bufferIndex) const noexcept {
  return lengthOf(findBuffer(packageRoot, objectIndex, bufferIndex));
}

const char* qlnOmodel::getObjectName(std::uint32_t objectIndex) const noexcept {
  const auto* object = findObject(packageRoot, objectIndex);
  if (!object) return nullptr;
  return object->name() ? object->name()->c_str() : "";
}

Target qlnOmodel::getTarget(std::uint32_t objectIndex) const noexcept {
  const auto* object = findObject(packageRoot, objectIndex);
  // The enum has a fixed underlying type, so a byte without an enumerator, such as -56, passes
  // through unchanged.
  return object ? Target{object->target()} : Target{};
}

MetadataMap qlnOmodel::getObjectMetadata(std::uint32_t objectIndex) const {
  const auto* object = findObject(packageRoot, objectIndex);
  return object ? entriesOf(object->metadata()) : MetadataMap{};
}

}  // namespace orlund::qlnOmodel
