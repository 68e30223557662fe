#!/usr/bin/env bash
# Generates the API reference (HTML) from the public headers into BUILD_DIR/reference/html and
# fails when doxygen warns: a comment that names a missing parameter or breaks its markup is an
# error like any other.
#   scripts/reference.sh [BUILD_DIR]     (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
command -v doxygen >/dev/null || { echo "reference: doxygen is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

export ARDENO_REFERENCE_DIR="$build/reference"
rm -rf "$ARDENO_REFERENCE_DIR"
mkdir -p "$ARDENO_REFERENCE_DIR"
cd "$root"
doxygen docs/Doxyfile
if [ -s "$ARDENO_REFERENCE_DIR/warnings.log" ]; then
  cat "$ARDENO_REFERENCE_DIR/warnings.log" >&2
  echo "reference: $(wc -l < "$ARDENO_REFERENCE_DIR/warnings.log") warning lines" >&2
  exit 1
fi
echo "reference: $ARDENO_REFERENCE_DIR/html/index.html"
