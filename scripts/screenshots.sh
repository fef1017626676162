#!/usr/bin/env bash
# Starts the staged program in a virtual screen and saves a screenshot of what it shows.
# Usage: scripts/screenshots.sh [name] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-screen}
size=${2:-1280x1024}
mkdir -p shots
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display build/stage/lievitora >/dev/null 2>&1 &
app=$!
sleep 3
DISPLAY=$display import -window root "shots/$name.png"
echo "shots/$name.png"
