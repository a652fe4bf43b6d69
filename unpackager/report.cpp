#include "report.h"

#include <span>
#include <string_view>

namespace orlund::unpackager {
namespace {

using Package = qlnOmodel::qlnOmodel;

std::string_view targetNameOf(qlnOmodel::Target target) {
  const auto entry = qlnOmodel::targetNames.find(target);
  if (entry == qlnOmodel::targetNames.end()) return "Unsupported";
  return entry->second;
}

std::span<const std::uint8_t> bufferOf(const Package& package, std::uint32_t objectIndex,
                                       std::uint32_t bufferIndex) {
  return {package.getBuffer(objectIndex, bufferIndex),
          static_cast<std::size_t>(package.getBufferSize(objectIndex, bufferIndex))};
}

void printEntries(const qlnOmodel::MetadataMap& metadata, std::string_view indent,
                  Console& console) {
  for (const auto& [key, value] : metadata) {
    console.printLine(indent, key, " : ", value);
  }
}

void reportSummary(Package& package, Console& console, Extraction* extraction) {
  console.printLine("General metadata:");
  const auto metadata = package.getMetadata();
  printEntries(metadata, "  ", console);
  if (extraction) extraction->writePackageMetadata(metadata);
  console.printLine();
  console.printLine("Objects count: ", package.getObjectsCount());
  console.printLine();
}

void reportObject(const Package& package, std::uint32_t objectIndex, Console& console,
                  Extraction* extraction) {
  const std::string_view name = package.getObjectName(objectIndex);
  const std::string_view target = targetNameOf(package.getTarget(objectIndex));
  console.printLine("Object ", name);
  console.printLine("  Target: ", target);
  if (extraction) extraction->createTargetFolder(target);

  const auto model = bufferOf(package, objectIndex, 0);
  console.printLine("  Model size: ", model.size());
  if (extraction) extraction->writeModel(target, objectIndex, name, model);

  const auto buffersCount = static_cast<std::uint32_t>(package.getBuffersCount(objectIndex));
  for (std::uint32_t bufferIndex = 1; bufferIndex < buffersCount; ++bufferIndex) {
    const auto buffer = bufferOf(package, objectIndex, bufferIndex);
    console.printLine("  Extra buffer ", bufferIndex, " size: ", buffer.size());
    if (extraction) extraction->writeExtraBuffer(target, bufferIndex, buffer);
  }

  const auto metadata = package.getObjectMetadata(objectIndex);
  console.printLine("  Metadata:", metadata.empty() ? " N/A" : "");
  printEntries(metadata, "    ", console);
  if (extraction) extraction->writeObjectMetadata(target, metadata);
  console.printLine();
}

}  // namespace

void report(Package& package, std::int32_t requestedIndex, Console& console,
            Extraction* extraction) {
  if (requestedIndex < 0) {
    reportSummary(package, console, extraction);
    const auto objectsCount = static_cast<std::uint32_t>(package.getObjectsCount());
    for (std::uint32_t objectIndex = 0; objectIndex < objectsCount; ++objectIndex) {
      reportObject(package, objectIndex, console, extraction);
    }
  } else if (requestedIndex < package.getObjectsCount()) {
    reportObject(package, static_cast<std::uint32_t>(requestedIndex), console, extraction);
  }
}

}  // namespace orlund::unpackager
