#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "console.h"
#include "extraction.h"
#include "options.h"
#include "platform.h"
#include "qlnOmodel.h"
#include "report.h"

int main(int argc, char** argv) {
  using namespace orlund::unpackager;

  const auto parsed = parseCommandLine(argc, argv);
  if (const auto* status = std::get_if<ExitStatus>(&parsed)) return *status;
  const auto& options = std::get<Options>(parsed);

  surviveFailedWrites();
  Console console;
  try {
    orlund::qlnOmodel::qlnOmodel package(options.packagePath.c_str());
    std::optional<Extraction> extraction;
    if (options.extract) extraction.emplace(options.packagePath, console);
    report(package, options.requestedIndex, console, extraction ? &*extraction : nullptr);
  } catch (const std::string& text) {
    console.printFatalFailure(text);
  } catch (const std::exception& failure) {
    console.printFatalFailure(failure.what());
  }
  return console.sawFailure() ? 1 : 0;
}
