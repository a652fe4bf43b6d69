#pragma once

#include <cstdint>

#include "console.h"
#include "extraction.h"
#include "qlnOmodel.h"

namespace orlund::unpackager {

// Prints the package's summary and every object or, if `requestedIndex` is not negative, only the
// object with that index, if there is one. Each thing is handed to `extraction`, which may be null,
// right after it has been printed.
void report(qlnOmodel::qlnOmodel& package, std::int32_t requestedIndex, Console& console,
            Extraction* extraction);

}  // namespace orlund::unpackager
