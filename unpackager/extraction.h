#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "console.h"
#include "qlnOmodel.h"

namespace orlund::unpackager {

// The folder that one run unpacks a package into:
//
//   <package's file name>.extracted/metadata.txt
//                                   <target name>/<object's name>
//                                                 binary<buffer index>.bin
//                                                 metadata.txt
//
// A file that cannot be written and a buffer that is lost are failures on the console, and the run
// goes on. A folder that cannot be created or a name that cannot be converted throws.
class Extraction {
 public:
  // Creates the folder in the working directory, or takes it as it is if it exists.
  Extraction(const std::string& packagePath, Console& failures);

  void writePackageMetadata(const qlnOmodel::MetadataMap& metadata);

  // Must come before the files of an object with this target name.
  void createTargetFolder(std::string_view target) const;

  // `name` comes from the package and is not trusted.
  void writeModel(std::string_view target, std::uint32_t objectIndex, std::string_view name,
                  std::span<const std::uint8_t> bytes);
  void writeExtraBuffer(std::string_view target, std::uint32_t bufferIndex,
                        std::span<const std::uint8_t> bytes);
  void writeObjectMetadata(std::string_view target, const qlnOmodel::MetadataMap& metadata);

 private:
  enum class Content { buffer, text };

  void writeBuffer(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  void writeMetadata(const std::filesystem::path& parent, const qlnOmodel::MetadataMap& metadata);
  void writeFile(const std::filesystem::path& path, Content content,
                 const std::function<void(std::ostream&)>& fill);

  std::filesystem::path folder;
  Console& console;
  std::unordered_set<std::string> bufferFiles;  // The fileIdentity() of each buffer now on disk.
};

}  // namespace orlund::unpackager
