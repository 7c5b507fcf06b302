#!/usr/bin/env bash
# Usage: scripts/with-display tests/desktop_test.sh BUILD_DIR
# Installs the program and uses it from outside, under a window manager, with a German locale and
# keyboard. Every step waits for its effect, so nothing here depends on the machine's speed.
set -euo pipefail

work=$(mktemp -d)
title='^Tessarin  Version 1\.2$'
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/output" >&2 || true
    exit 1
}

await() {
    local deadline=$((SECONDS + 20))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

find_window() { xdotool search --onlyvisible --name "$1"; }
has_focus() { [[ $(xdotool getwindowfocus) == "$(find_window "$1")" ]]; }
window_count_is() { [[ $(xdotool search --onlyvisible --class tessarin | wc -l) == "$1" ]]; }
has_ended() { ! kill -0 "$1"; }
clipboard_is() { [[ $(xclip -selection clipboard -out) == "$1" ]]; }

# Openbox holds a click back until it has looked at it, and a key can overtake it meanwhile. It
# handles its own events in order: once it has answered a later request, the click is through.
desktop_count_is() { [[ $(xdotool get_num_desktops) == "$1" ]]; }
click() {
    local count=$(($(xdotool get_num_desktops) % 2 + 1))
    xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}" set_num_desktops $count
    await desktop_count_is $count
}

# Copies the text of the box that has the focus.
expect_text() {
    xdotool key End shift+Home ctrl+Insert
    await clipboard_is "$1"
}
expect_result() {
    local -A row=([A]=52 [V]=84 [M]=116 [O]=148 [d]=180 [m]=212)
    click 460 "${row[$1]}"
    expect_text "$2"
}

# The arguments are those of env.
expect_failed_start() {
    local status=0
    timeout 20 env "$@" "$program" 2>"$work/output" || status=$?
    ((status == 1)) || fail "status $status with $*"
}

for tool in cmake desktop-file-validate localedef openbox setxkbmap wmctrl xclip xdotool; do
    command -v $tool >/dev/null || fail "$tool is not installed"
done

echo "It installs with an icon and a valid desktop entry"
cmake --install "$1" --prefix "$work" >/dev/null
entry=$work/share/applications/tessarin.desktop
desktop-file-validate "$entry"
program=$work/bin/$(sed -n 's/^Exec=//p' "$entry")
[[ -f $program && -x $program ]] || fail "the desktop entry names no installed program"
[[ -s $work/share/icons/hicolor/32x32/apps/tessarin.png ]] || fail "no icon"

echo "Without a display it says so in one line"
for no_display in --unset=DISPLAY DISPLAY=nonsense; do
    expect_failed_start $no_display
    [[ $(<"$work/output") == "Die Anzeige (Display) kann nicht geöffnet werden." ]] ||
        fail "with $no_display"
done

echo "With a display, a failed start gives Qt's reason"
expect_failed_start QT_QPA_PLATFORM=absent
grep -q 'plugin "absent"' "$work/output" || fail "the plug-in is not named"
expect_failed_start --unset=DISPLAY WAYLAND_DISPLAY=absent
grep -q 'plugin "wayland"' "$work/output" || fail "it did not turn to Wayland"

echo "It prefers X to Wayland, passes on debug output and leaves Qt's shared runtime folder alone"
shared=$TMPDIR/runtime-$(id -un)
mkdir -m 700 "$shared"
env -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=absent XDG_SESSION_TYPE=wayland \
    QT_LOGGING_RULES=qt.qpa.plugin.debug=true "$program" 2>"$work/output" &
await find_window "$title"
[[ $(grep -m 1 'Attempting to load' "$work/output") == *'"xcb"'* ]] || fail "X was not tried first"
[[ -d $shared ]] || fail "it removed $shared"
kill $!
wait $! || true

echo "It opens, whatever its arguments"
localedef --inputfile=de_DE --charmap=UTF-8 "$work/de_DE.UTF-8"
setxkbmap de
openbox --startup "touch $work/ready" >/dev/null 2>&1 &
await test -e "$work/ready"
mkdir -m 700 "$work/own"
# Everywhere it might write is one folder. As GNOME, because there Qt has Enter press buttons.
# The theme is named, not the desktop: given the desktop, Qt prefers its GTK plug-in, which leaks.
env -C "$work/own" HOME="$work/own" TMPDIR="$work/own" XDG_RUNTIME_DIR="$work/own" \
    LOCPATH="$work" LANG=de_DE.UTF-8 QT_QPA_PLATFORMTHEME=gnome \
    "$program" -title Wrong >"$work/output" 2>&1 &
process=$!
await has_focus "$title"
window=$(find_window "$title")

echo "The credit box survives pasting from an empty clipboard"
click 60 250 2
click 60 250
xdotool key ctrl+v shift+Insert

echo "It calculates a cylinder, typed with a dead key, a comma and the keypad"
click 50 135
xdotool key dead_circumflex 2 1 Tab 1 Tab KP_0 KP_Separator KP_5 alt+b
expect_text 0.5
expect_result A 3,1415
expect_result M 6,28318
expect_result V 3,1415
expect_result O 12,5663
expect_result d 2,236
expect_result m 1,5707

echo "Alt+L clears before the next key arrives, and Enter presses no button"
xdotool key --delay 0 alt+l 4 Tab Tab Tab Return
click 230 52
expect_text 4
click 460 52
xdotool type leer
expect_text leer

echo "The context menu pastes unfiltered, and Ctrl+V does not paste"
click 230 116
# The menu is a window of its own, and swallows the keys that reach it before it has closed.
xdotool key ctrl+v 7 Menu
await window_count_is 2
xdotool key p
await window_count_is 1
expect_text 7leer

echo "It refuses a ring that is wider inside than outside"
click 50 152
xdotool key Tab 6 alt+b
await has_focus '^kalvo-tessar$'
xdotool key Return
await has_focus "$title"
expect_text 6
click 460 52
xdotool type 0
expect_text 0

echo "It closes with status 0, having printed nothing and left no file"
wmctrl -i -c "$window"
await has_ended $process
wait $process || fail "status $?"
[[ ! -s $work/output ]] || fail "it printed something"
[[ -z $(ls -A "$work/own") ]] || fail "it left behind: $(ls -A "$work/own")"
