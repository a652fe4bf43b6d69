#include "options.h"

#include <CLI/CLI.hpp>

namespace orlund::unpackager {

std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv) {
  Options options;
  CLI::App app("Quillon OModel Unpackager application");
  app.set_help_flag("--help", "Print this help");
  app.add_option("-a,--omodel-path", options.packagePath, "Path to an omodel file")->required();
  app.add_option("-o,--object-index", options.requestedIndex, "Print specific object");
  app.add_flag("-e,--extract", options.extract,
               "Extract the content from the omodel and save into a folder. False by default");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  }
  return options;
}

}  // namespace orlund::unpackager
