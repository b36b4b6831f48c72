#!/usr/bin/env bash
# The app on damaged content: for each case a copy of the data folder with one file missing,
# empty, not XML, of the wrong root, truncated, naming files that are not there, or naming a
# path out of the data folder. Each must show the error box with Retry (and where the case says
# so, read the file again once it is whole), or the quiet outcome that the case names, and the
# app must stay up until it is quit.
# Usage: damaged.sh HUELOO DATA STORE_FILE. Exits 77 when there is no Xvfb to test on.
set -euo pipefail
APP=$1
DATA=$2
STORE=$3 # a store file holding the choice of English (english-chosen.ini)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

stored() { sed -n "s/^$1=//p" "$STORE"; }
LID=$(stored clickedLid)
CAROUSEL_HEADING=$(stored clickedCategoryName)
SETTINGS_HEADING=$(stored clickedsettingsLanguage)

start_display

# field FILE RECORD TAG [KEY_TAG KEY]: the text of TAG in the first RECORD element of FILE (the
# first whose KEY_TAG reads KEY). The lists hold plain texts, without entities or comments.
field() {
  awk -v rs="</$2>" -v tag="$3" -v keytag="${4-}" -v key="${5-}" '
    BEGIN { RS = rs }
    function text(t, s) {
      if (!match($0, "<" t ">[^<]*</" t ">")) return ""
      s = substr($0, RSTART + length(t) + 2, RLENGTH - 2 * length(t) - 5)
      gsub(/^[ \t\n]+|[ \t\n]+$/, "", s)
      return s
    }
    keytag == "" || text(keytag) == key { v = text(tag); if (v != "") { print v; exit } }' "$1"
}

# The file a case damages, in the data folder: a path, or a role that the data itself resolves:
# the first category's picture, or the page list of the category in front (once the carousel
# rests), the thumbnail of its first page, that page's picture.
resolve() {
  local list
  case $1 in
    category-picture) field "$COPY/menu$LID.xml" image iurl ;;
    page-list | thumbnail | page-picture)
      list=$(field "$COPY/menu$LID.xml" image ilink ititle "$(front_title)")
      [[ -n "$list" ]] || fail "no page list for the category in front, '$(front_title)'"
      case $1 in
        page-list) echo "$list" ;;
        thumbnail) field "$COPY/$list" element ico ;;
        page-picture) field "$COPY/$list" element img ;;
      esac
      ;;
    *) echo "$1" ;;
  esac
}

# read_on_the_way FILE: whether the case's file is one that only the way to its screen finds
# (and damages, just before the step that reads it); every other file is damaged before start.
read_on_the_way() {
  case $1 in
    page-list | thumbnail | page-picture) return 0 ;;
    *) return 1 ;;
  esac
}

# damage HOW: damages $DAMAGED in the copy $COPY; a folder: every font file in it.
damage() {
  local file="$COPY/$DAMAGED" picture font
  if [[ -d "$file" ]]; then
    for font in "$file"/*.ttf "$file"/*.otf; do
      [[ -f "$font" ]] || fail "no font in $DAMAGED to damage"
      DAMAGED=${font#"$COPY/"} damage "$1"
    done
    return 0
  fi
  [[ -f "$file" ]] || fail "no $DAMAGED to damage"
  step "  $1: $DAMAGED"
  case $1 in
    missing) rm -f "$file" ;;
    empty) : >"$file" ;;
    not-xml) printf 'this is not <xml' >"$file" ;;
    wrong-root) printf '<?xml version="1.0"?><nothing><here/></nothing>' >"$file" ;;
    truncated)
      head -c "$(($(stat -c %s "$file") / 3))" "$file" >"$file.part"
      mv "$file.part" "$file"
      ;;
    absent-files) sed -i -E 's#<(iurl|ico)>[^<]*</#<\1>menu/not-there.png</#g' "$file" ;;
    # The first picture it names, copied beside the data folder, so that only the folder's bounds
    # can refuse it.
    leaving)
      picture=$(sed -n -E 's#.*<(iurl|ico)>([^<]*)</.*#\2#p' "$file" | head -n 1)
      [[ -n "$picture" ]] || fail "$DAMAGED names no picture to point out of the data folder"
      cp "$COPY/$picture" "$WORK/outside.${picture##*.}"
      sed -i -E "0,\#<(iurl|ico)>[^<]*</#s##<\1>../outside.${picture##*.}</#" "$file"
      grep -q '\.\./outside' "$file" || fail "no picture to point out of the data folder"
      ;;
    *) fail "no damage '$1'" ;;
  esac
}
mend() { cp "$DATA/$DAMAGED" "$COPY/$DAMAGED"; }

# go WHERE: from the start to the screen of the case, damaging a resolved file just before the
# step that reads it.
go() {
  case $1 in
    home) ;;
    settings)
      wait_for 40 titleField
      tap settings
      wait_for 10 catF "$SETTINGS_HEADING"
      ;;
    category | page)
      wait_for 40 titleField
      wait_front_settled
      if read_on_the_way "$file"; then
        DAMAGED=$(resolve "$file")
        [[ $1 == page ]] || damage "$how"
      fi
      tap_front
      wait_for 20 backBtn
      [[ $1 == page ]] || return 0
      wait_picker 60
      read_on_the_way "$file" && damage "$how"
      tap ExTile
      wait_for 30 backSubBtn
      ;;
    *) fail "no screen '$1'" ;;
  esac
}

# The error box, over a screen that stays as it was: the settings keep their heading and show no
# list, the page picker shows no tiles.
error_box() {
  wait_for 40 retryBTN
  case $where in
    settings)
      [[ "$(text_of catF)" == "$SETTINGS_HEADING" ]] || fail "the heading is '$(text_of catF)'"
      shown langField && fail "the settings show a language list"
      ;;
    category) shown ExTile && fail "the page picker shows tiles" ;;
  esac
  return 0
}

back_to_carousel() {
  shown retryBTN && fail "$file $how shows the error box"
  tap backBtn
  wait_for 20 catF "$CAROUSEL_HEADING"
  wait_for 40 titleField
}

# No error box comes, and backBtn leads back to the carousel.
quietly_back() {
  local i
  for ((i = 0; i < 30; i++)); do
    shown retryBTN && fail "$file $how shows the error box"
    sleep 0.1
  done
  back_to_carousel
}

# The picker is built with the first tile empty (a refused thumbnail draws nothing, the next
# one draws itself) and no error box, its page still opens, backSubBtn comes back to the tiles
# and backBtn to the carousel.
picker_with_empty_tile() {
  local thumbs w
  wait_picker 60
  mapfile -t thumbs < <(rects thumb)
  ((${#thumbs[@]} >= 2)) || fail "fewer than two thumbnails shown"
  read -r _ _ w _ <<<"${thumbs[0]}"
  [[ "$w" == 0.0 ]] || fail "the first tile shows a picture from $DAMAGED (${thumbs[0]})"
  read -r _ _ w _ <<<"${thumbs[1]}"
  [[ "$w" != 0.0 ]] || fail "the second tile shows no picture"
  tap ExTile
  wait_for 30 container
  tap backSubBtn
  wait_for 30 ExTile
  back_to_carousel
}

# The colouring screen without a picture: its bare layout, no canvas, tools that do nothing, and
# the shell's back button leaves it.
bare_screen() {
  wait_for 30 save_btn
  sleep 3
  shown container && fail "a canvas stands on $DAMAGED"
  shown OverlayImage && fail "an outline stands on $DAMAGED"
  local bucket
  bucket=$(rects fillbucket_tool_mc | head -n 1)
  tap fillbucket_tool_mc
  sleep 0.5
  [[ "$(rects selected | head -n 1)" != "$bucket" ]] || fail "a tool button reacts without a page"
  tap backSubBtn
  wait_for 30 ExTile
  shown save_btn && fail "the colouring screen stayed after going back"
  return 0
}

# The colouring screen works without the embedded fonts: the text tool writes in the device's
# font, and the picture is saved.
writes_text() {
  wait_for 30 container
  find_canvas
  select_tool text_tool_mc
  tap_canvas "$BAND"
  xdotool type --delay 50 "Hi"
  select_tool brush_tool_mc
  app_running || fail "the app ended writing a text without its fonts"
  save_and_wait 1
}

# One case a line: file (a path in the data folder or a role, see resolve), damage, start
# (first: no stored language; returning: English stored), the screen it goes to (home: stays
# on the first screen; settings: opens the settings; category: opens the category in front;
# page: also opens its first page), and what must be shown: an element name, "!name" for an
# element that must stay away, "retry:name" for the error box whose Retry, once the file is
# whole again, brings that element, or an outcome: quiet, picker, bare, text (see above).
while read -r file how start where expect; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  step "$file $how on a $start start, $where: expect $expect"
  COPY="$WORK/data-${file//\//_}-$how-$where"
  cp -r "$DATA" "$COPY"
  if ! read_on_the_way "$file"; then
    DAMAGED=$(resolve "$file")
    damage "$how"
  fi
  home="$WORK/home-${file//\//_}-$how-$where"
  mkdir -p "$home"
  [[ "$start" == returning ]] && cp "$STORE" "$home/mySO.ini"
  PICTURES="$home/pictures"
  start_app "$home" "$PICTURES" --data "$COPY"
  go "$where"
  case $expect in
    retryBTN) error_box ;;
    retry:*)
      error_box
      mend
      tap retryBTN
      wait_for 40 "${expect#retry:}"
      shown retryBTN && fail "Retry of a whole $DAMAGED shows the error box again"
      ;;
    quiet) quietly_back ;;
    picker) picker_with_empty_tile ;;
    bare) bare_screen ;;
    text) writes_text ;;
    !*)
      sleep 3
      shown "${expect#!}" && fail "$file $how shows ${expect#!}"
      ;;
    *) wait_for 40 "$expect" ;;
  esac
  sleep 0.5
  app_running || fail "the app ended on $file $how"
  quit_app
done <<'CASES'
lang.xml         missing       first      home      retry:langField
lang.xml         empty         first      home      retryBTN
lang.xml         not-xml       first      home      retryBTN
lang.xml         truncated     first      home      retryBTN
lang.xml         wrong-root    first      home      !langField
lang.xml         missing       returning  home      titleField
lang.xml         missing       returning  settings  retry:langField
lang.xml         empty         returning  settings  retryBTN
lang.xml         not-xml       returning  settings  retryBTN
lang.xml         truncated     returning  settings  retryBTN
lang.xml         wrong-root    returning  settings  !langField
menu1.xml        missing       returning  home      retry:titleField
menu1.xml        empty         returning  home      retryBTN
menu1.xml        not-xml       returning  home      retryBTN
menu1.xml        truncated     returning  home      retryBTN
menu1.xml        wrong-root    returning  home      !titleField
menu1.xml        absent-files  returning  home      retryBTN
menu1.xml        leaving       returning  home      retryBTN
category-picture truncated     returning  home      retry:titleField
category-picture empty         returning  home      retryBTN
page-list        missing       returning  category  retry:ExTile
page-list        empty         returning  category  retryBTN
page-list        not-xml       returning  category  retryBTN
page-list        truncated     returning  category  retryBTN
page-list        wrong-root    returning  category  quiet
page-list        absent-files  returning  category  quiet
page-list        leaving       returning  category  picker
thumbnail        truncated     returning  category  picker
thumbnail        empty         returning  category  picker
page-picture     missing       returning  page      bare
page-picture     empty         returning  page      bare
page-picture     truncated     returning  page      bare
fonts            empty         returning  page      text
fonts            truncated     returning  page      text
CASES
step "done"
