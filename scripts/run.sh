#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lievitora from its staged program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/stage/lievitora "$@"
