#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, and only those:
#   scripts/install-deps.sh          what building and running the program need
#   scripts/install-deps.sh --test   that and what the tests, the sanitizer and fuzz builds,
#                                    the screenshots and the Debian packages and their checkers need
set -euo pipefail
# Building and running: the compiler and build tools, Qt, libzip, the Unicode data and
# python3 for the casing tables, scdoc for the manual pages, Qt's window-system plugins,
# the text viewer's font, Qt's image readers for WebP, TIFF and other picture formats, Qt's
# lrelease and its own dialogs' translations.
pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libzip-dev libicu-dev
      unicode-data python3 scdoc fonts-liberation2 qt6-image-formats-plugins
      qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev ccache
         clang clang-format libclang-rt-14-dev
         xvfb xauth xfonts-base xdotool imagemagick twm poppler-utils
         groff-base file lintian desktop-file-utils appstream bash-completion shared-mime-info
         debhelper autopkgtest at-spi2-core python3-pyatspi dbus)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
