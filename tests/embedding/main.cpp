/*
 * Uses the reader through its public header alone and exits with 0 if the given package holds an
 * object.
 */
#include <qlnOmodel.h>

#if defined(FLATBUFFERS_VERSION_MAJOR) || __has_include("package_generated.h")
#error "The reader shows FlatBuffers to its users."
#endif

int main(int argc, char** argv) {
  return argc == 2 && orlund::qlnOmodel::qlnOmodel(argv[1]).getObjectsCount() > 0 ? 0 : 1;
}
