# What the scripts share. Everything here writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing PACKAGE...: installs those of the Debian packages that are not there yet.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "No Debian packages here; assuming that you have the likes of: $*"
    return
  fi
  local package missing=() sudo=()
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# build PRESET [TARGET...]: installs what the preset needs and builds it into build/PRESET.
build() {
  local preset=$1
  shift
  local packages=(cmake ninja-build g++ flatbuffers-compiler libflatbuffers-dev libcli11-dev
    libgtest-dev libgmock-dev)
  case $preset in
    fuzz) packages+=(clang libclang-rt-dev) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64) ;;
  esac
  install_missing "${packages[@]}"
  cmake -S "$root" --preset "$preset" >/dev/null
  cmake --build "$root/build/$preset" --target "${@:-all}"
} >&2 </dev/null
