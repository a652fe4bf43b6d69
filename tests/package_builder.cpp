/*
 * Turns a plain description of a package into FlatBuffers bytes. It works from the inside out,
 * because strings, vectors and child tables must be finished before the table that refers to them
 * is begun. Each helper returns the offset of what it added, and an offset of 0 leaves the field
 * out.
 */
#include "package_builder.h"

#include <stdexcept>

#include "package_generated.h"

namespace {

namespace schema = orlund::qlnOmodel::schema;
using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// A given but empty text is still stored; only a missing one is left out.
Offset<flatbuffers::String> addText(FlatBufferBuilder& builder, const Field& text) {
  return text ? builder.CreateString(*text) : 0;
}

Offset<flatbuffers::Vector<std::uint8_t>> addBytes(FlatBufferBuilder& builder, const Field& bytes) {
  if (!bytes) return 0;
  return builder.CreateVector(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
}

Offset<schema::Object> addObject(FlatBufferBuilder& builder, const TestObject& object) {
  std::vector<Offset<schema::ExtraBuffer>> extraBuffers;
  // A missing entry still gets a table, just without data, so the entries after it keep their
  // index.
  for (const Field& data : object.extraBuffers) {
    extraBuffers.push_back(schema::CreateExtraBuffer(builder, addBytes(builder, data)));
  }
  return schema::CreateObject(builder, addText(builder, object.name), object.target,
                              addText(builder, object.metadata), addBytes(builder, object.model),
                              extraBuffers.empty() ? 0 : builder.CreateVector(extraBuffers));
}

}  // namespace

std::vector<std::uint8_t> buildPackage(const TestPackage& package) {
  FlatBufferBuilder builder;
  std::vector<Offset<schema::Object>> objects;
  for (const TestObject& object : package.objects) {
    objects.push_back(addObject(builder, object));
  }
  builder.Finish(schema::CreatePackage(builder, addText(builder, package.metadata),
                                       objects.empty() ? 0 : builder.CreateVector(objects)));

  // This also links FlatBuffers' asserting verifier beside the reader's, as a program that uses
  // FlatBuffers itself would. The test of a 2 GiB package shows that the two stay apart.
  flatbuffers::Verifier verifier(builder.GetBufferPointer(), builder.GetSize());
  // The default verifier limits the number of tables, so a very large description ends here and
  // not in a puzzling refusal by the reader.
  if (!schema::VerifyPackageBuffer(verifier)) throw std::length_error("too many tables");
  // The bytes are copied out because the builder frees its own when it goes out of scope.
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}
