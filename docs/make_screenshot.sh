#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the built window on a virtual X server,
# pastes a list of names, presses 开始排序 and photographs the window's
# client area. Usage: docs/make_screenshot.sh [path/to/lorvane]
# Installs its own tools; the build and the tests need none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--inside-x" ]; then
  program=$2
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(xdotool search --sync --onlyvisible --name '^Lorvane$' | head -1)
  sleep 1
  xwininfo -id "$window" | grep -E 'Width|Height'
  printf '王李\n张三（主任）\n丁鑫\n刘䶮\n买买提・艾力\n赵孟𫖯\n陈晓明\n赵敏 (副主任)\n周杰\n' |
    xclip -selection clipboard
  # The focus starts in the input area.
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+v
  # 开始排序: frame at 12,145, button at 237,403 in it, 136 x 31.
  xdotool mousemove --window "$window" 317 563 click 1
  sleep 1
  eval "$(xwininfo -id "$window" |
    awk '/Absolute upper-left X/{print "x=" $NF} /Absolute upper-left Y/{print "y=" $NF}
         /Width/{print "w=" $NF} /Height/{print "h=" $NF}')"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage docs/screenshot.png
  exit 0
fi

program=${1:-build/release/app/lorvane}
packages=(xvfb xauth x11-utils xdotool xclip imagemagick)
scripts/install-packages "${packages[@]}"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$program"
identify docs/screenshot.png
