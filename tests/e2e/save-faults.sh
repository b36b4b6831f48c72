#!/usr/bin/env bash
# Saving never loses a picture. On a full disk and into a folder that cannot be written, a save
# leaves no file, not even a partial one, and the app goes on colouring; once the fault is gone,
# the next save writes the whole picture as it is then. Two saves in the same second keep both
# pictures. One app start serves all three.
# Usage: save-faults.sh HUELOO PNG_PROBE STORE_FILE. Exits 77 when there is no Xvfb to test on.
set -euo pipefail
APP=$1
PROBE=$2
STORE=$3 # a store file holding the choice of English (english-chosen.ini)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

start_display
fresh_home "$STORE"

# Root writes into any folder whatever its permissions, so then the app runs as nobody, in
# scratch folders of its own.
if (($(id -u) == 0)); then
  APP_SETPRIV=(--reuid=nobody --regid=nogroup --clear-groups)
  chown -R nobody "$WORK"
fi
# as_app COMMAND...: runs a command as the app's user, who may change the app's limits even
# where root lacks the capability to (as in many containers).
as_app() { setpriv ${APP_SETPRIV[@]+"${APP_SETPRIV[@]}"} -- "$@"; }
as_app test -w "$WORK" ||
  fail "the app's user cannot write to $WORK; set TMPDIR to a folder that every user can enter"
# Files the app writes may grow to 16 KiB: room for its list of shown elements, none for a
# picture.
APP_FILE_LIMIT_KB=16

WHITE="#FFFFFFFF"
RED="#FFFF0000" # the fill bucket's first colour

# nothing_saved COUNT WHY: after a save that must fail, the folder still holds only its COUNT
# earlier pictures, and nothing else: no partial picture, no temporary file. Selecting a tool
# first makes sure that the save has been handled.
nothing_saved() {
  select_tool brush_tool_mc
  select_tool fillbucket_tool_mc
  local files
  files=$(find "$PICTURES" -mindepth 1 | wc -l)
  ((files == $1)) || fail "a save $2 left $((files - $1)) file(s): $(ls -A "$PICTURES")"
  app_running || fail "the app ended on a save $2"
}

# check_picture FILE BAND_COLOUR: a whole 720 x 1180 picture whose band is that colour.
check_picture() {
  local probed p
  probed=$(probe_png "$PICTURES/$1" "$BAND")
  mapfile -t p <<<"$probed"
  [[ "${p[0]}" == "720 1180" ]] || fail "'$1' is ${p[0]}, not 720 1180"
  [[ "${p[1]}" == "$2" ]] || fail "the band of '$1' is ${p[1]}, not $2"
}

step "start with a cap on file sizes and open the first page in front"
open_first_page
tap_canvas "$BAND"

step "save on a full disk"
tap save_btn
nothing_saved 0 "on a full disk"
step "save with room on the disk again"
hard=$(as_app prlimit --pid "$APP_PID" --fsize --output HARD --noheadings | tr -d ' ')
as_app prlimit --pid "$APP_PID" --fsize="$hard:"
save_and_wait 1
check_picture "$(newest_picture)" "$RED"

step "save into a folder that cannot be written, then undo the fill"
chmod a-w "$PICTURES"
tap save_btn
nothing_saved 1 "into a read-only folder"
tap undo_btn
step "save into the folder made writable again"
chmod u+w "$PICTURES"
save_and_wait 2
# The undo after the failed save shows: the app went on colouring.
check_picture "$(newest_picture)" "$WHITE"

step "two saves in one second: the fill, then its undo"
tap redo_btn
# Both saves and the undo between them go in one burst, at the start of a second.
sleep "$(date +%N | awk '{ printf "%.3f", 1.02 - $1 / 1e9 }')"
taps=()
for name in save_btn undo_btn save_btn; do
  # shellcheck disable=SC2046
  read -r x y <<<"$(screen_point $(centre "$(rects "$name" | head -n 1)"))"
  taps+=(mousemove "$x" "$y" click 1)
done
xdotool "${taps[@]}"
for ((i = 0; i < 100; i++)); do
  (($(find "$PICTURES" -name '*.png' | wc -l) >= 4)) && break
  sleep 0.1
done
mapfile -t new < <(saved_pictures | tail -n +3)
((${#new[@]} == 2)) || fail "two saves made ${#new[@]} new picture(s): ${new[*]}"
echo "e2e: saved ${new[0]} and ${new[1]}"
for file in "${new[@]}"; do
  [[ "$file" =~ ^($SAVE_STAMP)(\ \(1\))?\.png$ ]] || fail "a saved picture is named '$file'"
done
stamp() { local name=${1%.png}; echo "${name% (1)}"; }
first=$(stamp "${new[0]}")
if [[ "$first" == "$(stamp "${new[1]}")" ]]; then
  step "  both in the same second"
  [[ "${new[0]}" == "$first.png" && "${new[1]}" == "$first (1).png" ]] ||
    fail "two saves in one second are named '${new[0]}' and '${new[1]}'"
else
  step "  in two seconds: a slow machine; their names cannot meet"
fi
check_picture "${new[0]}" "$RED"
check_picture "${new[1]}" "$WHITE"
quit_app
step "done"
