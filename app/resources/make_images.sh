#!/usr/bin/env bash
# Redraws the banner and the icons in this folder. Only needed after a change
# to make_images.py: the build uses the committed PNG files and needs none of
# these packages.
set -euo pipefail
cd "$(dirname "$0")"

packages=(python3-pil fonts-dejavu-core fonts-wqy-microhei)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q "${missing[@]}"
fi

# Debian's interpreter, which sees the Pillow installed above.
/usr/bin/python3 make_images.py
