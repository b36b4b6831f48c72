#!/usr/bin/env bash
# The app on damaged content: for each case a copy of the data folder with one file missing,
# empty, not XML, of the wrong root, truncated, naming files that are not there, or naming a
# path out of the data folder. Each must show the error box with Retry, or the quiet outcome
# that the case names, and the app must stay up until it is quit.
# Usage: damaged.sh HUELOO DATA STORE_FILE. Exits 77 when there is no Xvfb to test on.
set -euo pipefail
APP=$1
DATA=$2
STORE=$3 # a store file holding the choice of English (english-chosen.ini)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

start_display

# damage FILE HOW in the copy $COPY.
damage() {
  local file="$COPY/$1"
  case $2 in
    missing) rm -f "$file" ;;
    empty) : >"$file" ;;
    not-xml) printf 'this is not <xml' >"$file" ;;
    wrong-root) printf '<?xml version="1.0"?><nothing><here/></nothing>' >"$file" ;;
    truncated) head -c "$(($(stat -c %s "$file") / 3))" "$file" >"$file.part" && mv "$file.part" "$file" ;;
    absent-files) sed -i -E 's#<iurl>[^<]*</iurl>#<iurl>menu/not-there.png</iurl>#' "$file" ;;
    # A real picture beside the data folder, so that only the folder's bounds can refuse it.
    leaving)
      cp "$COPY/menu/menu4.png" "$WORK/outside.png"
      sed -i -E 's#<iurl>menu/menu4.png</iurl>#<iurl>../outside.png</iurl>#' "$file"
      grep -q '../outside.png' "$file" || fail "no picture to point out of the data folder"
      ;;
  esac
}

# One case a line: file, damage, start (first: no stored language; returning: English stored),
# what must be shown: an element name, or "!name" for an element that must stay away.
while read -r file how start expect; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  step "$file $how on a $start start: expect $expect"
  COPY="$WORK/data-${file//\//_}-$how"
  cp -r "$DATA" "$COPY"
  damage "$file" "$how"
  home="$WORK/home-${file//\//_}-$how"
  mkdir -p "$home"
  [[ "$start" == returning ]] && cp "$STORE" "$home/mySO.ini"
  start_app "$home" "$WORK/pictures" --data "$COPY"
  if [[ "$expect" == !* ]]; then
    sleep 3
    shown "${expect#!}" && fail "$file $how shows ${expect#!}"
  else
    wait_for 40 "$expect"
  fi
  sleep 0.5
  app_running || fail "the app ended on $file $how"
  quit_app
done <<'CASES'
lang.xml      missing       first      retryBTN
lang.xml      empty         first      retryBTN
lang.xml      not-xml       first      retryBTN
lang.xml      truncated     first      retryBTN
lang.xml      wrong-root    first      !langField
lang.xml      missing       returning  titleField
menu1.xml     missing       returning  retryBTN
menu1.xml     empty         returning  retryBTN
menu1.xml     not-xml       returning  retryBTN
menu1.xml     truncated     returning  retryBTN
menu1.xml     wrong-root    returning  !titleField
menu1.xml     absent-files  returning  retryBTN
menu1.xml     leaving       returning  retryBTN
menu/menu4.png truncated    returning  retryBTN
menu/menu4.png empty        returning  retryBTN
CASES
step "done"
