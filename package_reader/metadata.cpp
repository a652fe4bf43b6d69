#include <cstring>
#include <optional>
#include <string_view>

#include "qlnOmodel.h"

namespace orlund::qlnOmodel {
namespace {

// Returns what stands between the next two double quotes and moves `cursor` past them.
std::optional<std::string_view> takeQuoted(const char*& cursor) {
  const char* const opening = std::strchr(cursor, '"');
  if (!opening) return std::nullopt;
  const char* const closing = std::strchr(opening + 1, '"');
  if (!closing) return std::nullopt;
  cursor = closing + 1;
  return std::string_view(opening + 1, closing);
}

}  // namespace

// The text looks like JSON but is not. Stored packages may rely on the blind pairing of quotes.
void qlnOmodel::parseMetadata(const char* text, MetadataMap* destination) {
  if (!destination || !destination->empty()) return;
  const char* cursor = std::strchr(text, '{');
  if (!cursor) return;
  while (const auto key = takeQuoted(cursor)) {
    const auto value = takeQuoted(cursor);
    if (!value) return;
    destination->emplace(*key, *value);
  }
}

}  // namespace orlund::qlnOmodel
