# Helpers of the end-to-end scripts: a private X server, the app started in it with a fresh
# store and pictures folder, and taps and drags on elements found by name. The app lists its
# shown named elements (name, stage rectangle, text) in $RECTS while HUELOO_NAMED_RECTS names
# that file; its first line, "window", gives the design area's rectangle in window pixels and
# its size in units, which turn stage units into screen pixels in either layout.
# shellcheck shell=bash

SKIP=77
# The app's window, WIDTHxHEIGHT; a script may choose another before it starts the app.
APP_SIZE=${APP_SIZE:-600x1000}
# Canvas pixels in the blank band below the page picture: the canvas is 1180 high, the picture
# on it 840, so the band is blank canvas whatever the page.
# shellcheck disable=SC2034 # for the scripts that source this
BAND=600,1100
# A saved picture's name before ".png": HU_img_ year month day hour minute second, in plain
# decimal without leading zeros.
SAVE_STAMP='HU_img_[1-9][0-9]{3}_([1-9]|1[0-2])_([1-9]|[12][0-9]|3[01])_([0-9]|1[0-9]|2[0-3])'
SAVE_STAMP+='_([0-9]|[1-5][0-9])_([0-9]|[1-5][0-9])'
# More options of setpriv for the app (another user, say); see launch_app.
APP_SETPRIV=()

fail() {
  echo "e2e: FAIL: $*" >&2
  if [[ -n "${RECTS:-}" && -f "$RECTS" ]]; then
    echo "--- shown elements:" >&2
    cut -f1,3 "$RECTS" | grep -v '^\(stage\|Main\)' | head -n 60 >&2
  fi
  if [[ -n "${WORK:-}" && -s "$WORK/start.log" ]]; then
    echo "--- the app's output:" >&2
    tail -n 40 "$WORK/start.log" >&2
  fi
  exit 1
}
step() { echo "e2e: [$(($(date +%s) - STARTED))s] $*"; }

# Starts Xvfb on a free display and a scratch folder; everything is torn down on exit. Xvfb and
# the app are killed by the kernel when this script dies, so even a kill that leaves no time for
# the cleanup (ctest's timeout) leaves neither running.
start_display() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "e2e: Xvfb or xdotool is not installed; skipping" >&2
    exit "$SKIP"
  fi
  STARTED=$(date +%s)
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/hueloo-e2e.XXXXXX")
  trap cleanup EXIT
  exec 9>"$WORK/display"
  # -noreset: a server resets when its last client leaves, as when one app quits before the
  # next starts, and refuses connections while it does.
  setpriv --pdeathsig KILL -- Xvfb -displayfd 9 -screen 0 1920x1200x24 -nolisten tcp -noreset \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.1
  done
  [[ -s "$WORK/display" ]] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

cleanup() {
  [[ -n "${APP_PID:-}" ]] && kill "$APP_PID" 2>/dev/null
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  if [[ -z "${KEEP_E2E:-}" ]]; then
    chmod -R u+w "$WORK" 2>/dev/null || true # a test may have made a folder in it read-only
    rm -rf "$WORK"
  fi
}

# launch_app HOME PICTURES [app options...], in a subshell of its own: becomes the app, with the
# setpriv options of APP_SETPRIV. APP_FILE_LIMIT_KB caps the size of every file the app writes;
# SIGXFSZ is ignored, so a write past the cap fails with EFBIG as on a full disk instead of
# killing the app.
launch_app() {
  local home=$1 pictures=$2
  shift 2
  if [[ -n "${APP_FILE_LIMIT_KB:-}" ]]; then
    trap '' XFSZ
    ulimit -S -f "$APP_FILE_LIMIT_KB"
  fi
  HUELOO_HOME="$home" HUELOO_PICTURES="$pictures" HUELOO_NAMED_RECTS="$RECTS" \
    LIBC_FATAL_STDERR_=1 exec setpriv ${APP_SETPRIV[@]+"${APP_SETPRIV[@]}"} --pdeathsig KILL \
    -- "$APP" --size "$APP_SIZE" "$@"
}

# fresh_home [STORE]: an empty home and pictures folder, as HOME_DIR and PICTURES; with STORE,
# the home's store starts as a copy of that file.
fresh_home() {
  HOME_DIR="$WORK/home"
  PICTURES="$WORK/pictures"
  mkdir -p "$HOME_DIR" "$PICTURES"
  if [[ $# -gt 0 ]]; then cp "$1" "$HOME_DIR/mySO.ini"; fi
}

# start_app HOME PICTURES [app options...]: starts the app and waits for its window.
start_app() {
  local home=$1 pictures=$2
  shift 2
  RECTS="$WORK/rects"
  WINDOW=""
  local i attempt
  # A second try only when the X server refused the connection (the app says so and ends
  # before it starts); any other end at start is the app's fault and fails the run.
  for attempt in 1 2; do
    rm -f "$RECTS"
    launch_app "$home" "$pictures" "$@" >"$WORK/start.log" 2>&1 &
    APP_PID=$!
    for ((i = 0; i < 600; i++)); do
      WINDOW=$(find_window)
      [[ -n "$WINDOW" && -s "$RECTS" ]] && break
      kill -0 "$APP_PID" 2>/dev/null || break
      sleep 0.1
    done
    [[ -n "$WINDOW" && -s "$RECTS" ]] && break
    kill -0 "$APP_PID" 2>/dev/null && break
    cat "$WORK/start.log" >>"$WORK/app.log"
    if [[ $attempt == 2 ]] || ! grep -q 'could not connect to display' "$WORK/start.log"; then
      fail "the app ended at start: $(cat "$WORK/start.log")"
    fi
    echo "e2e: the X server refused the app's connection; starting it again" >&2
    sleep 1
  done
  [[ -n "$WINDOW" ]] || fail "no window appeared"
  [[ -s "$RECTS" ]] || fail "the app lists no elements"
  measure_window
  [[ "${WIDTH}x${HEIGHT}" == "$APP_SIZE" ]] ||
    fail "the window is ${WIDTH}x${HEIGHT}, not the $APP_SIZE it was started at"
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

# find_window: the app's visible window, or nothing yet. The search asks after every window on
# the display; one that goes away meanwhile (the app before, ending) stops it with an X error
# (BadWindow), which here only means that the window is not found yet.
find_window() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | tail -n 1 || true; }

# measure_window: WIN_X WIN_Y WIDTH HEIGHT of the app's window on the screen. A window that went
# away since it was found is looked for again. Nothing else asks X about a window: taps and
# drags go to screen points, so a window that goes away under them cannot fail them with an X
# error (the app's own end is checked wherever the scripts wait).
measure_window() {
  local i geometry
  for ((i = 0; i < 100; i++)); do
    if [[ -n "$WINDOW" ]] && geometry=$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null); then
      eval "$geometry"
      WIN_X=$X
      WIN_Y=$Y
      return 0
    fi
    app_running || fail "the app ended before its window could be measured"
    sleep 0.1
    WINDOW=$(find_window)
  done
  fail "the app's window could not be measured"
}

# rects NAME [TEXT]: "x y w h" of every shown element of that name (and exactly that text)
# whose centre lies in the design area, in tree order.
rects() {
  awk -F '\t' -v name="$1" -v text="${2-}" -v any="${2+set}" '
    NR == 1 && $1 == "window" { split($3, units, " "); dw = units[1]; dh = units[2]; next }
    $1 == name && (any != "set" || $3 == text) {
      split($2, r, " "); cx = r[1] + r[3] / 2; cy = r[2] + r[4] / 2
      if (cx >= 0 && cx <= dw && cy >= 0 && cy <= dh) print $2
    }' "$RECTS"
}
shown() { [[ -n "$(rects "$@")" ]]; }
text_of() { awk -F '\t' -v name="$1" '$1 == name { print $3; exit }' "$RECTS"; }

# wait_for SECONDS NAME [TEXT]: until such an element is shown.
wait_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    shown "$@" && return 0
    app_running || fail "the app ended while waiting for $*"
    sleep 0.1
  done
  fail "no $* after ${seconds}s"
}

# wait_settled SECONDS NAME [last]: until the first (or the last) such element stands still
# for half a second.
wait_settled() {
  local seconds=$1 name=$2 pick="head" last="" now i
  [[ "${3:-}" == last ]] && pick="tail"
  for ((i = 0; i < seconds * 4; i++)); do
    now=$(rects "$name" | "$pick" -n 1)
    [[ -n "$now" && "$now" == "$last" ]] && return 0
    last=$now
    sleep 0.5
  done
  fail "$name did not settle in ${seconds}s"
}

# design_area: "x y w h units_w units_h", where the design area stands in the window now (window
# pixels) and its size in units, as the app's list begins.
design_area() {
  awk -F '\t' 'NR == 1 && $1 == "window" { print $2, $3; found = 1 } END { exit !found }' "$RECTS"
}

# screen_point X Y: stage units to screen pixels, the way the window shows the design area now.
screen_point() {
  local area ax ay aw uw
  area=$(design_area) || fail "the app's list of elements does not begin with the design area"
  read -r ax ay aw _ uw _ <<<"$area"
  awk -v x="$1" -v y="$2" -v ox="$((WIN_X))" -v oy="$((WIN_Y))" -v ax="$ax" -v ay="$ay" \
    -v aw="$aw" -v uw="$uw" \
    'BEGIN { s = aw / uw; printf "%d %d\n", ox + ax + x * s + 0.5, oy + ay + y * s + 0.5 }'
}
centre() { awk '{ printf "%s %s\n", $1 + $3 / 2, $2 + $4 / 2 }' <<<"$1"; }

# tap_at X Y (stage units); tap NAME [TEXT] taps the first such element's centre.
tap_at() {
  # shellcheck disable=SC2046
  xdotool mousemove $(screen_point "$1" "$2") click 1
  sleep 0.2
}
tap() {
  local r
  r=$(rects "$@" | head -n 1)
  [[ -n "$r" ]] || fail "nothing to tap: $*"
  # shellcheck disable=SC2046
  tap_at $(centre "$r")
}

# drag X1 Y1 X2 Y2 [STEPS [PAUSE]] in stage units, with the button held throughout.
drag() {
  local steps=${5:-12} pause=${6:-0.02} i
  # shellcheck disable=SC2046
  xdotool mousemove $(screen_point "$1" "$2") mousedown 1
  for ((i = 1; i <= steps; i++)); do
    # shellcheck disable=SC2046
    xdotool mousemove $(screen_point \
      "$(awk -v a="$1" -v b="$3" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')" \
      "$(awk -v a="$2" -v b="$4" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')")
    sleep "$pause"
  done
  xdotool mouseup 1
  sleep 0.2
}

# wait_picker SECONDS: until the page picker's tiles have slid in and stand still.
wait_picker() {
  wait_for "$1" ExTile
  wait_settled 20 ExTile
}

# The nearest category is the last one drawn: the carousel sorts its items far to near.
front_title() { awk -F '\t' '$1 == "titleField" { t = $3 } END { print t }' "$RECTS"; }
# The carousel has come to rest when its front item stands still.
wait_front_settled() { wait_settled 12 picture last; }
tap_front() {
  # shellcheck disable=SC2046
  tap_at $(centre "$(rects picture | tail -n 1)")
}

# select_tool NAME: taps a tool button and waits until the palette marks it. Taps are handled in
# order, so once it is marked every earlier tap has been handled too.
select_tool() {
  local want i
  want=$(rects "$1" | head -n 1)
  [[ -n "$want" ]] || fail "no tool button $1"
  tap "$1"
  for ((i = 0; i < 100; i++)); do
    [[ "$(rects selected | head -n 1)" == "$want" ]] && return 0
    app_running || fail "the app ended after a tap on $1"
    sleep 0.1
  done
  fail "a tap on $1 did not select it"
}

# find_canvas: where the colouring screen's canvas stands and how large it is shown; canvas_at
# X Y then turns canvas pixels, which are the saved picture's pixels, into stage units. The
# canvas is 720 x 1180 pixels; a layout may show it larger or smaller than a unit a pixel.
CANVAS_PIXELS_W=720
find_canvas() {
  local canvas
  canvas=$(rects container | head -n 1)
  [[ -n "$canvas" ]] || fail "no canvas on the colouring screen"
  read -r CANVAS_X CANVAS_Y CANVAS_W _ <<<"$canvas"
}
canvas_at() {
  awk -v x="$1" -v y="$2" -v cx="$CANVAS_X" -v cy="$CANVAS_Y" -v cw="$CANVAS_W" \
    -v pw="$CANVAS_PIXELS_W" 'BEGIN { s = cw / pw; print cx + x * s, cy + y * s }'
}
# tap_canvas X,Y: taps that canvas pixel.
tap_canvas() {
  # shellcheck disable=SC2046,SC2086
  tap_at $(canvas_at ${1/,/ })
}

# save_and_wait COUNT: taps save and waits for the COUNT-th picture in $PICTURES.
save_and_wait() {
  tap save_btn
  local i
  for ((i = 0; i < 100; i++)); do
    (($(find "${PICTURES:?}" -name '*.png' | wc -l) >= $1)) && return 0
    sleep 0.1
  done
  fail "saving wrote no picture $1 into $PICTURES: $(ls "$PICTURES")"
}

# The files in $PICTURES, oldest first, and the newest of them.
saved_pictures() { find "$PICTURES" -mindepth 1 -printf '%T@ %f\n' | sort -n | cut -d ' ' -f 2-; }
newest_picture() { saved_pictures | tail -n 1; }

# probe_png FILE [X,Y ...]: the picture's "W H", then its pixel at each point, one a line; fails
# unless FILE is a whole, readable PNG.
probe_png() { "$PROBE" "$@" || fail "'$1' is no readable picture"; }

# Ends the app the way a phone ends an app in the background: the app has no exit of its own,
# so it is sent SIGTERM; whatever it must keep has to be on disk by then. Any other end (a
# crash, an abort) fails.
quit_app() {
  local status=0
  app_running || fail "the app had ended before it was quit"
  kill -TERM "$APP_PID"
  wait "$APP_PID" || status=$?
  APP_PID=""
  ((status == 0 || status == 128 + 15)) || fail "the app ended with status $status when quit"
}

# open_first_page: starts the app on HOME_DIR and PICTURES, opens the first page of the
# category in front and chooses the fill bucket.
open_first_page() {
  start_app "$HOME_DIR" "$PICTURES"
  wait_for 40 titleField
  wait_front_settled
  tap_front
  wait_picker 60
  tap ExTile
  wait_for 30 OverlayImage
  find_canvas
  select_tool fillbucket_tool_mc
}
