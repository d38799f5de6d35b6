#!/usr/bin/env bash
# Redraws the banner and the icons in this folder. Only needed after a change
# to make_images.py: the build uses the committed PNG files and needs none of
# these packages.
set -euo pipefail
cd "$(dirname "$0")"

packages=(python3-pil fonts-dejavu-core fonts-wqy-microhei)
../../scripts/install-packages "${packages[@]}"

# Debian's interpreter, which sees the Pillow installed above.
/usr/bin/python3 make_images.py
