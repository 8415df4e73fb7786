#!/usr/bin/env bash
# One entry point for a fresh machine: installs what is missing, builds, then runs the game or the tests.
#   tools/quickstart.sh run    build the game and the dev server only, and play against it
#   tools/quickstart.sh test   build everything and run the whole test suite (it also installs the
#                              build into a temporary prefix and plays a few headless frames there)
#   tools/quickstart.sh sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
# JOBS sets the build's (and the tests') parallelism; the default is every core.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config openssl ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev libprotobuf-dev protobuf-compiler
  libplist-dev libplist++-dev nlohmann-json3-dev libpcre2-dev libsqlite3-dev
  libfmt-dev libspdlog-dev libcpp-httplib-dev libmpg123-dev libvorbis-dev libebur128-dev libfontconfig-dev fontconfig
  fonts-noto-cjk xvfb imagemagick sox lame libgtest-dev libgmock-dev libbenchmark-dev python3
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing; install them as root and run this again:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

JOBS=${JOBS:-$(nproc)}

# build TYPE [TARGET...]: every target when none is named.
build() {
  local type=$1
  shift
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake -S . -B "build/$type" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "build/$type" -j "$JOBS" "${targets[@]}"
}

case "${1:-}" in
  run)
    install_missing
    # What playing needs: the two programs (their data, sounds, art and song clips come with them).
    build Release lyricanto lyricanto-devserver
    shift
    exec tools/play.sh build/Release "$@"
    ;;
  test)
    install_missing
    build Debug
    ctest --test-dir build/Debug --output-on-failure -j "$JOBS"
    ;;
  sanitize)
    install_missing
    cmake -S . -B build/Sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLYRICANTO_SANITIZE=ON \
      -DLYRICANTO_BENCH=OFF >/dev/null
    cmake --build build/Sanitize -j "$JOBS"
    # The programs the tests start inherit these. libvorbisfile's one known leak is suppressed.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/leaks.supp:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build/Sanitize --output-on-failure -j "$JOBS"
    ;;
  deps)
    install_missing
    ;;
  *)
    echo "usage: tools/quickstart.sh run|test|sanitize|deps" >&2
    exit 2
    ;;
esac
