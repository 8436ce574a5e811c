#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the screenshots and the Debian
# package (its manual pages and checkers) need, and only those that are missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 unicode-data xvfb xauth xfonts-base xdotool imagemagick twm python3 ccache poppler-utils
      clang clang-format libclang-rt-14-dev libminizip-dev libicu-dev pkg-config
      scdoc groff-base file lintian desktop-file-utils appstream bash-completion)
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
