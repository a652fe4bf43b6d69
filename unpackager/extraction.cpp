#include "extraction.h"

#include <fstream>

#include "platform.h"

namespace orlund::unpackager {
namespace {

namespace fs = std::filesystem;

// Whether `name`, joined to a folder, is an ordinary file of that name directly inside it. Both
// separators and drive prefixes are refused on every system. The converted name is judged, because
// in some code pages the second byte of a character can look like a backslash.
bool isPlainFileName(const fs::path& name) {
  const auto& text = name.native();
  if (text.empty() || name == "." || name == "..") return false;
  if (text.find('/') != text.npos || text.find('\\') != text.npos) return false;
  const bool startsWithLetter =
      (text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z');
  if (startsWithLetter && text.find(':') == 1) return false;
  return !isSpecialName(name);
}

std::string inQuotes(const fs::path& path) { return '"' + textFromPath(path) + '"'; }

}  // namespace

Extraction::Extraction(const std::string& packagePath, Console& failures)
    : folder(pathFromText(packagePath + ".extracted").filename()), console(failures) {
  createFolder(folder);
}

void Extraction::writePackageMetadata(const qlnOmodel::MetadataMap& metadata) {
  writeMetadata(folder, metadata);
}

void Extraction::createTargetFolder(std::string_view target) const {
  createFolder(folder / target);
}

void Extraction::writeModel(std::string_view target, std::uint32_t objectIndex,
                            std::string_view name, std::span<const std::uint8_t> bytes) {
  const fs::path fileName = pathFromText(name);
  if (isPlainFileName(fileName)) {
    writeBuffer(folder / target / fileName, bytes);
  } else {
    console.printFailure("Skipped model of object " + std::to_string(objectIndex) +
                         ": its name is not a plain file name");
  }
}

void Extraction::writeExtraBuffer(std::string_view target, std::uint32_t bufferIndex,
                                  std::span<const std::uint8_t> bytes) {
  writeBuffer(folder / target / ("binary" + std::to_string(bufferIndex) + ".bin"), bytes);
}

void Extraction::writeObjectMetadata(std::string_view target,
                                     const qlnOmodel::MetadataMap& metadata) {
  writeMetadata(folder / target, metadata);
}

void Extraction::writeBuffer(const fs::path& path, std::span<const std::uint8_t> bytes) {
  writeFile(path, Content::buffer, [&](std::ostream& file) {
    if (!bytes.empty()) file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  });
}

void Extraction::writeMetadata(const fs::path& parent, const qlnOmodel::MetadataMap& metadata) {
  writeFile(parent / "metadata.txt", Content::text, [&](std::ostream& file) {
    for (const auto& [key, value] : metadata) {
      file << key << " : " << value << std::endl;
    }
  });
}

// Every output file is opened, written, closed and accounted for here.
void Extraction::writeFile(const fs::path& path, Content content,
                           const std::function<void(std::ostream&)>& fill) {
  std::ofstream file(path, content == Content::buffer ? std::ios::binary : std::ios::out);
  const auto identity = file.is_open() ? fileIdentity(path) : std::nullopt;
  fill(file);
  file.close();

  // Opening empties the file, so an earlier buffer is lost even if this write then fails.
  if (identity && bufferFiles.erase(*identity) > 0) {
    console.printFailure("Overwrote extracted file " + inQuotes(path));
  }
  if (!file || !identity) {
    console.printFailure("Failed to write file " + inQuotes(path));
  } else if (content == Content::buffer) {
    bufferFiles.insert(*identity);
  }
}

}  // namespace orlund::unpackager
