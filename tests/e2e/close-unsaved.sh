#!/usr/bin/env bash
# Closing the window never loses a picture without asking. With the picture changed, a real
# close request (WM_DELETE_WINDOW, as from a window manager's close button) keeps the window
# open and shows the question; each of its three answers does what it shows: stay keeps the
# app colouring, leave without saving closes with nothing written, save and leave writes the
# whole picture and closes. An unchanged picture closes at once. A window destroyed without a
# close request (by another client, as `xdotool windowclose` does), or lost with the connection to
# the display, can ask nothing: the app ends instead of running on without a window.
# Usage: close-unsaved.sh HUELOO PNG_PROBE CLOSE_REQUEST STORE_FILE. Exits 77 without Xvfb.
set -euo pipefail
APP=$1
PROBE=$2
CLOSE=$3
STORE=$4 # a store file holding the choice of English (english-chosen.ini)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

start_display
fresh_home "$STORE"
RED="#FFFF0000" # the fill bucket's first colour

# open_page [plain]: starts the app on the first page in front and fills the band, unless told
# "plain".
open_page() {
  open_first_page
  [[ "${1:-}" == plain ]] || tap_canvas "$BAND"
  # Once another tool is marked, the fill has been handled.
  select_tool brush_tool_mc
}

request_close() { "$CLOSE" "$WINDOW" || fail "the close request could not be sent"; }

# closed_within SECONDS [STATUSES]: the app has ended by itself, with status 0 (or one of the
# space-separated STATUSES).
closed_within() {
  local i status=0
  for ((i = 0; i < $1 * 10; i++)); do
    app_running || break
    sleep 0.1
  done
  app_running && fail "the app is still running ${1}s after leaving"
  wait "$APP_PID" || status=$?
  APP_PID=""
  [[ " ${2:-0} " == *" $status "* ]] || fail "the app ended with status $status on closing"
}

# still_open: the app is running, and after a moment still is.
still_open() {
  sleep 1
  app_running || fail "the app closed without asking"
}

pictures() { find "$PICTURES" -mindepth 1 | wc -l; }

step "an unchanged picture closes at once"
open_page plain
request_close
closed_within 10
(($(pictures) == 0)) || fail "closing an unchanged picture wrote something"

step "a changed picture asks; stay keeps colouring"
open_page
request_close
wait_for 10 leave_dialog
still_open
for name in leave_save_btn leave_discard_btn leave_stay_btn; do
  read -r _ _ w h <<<"$(rects "$name" | head -n 1)"
  [[ -n "${w:-}" ]] || fail "the question has no $name"
  awk -v w="$w" -v h="$h" 'BEGIN { exit !(w >= 96 && h >= 96) }' ||
    fail "$name is $w x $h, smaller than a child's finger needs"
done
tap leave_stay_btn
sleep 0.5
shown leave_dialog && fail "the question stayed after 'stay'"
still_open
select_tool eraser_tool_mc # the app goes on taking taps

step "leave without saving closes with nothing written"
request_close
wait_for 10 leave_dialog
tap leave_discard_btn
closed_within 10
(($(pictures) == 0)) || fail "leaving without saving wrote $(ls "$PICTURES")"

step "save and leave writes the whole picture, then closes"
open_page
request_close
wait_for 10 leave_dialog
tap leave_save_btn
closed_within 10
(($(pictures) == 1)) || fail "save and leave wrote $(pictures) files: $(ls "$PICTURES")"
name=$(newest_picture)
[[ "$name" =~ ^${SAVE_STAMP}\.png$ ]] || fail "the saved picture is named '$name'"
mapfile -t probed <<<"$(probe_png "$PICTURES/$name" "$BAND")"
[[ "${probed[0]}" == "720 1180" ]] || fail "'$name' is ${probed[0]}, not 720 1180"
[[ "${probed[1]}" == "$RED" ]] || fail "the band of '$name' is ${probed[1]}, not $RED"
step "a window destroyed without a close request ends the app"
open_page
xdotool windowclose "$WINDOW" || fail "the window could not be destroyed"
closed_within 10
step "so does a lost connection to the display"
open_page
xdotool windowkill "$WINDOW" || fail "the app's connection could not be cut"
closed_within 10 "0 1" # Qt's own end for a broken connection is status 1
step "done"
