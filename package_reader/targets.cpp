/*
 * Writes each target's name down once and derives the set of names from that map.
 */
#include "qlnOmodel.h"

namespace orlund::qlnOmodel {

const std::map<Target, std::string> targetNames = {
    {Target::tvm, "TVM"},     {Target::tvm2, "TVM2"},
    {Target::tvm3, "TVM3"},   {Target::tvm4, "TVM4"},
    {Target::varo1, "VARO1"}, {Target::varo2, "VARO2"},
    {Target::varo3, "VARO3"}, {Target::varo4, "VARO4"},
    {Target::onnx, "ONNX"},   {Target::tensorflowPb, "TENSORFLOW_PB"},
    {Target::kelt, "KELT"},
};

// Reads targetNames during start-up, so it must stay below it: globals in one file are initialised
// in order of definition.
const std::set<std::string> supportedTargets = [] {
  std::set<std::string> names;
  for (const auto& [target, name] : targetNames) {
    names.insert(name);
  }
  return names;
}();

}  // namespace orlund::qlnOmodel
