# Builds the 64-bit Windows program on Debian with MinGW-w64, and runs its tests under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)  # GoogleTest's project enables C.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# /usr/include also holds Linux's C library, which must not reach this build. The two header-only
# libraries are found through a folder that links to them alone.
set(CMAKE_FIND_ROOT_PATH ${CMAKE_BINARY_DIR}/sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_INCLUDE_PATH /include)
file(MAKE_DIRECTORY ${CMAKE_FIND_ROOT_PATH}/include)
foreach(library CLI flatbuffers)
  file(CREATE_LINK /usr/include/${library} ${CMAKE_FIND_ROOT_PATH}/include/${library} SYMBOLIC)
endforeach()

set(GOOGLETEST_SOURCES /usr/src/googletest)
