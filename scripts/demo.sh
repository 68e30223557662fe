#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$("$root/scripts/build.sh" | tail -n 1)
out_dir=${ARDENO_DEMO_DIR:-$build_dir/demo-output}
mkdir -p "$out_dir"
exec "$build_dir/apps/griddemo/griddemo" "$out_dir" "$@"
