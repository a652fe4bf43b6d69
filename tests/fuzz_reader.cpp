// Offers any bytes to the reader. If it takes them, asks everything and reads every byte that it
// hands out, so that the sanitizers see whatever the verification let through.

#include <cstdlib>
#include <cstring>
#include <numeric>

#include "qlnOmodel.h"

namespace {

using orlund::qlnOmodel::qlnOmodel;

volatile std::size_t sink;  // Keeps the reads from being optimised away.

// Both loops go one index too far on purpose.
void askEverything(qlnOmodel& package) {
  sink = package.getMetadata().size();
  const auto objects = static_cast<std::uint32_t>(package.getObjectsCount());
  for (std::uint32_t object = 0; object <= objects; ++object) {
    const char* name = package.getObjectName(object);
    if ((name != nullptr) != (object < objects)) std::abort();
    sink = name ? std::strlen(name) : 0;
    sink = static_cast<std::uint8_t>(package.getTarget(object));
    sink = package.getObjectMetadata(object).size();

    const auto buffers = static_cast<std::uint32_t>(package.getBuffersCount(object));
    for (std::uint32_t buffer = 0; buffer <= buffers; ++buffer) {
      const std::uint8_t* bytes = package.getBuffer(object, buffer);
      sink = std::accumulate(bytes, bytes + package.getBufferSize(object, buffer), std::size_t{0});
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  try {
    qlnOmodel package(bytes, length);
    askEverything(package);
  } catch (const std::string&) {
    // Refused, as most inputs are.
  }
  return 0;
}
