#!/usr/bin/env bash
# A child's first visit, end to end, in a real window with real input: choose English, turn the
# carousel, open a category and a page, fill and brush, undo, save, colour on and answer the
# leave question on the way back to the picker (stay, then leave without saving), go back to
# the carousel, quit, and start again straight on the carousel of English. Every control is
# found by name, so the journey runs in any window and in the layout its shape gives.
# Usage: journey.sh HUELOO PNG_PROBE [WIDTHxHEIGHT]. Exits 77 when there is no Xvfb to test on.
set -euo pipefail
APP=$1
PROBE=$2
APP_SIZE=${3:-600x1000}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

start_display
fresh_home

step "first start"
start_app "$HOME_DIR" "$PICTURES"
wait_for 20 langField English
[[ "$(text_of catF)" == "Languages" ]] || fail "the first start's heading is '$(text_of catF)'"
shown bottomMenu && fail "the bottom menu is shown before a language is chosen"
tap langField English

step "carousel of English"
wait_for 20 catF Category
wait_for 20 titleField
[[ -s "$HOME_DIR/mySO.ini" ]] || fail "choosing a language stored nothing in $HOME_DIR"
grep -q '^clickedLid=1$' "$HOME_DIR/mySO.ini" || fail "the store does not hold language 1"

wait_front_settled
before=$(front_title)
step "swipe the carousel (front: $before)"
read -r front_x front_y <<<"$(centre "$(rects picture | tail -n 1)")"
# shellcheck disable=SC2046
drag $(awk -v x="$front_x" -v y="$front_y" 'BEGIN { print x + 200, y, x - 200, y }') 6 0.01
wait_front_settled
after=$(front_title)
[[ -n "$after" && "$after" != "$before" ]] || fail "a swipe left '$before' in front"

step "open the category $after"
tap_front
wait_for 20 titleTF "$after"
wait_picker 30

step "open the first page"
tap ExTile
wait_for 30 save_btn
wait_for 30 backSubBtn
wait_for 30 OverlayImage
find_canvas

# Places on the first Christmas page, in canvas pixels. The brush and the fill both start red,
# so the stroke goes where no fill reaches: along the hat's brim.
# The stroke is thin and its row may fall a pixel or two off, window pixels being coarser.
STROKE_X=(260 365 470)
STROKE_Y=(234 235 236 237 238 239 240 241 242)
# BAND (lib.sh) is joined to the page's outer margin.
HAT=350,150   # the top of the Santa's hat, a region of its own
HEART=90,405  # a region that nothing paints
step "brush a stroke (the brush is the tool the screen starts with)"
# shellcheck disable=SC2046
drag $(canvas_at 250 238) $(canvas_at 480 238) 15
step "fill the band, then the hat"
tap fillbucket_tool_mc
tap_canvas "$BAND"
tap_canvas "$HAT"

step "save"
save_and_wait 1
FIRST=$(newest_picture)
# Two saves in one second share a name; the second save is the undone picture.
sleep 1.1
step "undo the hat's fill and save again"
tap undo_btn
save_and_wait 2
SECOND=$(newest_picture)

name="^$SAVE_STAMP\.png$"
for file in "$FIRST" "$SECOND"; do
  [[ "$file" =~ $name ]] || fail "the saved picture is named '$file'"
  [[ "$file" == "HU_img_$(date +%Y)_"* ]] || fail "'$file' is not named after this year"
done
probe() { probe_png "$PICTURES/$1" "$BAND" "$HAT" "$HEART" "${STROKE[@]}"; }
STROKE=()
for x in "${STROKE_X[@]}"; do
  for y in "${STROKE_Y[@]}"; do STROKE+=("$x,$y"); done
done
probed=$(probe "$FIRST")
mapfile -t first <<<"$probed"
probed=$(probe "$SECOND")
mapfile -t second <<<"$probed"
echo "e2e: saved $FIRST: ${first[*]:0:4}"
echo "e2e: saved $SECOND: ${second[*]:0:4}"
WHITE="#FFFFFFFF"
for picture in first second; do
  declare -n p=$picture
  [[ "${p[0]}" == "720 1180" ]] || fail "the $picture picture is ${p[0]}, not 720 1180"
  [[ "${p[1]}" != "$WHITE" ]] || fail "the band of the $picture picture is not filled"
  [[ "${p[3]}" == "$WHITE" ]] || fail "the fill of the $picture picture ran into the heart"
  for ((i = 0; i < ${#STROKE_X[@]}; i++)); do
    column=("${p[@]:4+i*${#STROKE_Y[@]}:${#STROKE_Y[@]}}")
    [[ " ${column[*]} " =~ \ #FF(FF|F[0-9A-E]|E[0-9A-F])[0-4][0-9A-F][0-4][0-9A-F]\  ]] ||
      fail "no red brush paint at x ${STROKE_X[i]} of the $picture picture: ${column[*]}"
  done
done
[[ "${first[2]}" == "${first[1]}" ]] || fail "the hat was not filled with the band's colour"
[[ "${second[2]}" == "$WHITE" ]] || fail "undo left the hat filled (${second[2]})"

step "colour on; back asks before the change is lost, and stay keeps colouring"
tap_canvas "$HAT"
tap backSubBtn
wait_for 10 leave_dialog
tap leave_stay_btn
sleep 0.5
shown leave_dialog && fail "the leave question stayed after 'stay'"
shown save_btn || fail "'stay' left the colouring screen"
select_tool brush_tool_mc # the screen goes on taking taps

step "back to the picker, leaving without saving"
tap backSubBtn
wait_for 10 leave_dialog
tap leave_discard_btn
wait_for 20 ExTile
shown save_btn && fail "the colouring screen stayed after going back"
(($(find "$PICTURES" -name '*.png' | wc -l) == 2)) ||
  fail "leaving without saving wrote a picture: $(ls "$PICTURES")"
step "back to the carousel"
tap backBtn
wait_for 20 catF Category
wait_for 20 titleField
step "quit"
quit_app

step "start again"
start_app "$HOME_DIR" "$PICTURES"
wait_for 5 catF Category
shown langField && fail "a returning start shows the language list"
wait_for 20 titleField
shown bottomMenu || fail "a returning start shows no bottom menu"

step "My pictures keeps the saved picture"
tap gallery_btn
wait_for 20 galleryTile
(($(rects galleryTile | wc -l) == 1)) ||
  fail "My pictures shows $(rects galleryTile | wc -l) pictures, not the one saved twice"
step "colour it on: it opens as it was saved last"
tap galleryTile
wait_for 30 save_btn
wait_for 30 OverlayImage
find_canvas
save_and_wait 3
THIRD=$(newest_picture)
[[ "$THIRD" != "$SECOND" ]] || fail "saving the continued picture wrote over '$SECOND'"
probed=$(probe "$THIRD")
mapfile -t third <<<"$probed"
[[ "${third[*]}" == "${second[*]}" ]] ||
  fail "the continued picture is not the one saved: ${third[*]:0:4} against ${second[*]:0:4}"
step "back from a continued picture leads to My pictures"
tap backSubBtn
wait_for 20 galleryTile
(($(rects galleryTile | wc -l) == 1)) || fail "saving the continued picture added a picture"
quit_app
step "done"
