#!/usr/bin/env bash
# Two workstations on one program folder, each on its own virtual screen, driven as a person
# would with xdotool: both open trainee 1, the first saves a change, then the second saves
# another and is asked before it overwrites; it answers "Mostra l'altra versione". Screenshots
# of each step go to shots/two-workstations-*.png.
# Usage: scripts/two-workstations.sh   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p shots

# The shared program folder: a copy of the staged program with one trainee in its archive.
folder=$(mktemp -d)
cp -a build/stage/. "$folder/"
archive=$folder/Archivio_Studenti.pro
head -c 3389 /dev/zero >"$archive"
field() { # offset text: a short text field (length byte, then the text)
  printf "\\x$(printf %02x "${#2}")%s" "$2" | dd of="$archive" bs=1 seek="$1" conv=notrunc status=none
}
field 0 "Rossi Mario"; field 51 "M"; field 944 "Pizzaiolo base"; field 995 "A"
field 1046 "01/03/2026"; field 1057 "30/06/2026"

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$folder"' EXIT
for desk in 1 2; do
  Xvfb ":$((80 + desk))" -screen 0 1280x800x24 >/dev/null 2>&1 &
  pids+=($!)
done
sleep 1
for desk in 1 2; do
  DISPLAY=":$((80 + desk))" "$folder/lievitora" >"$folder/desk$desk.log" 2>&1 &
  pids+=($!)
done
sleep 4

on() { DISPLAY=":$((80 + $1))" "${@:2}"; }
shot() { on "$1" import -window root "shots/two-workstations-$2.png"; echo "shots/two-workstations-$2.png"; }
window() { on "$1" xdotool search --sync --onlyvisible --name "$2" | head -1; }
click() { # desk window-id x y
  on "$1" xdotool mousemove --window "$2" "$3" "$4" click 1
  sleep 0.7
}
# A point of the centred workspace panel (996 x 692) in window coordinates.
panel() { # desk window-id x y
  local w h
  read -r w h < <(on "$1" xdotool getwindowgeometry --shell "$2" | awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print w, h}')
  echo $(((w - 996) / 2 + $3)) $(((h - 692) / 2 + $4))
}

for desk in 1 2; do
  password=$(window "$desk" "Lievitora")
  click "$desk" "$password" 190 250
  on "$desk" xdotool type --delay 30 pomodorobianco
  on "$desk" xdotool key Return
  sleep 1.5
  start=$(window "$desk" "Lievitora")
  click "$desk" "$start" $(panel "$desk" "$start" 168 566)
  sleep 1.5
  studenti=$(window "$desk" "Archivio Iscritti")
  click "$desk" "$studenti" $(panel "$desk" "$studenti" 590 49) # first record
  eval "studenti$desk=$studenti"
done
shot 1 1-opened
shot 2 2-opened

# Each desk changes the notes and saves; the first one's save is an ordinary update.
note() { # desk window-id text
  click "$1" "$2" $(panel "$1" "$2" 390 607)
  on "$1" xdotool key ctrl+a
  on "$1" xdotool type --delay 30 "$3"
  click "$1" "$2" $(panel "$1" "$2" 122 49)
  sleep 1
}
note 1 "$studenti1" "Cambiata dalla postazione 1"
shot 1 3-first-saved
on 1 xdotool key Return
note 2 "$studenti2" "Cambiata dalla postazione 2"
shot 2 4-second-asked
# "Mostra l'altra versione": the second button, one Tab from the default "Sovrascrivi".
on 2 xdotool key Tab space
sleep 1
shot 2 5-second-shows-the-other
