#!/usr/bin/env bash
# Configures and builds the project into a build folder (default: build, or build-asan
# when ARDENO_SANITIZE=1), warnings as errors. Installs missing dependencies first.
# ARDENO_BUILD_TYPE=Debug|Release|RelWithDebInfo picks the build type (default RelWithDebInfo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

sanitize=${ARDENO_SANITIZE:-0}
if [ "$sanitize" = 1 ]; then
  build_dir=${ARDENO_BUILD_DIR:-$root/build-asan}
  extra=(-DARDENO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DARDENO_BENCH=OFF)
else
  build_dir=${ARDENO_BUILD_DIR:-$root/build}
  extra=(-DCMAKE_BUILD_TYPE=${ARDENO_BUILD_TYPE:-RelWithDebInfo})
fi
jobs=$(nproc 2>/dev/null || echo 2)

# The build's own output (and its errors) goes to standard error, so that it shows while the
# callers read the build folder from the last line of standard output.
cmake -S "$root" -B "$build_dir" -G Ninja -DARDENO_WERROR=ON "${extra[@]}" >&2
cmake --build "$build_dir" -j "$jobs" >&2
echo "$build_dir"
