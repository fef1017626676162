#!/usr/bin/env bash
# Starts the staged program in a virtual screen, walks through its screens as a user would and
# saves a screenshot of each in shots/: the password window, the start screen, the trainee
# workspace, the course menu, the course list, the lesson workspace of a course and the
# certificate workspace. The program runs from a copy of the staged folder, with one empty
# course, so build/stage keeps no archive.
# Usage: scripts/screenshots.sh [prefix] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-screen}
size=${2:-1280x1024}
width=${size%x*}
height=${size#*x}
mkdir -p shots
folder=$(mktemp -d)
cp -r build/stage/. "$folder"
: >"$folder/Corso Base.gcp"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$folder"' EXIT
export DISPLAY=$display
sleep 1
"$folder/lievitora" >/dev/null 2>&1 &
app=$!
sleep 3

shot() {
  sleep 2
  import -window root "shots/$prefix-$1.png"
  echo "shots/$prefix-$1.png"
}
# A click at a place of a panel of w x h centred on the screen, in the panel's coordinates.
click() {
  local w=$1 h=$2 x=$3 y=$4
  xdotool mousemove $(((width - w) / 2 + x)) $(((height - h) / 2 + y)) click 1
}
# Leaves the pointer where it shows no hint.
rest() { xdotool mousemove 1 1; }

shot password
xdotool type --delay 20 pomodorobianco
xdotool key Return
rest
shot start

click 995 692 168 566          # btnApp01: the trainee workspace
rest
shot students
click 996 692 954 49           # cmdEsci
rest

click 995 692 497 566          # btnApp02: the course menu
rest
shot course-menu
click 995 692 662 372          # icoApri: the course list
rest
shot course-list
click 995 692 500 156          # the one course in lstFiles
click 995 692 440 651          # btnApri
rest
shot lessons
click 996 692 954 49           # cmdEsci
rest

click 995 692 826 566          # btnApp03: the certificate workspace
rest
shot certificates
