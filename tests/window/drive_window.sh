#!/usr/bin/env bash
# Drives the real velmar window on a private Xvfb display with xdotool, as a user would:
# press the button, type a file name into the open dialog, read and confirm the boxes.
# usage: drive_window.sh VELMAR FIXTURE_DIR CASE VELMARC
#   CASE: success_after_cancel | optimise | compile_error | missing_file | write_failure |
#         keyboard | listing_failure
#   VELMARC: the command line, whose output the window's must equal
set -uo pipefail

# On a busy machine GTK's dialog now and then opens a modal error box of its own from
# one of its background file queries and waits on it, with the dialog still shown; such
# a run ends with this code and the case is run afresh, at most three times.
readonly gtk_dialog_stuck=75
if [ -z "${WINDOW_CASE_ATTEMPT:-}" ]; then
  for attempt in 1 2 3; do
    WINDOW_CASE_ATTEMPT=$attempt bash "$0" "$@"
    code=$?
    [ "$code" -ne "$gtk_dialog_stuck" ] && exit "$code"
    echo "GTK's open dialog got stuck (attempt $attempt)" >&2
  done
  exit 1
fi

velmar=$(realpath "$1")
fixtures=$(realpath "$2")
case_name=$3
velmarc=$(realpath "$4")

work=$(mktemp -d)
patience=600  # polls of 50 ms: a machine busy with other tests can make GTK slow
xvfb_pid=""
velmar_pid=""

cleanup() {
  [ -n "$velmar_pid" ] && kill "$velmar_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

die() {  # MESSAGE [EXIT_CODE]
  echo "FAIL ($case_name): $1" >&2
  [ -s "$work/stderr" ] && { echo "--- velmar's standard error:" >&2; cat "$work/stderr" >&2; }
  [ -s "$work/xvfb.log" ] && { echo "--- Xvfb's log:" >&2; cat "$work/xvfb.log" >&2; }
  exit "${2:-1}"
}

# Runs COMMAND every 50 ms until it succeeds; fails once patience runs out.
poll() {  # COMMAND...
  for _ in $(seq $patience); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

expect_equal() {  # WHAT EXPECTED ACTUAL
  [ "$2" == "$3" ] || die "$1: expected [$2], got [$3]"
}

# Xvfb picks a free display itself and reports its number on file descriptor 3. Without
# -noreset it resets whenever its last client leaves, and a client connecting during the
# reset fails; each search of this script is a client that comes and goes.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  poll test -s "$work/display" || die "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# A search fails with BadWindow when a window vanishes while it looks at it; polling
# the search copes with that and with windows that are still on their way.
find_window() {  # REGEX
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_shown() {  # REGEX; sets window
  window=$(find_window "$1")
  [ -n "$window" ]
}

window_hidden() {  # REGEX
  [ -z "$(find_window "$1")" ]
}

# Sets window to the first visible window whose caption matches REGEX.
wait_window() {
  poll window_shown "$1" || die "no window named $1"
}

wait_window_gone() {  # REGEX [EXIT_CODE]
  poll window_hidden "$1" || die "window $1 still shown" "${2:-1}"
}

start_velmar() {
  (cd "$work" && HOME="$work" exec "$velmar" >"$work/stdout" 2>"$work/stderr") &
  velmar_pid=$!
  wait_window '^Velmar Pascal compiler$'
  main_window=$window
}

press_button() {
  xdotool mousemove --window "$main_window" 116 28 click 1
}

tick_optimise() {
  xdotool mousemove --window "$main_window" 40 58 click 1
}

type_into_dialog() {  # TEXT
  wait_window '^Open$'
  xdotool windowfocus --sync "$window"
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_window_gone '^Open$' $gtk_dialog_stuck
}

cancel_dialog() {
  wait_window '^Open$'
  xdotool windowfocus --sync "$window" key Escape
  wait_window_gone '^Open$' $gtk_dialog_stuck
}

# The boxes carry their text in the icon name (see shell/window/message_boxes.cpp).
box_text() {  # BOX
  xprop -id "$1" -notype WM_ICON_NAME | sed -e 's/^WM_ICON_NAME = "//' -e 's/"$//'
}

expect_box() {  # TEXT
  wait_window '^Velmar$'
  expect_equal "box text" "$1" "$(box_text "$window")"
}

confirm_box() {
  xdotool windowfocus --sync "$window" key Return
  wait_window_gone '^Velmar$'
}

# The window's output must be velmarc's for the same source and options.
expect_velmarc_output() {  # FILE.prg [OPTION]
  local folder="$work/velmarc${2:-}"
  mkdir -p "$folder"
  cp "$fixtures/$1" "$folder/"
  (cd "$folder" && "$velmarc" ${2:-} "$1" >/dev/null) || die "velmarc ${2:-} $1 failed"
  cmp -s "$folder/$1.asm" "$work/$1.asm" || die "$1.asm is not what velmarc ${2:-} writes"
}

expect_file_end() {  # FILE TEXT
  expect_equal "end of $(basename "$1")" "$2" "$(tail -c "${#2}" "$1")"
}

velmar_ended() {
  ! kill -0 "$velmar_pid" 2>/dev/null
}

expect_exit() {  # CODE
  poll velmar_ended || die "velmar still running"
  wait "$velmar_pid"
  local code=$?
  velmar_pid=""
  expect_equal "exit code" "$1" "$code"
}

expect_idle() {
  kill -0 "$velmar_pid" 2>/dev/null || die "velmar has ended"
  [ -n "$(find_window '^Velmar Pascal compiler$')" ] || die "main window gone"
}

cp "$fixtures"/*.prg "$work"/
mkdir -p "$work/.local/share"  # where the GTK dialog keeps its recent files
start_display
start_velmar

case $case_name in
  success_after_cancel)
    press_button
    cancel_dialog
    expect_idle
    [ -e "$work/error.prg" ] && die "a cancelled dialog wrote error.prg"
    press_button
    type_into_dialog "$work/hello.prg"
    expect_box "File compiled successfully in $work/hello.prg.asm !"
    expect_equal "first output line" "      org   23900" "$(head -n 1 "$work/hello.prg.asm" | tr -d '\r')"
    expect_velmarc_output hello.prg
    confirm_box
    expect_exit 0
    ;;
  optimise)
    tick_optimise
    press_button
    type_into_dialog "$work/hello.prg"
    expect_box "File compiled successfully in $work/hello.prg.asm !"
    expect_velmarc_output hello.prg -O
    confirm_box
    expect_exit 0
    ;;
  compile_error)
    # The failed compilation also removes the program an earlier run left.
    printf '      org   23900\r\n      ret\r\n' >"$work/broken.prg.asm"
    press_button
    type_into_dialog "$work/broken.prg"
    expect_box "(3) Error: Error in expression."
    expect_file_end "$work/error.prg" $'  I := ;\r      << \a(3) Error: Error in expression. >>'
    [ -e "$work/broken.prg.asm" ] && die "the compile error left broken.prg.asm"
    confirm_box
    expect_exit 3
    ;;
  missing_file)
    press_button
    type_into_dialog "$work/missing.prg"
    expect_box "Error opening input file $work/missing.prg: No such file or directory"
    confirm_box
    expect_exit 1
    expect_equal "standard output" "Error opening input file $work/missing.prg" "$(cat "$work/stdout")"
    ;;
  keyboard)
    # Space and Enter press the focused button, which has the focus from the start.
    xdotool windowfocus --sync "$main_window" key space
    cancel_dialog
    expect_idle
    xdotool windowfocus --sync "$main_window" key Return
    type_into_dialog "$work/hello.prg"
    expect_box "File compiled successfully in $work/hello.prg.asm !"
    confirm_box
    expect_exit 0
    ;;
  listing_failure)
    # The listing cannot be created: a box says so before the window closes.
    mkdir "$work/error.prg"
    xdotool windowfocus --sync "$main_window" key Return
    type_into_dialog "$work/hello.prg"
    expect_box "Error opening input file error.prg: Is a directory"
    [ -e "$work/hello.prg.asm" ] && die "the failed compilation left hello.prg.asm"
    confirm_box
    expect_exit 1
    expect_equal "standard output" "Error opening input file error.prg" "$(cat "$work/stdout")"
    expect_equal "standard error" "velmar: error.prg: Is a directory" "$(cat "$work/stderr")"
    ;;
  write_failure)
    # Every write to the output file fails: the error box names the failure, the window stays.
    cp "$work/hello.prg" "$work/full.prg"
    ln -s /dev/full "$work/full.prg.asm"
    press_button
    type_into_dialog "$work/full.prg"
    expect_box "$work/full.prg.asm: No space left on device"
    confirm_box
    expect_idle
    press_button
    cancel_dialog
    expect_idle
    ;;
  *)
    die "unknown case"
    ;;
esac
echo "PASS ($case_name)"
