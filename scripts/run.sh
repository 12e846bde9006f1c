#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program; arguments go to the program
# (for example the path of your ROM set).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/holvane-frontend "$@"
