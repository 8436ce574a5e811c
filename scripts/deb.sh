#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from debian/ and checks them:
#   [JOBS=N] scripts/deb.sh [--install] [OUTDIR]        (OUTDIR: build-debian by default)
# The working tree (what git tracks, with its changes, and new files it does not
# ignore) is the upstream tarball without debian/; dpkg-buildpackage -us -uc builds
# it, its tests run by dh_auto_test, and lintian must report no error and no warning
# on the source and binary packages (pedantic tags are shown, not fatal). With
# --install (as root) it then runs the package's autopkgtest on this machine: the
# package installed beside gramps, the tests of debian/tests, the package removed.
set -euo pipefail
cd "$(dirname "$0")/.."
install=no
if [ "${1:-}" = "--install" ]; then install=yes; shift; fi
out=$(mkdir -p "${1:-build-debian}" && readlink -f "${1:-build-debian}")
scripts/install-deps.sh --test
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
src=$out/tovel-$upstream
rm -rf "$out"/tovel[-_]*
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | tar --null -T - -cf - | tar -C "$src" -xf -
tar -C "$out" --exclude="tovel-$upstream/debian" --sort=name --owner=0 --group=0 \
  -cJf "$out/tovel_$upstream.orig.tar.xz" "tovel-$upstream"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc)
changes=$(ls "$out"/tovel_"$version"_*.changes)
lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "$changes"
echo "lintian: no error and no warning on $(basename "$changes")"
deb=$(ls "$out"/tovel_"$version"_*.deb | grep -v dbgsym)
# What it holds: the installed files and no others, the dependencies found
# from the binaries, the desktop entry, listing, MIME types and manual pages
# each through its own checker (the quick package's test, on this package).
cmake -DDEB="$deb" -DOUT="$out/check" -DVERSION="$upstream" \
  -DLIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" -P tests/install/CheckPackage.cmake
if [ $install = yes ]; then
  # autopkgtest's null testbed is this machine: it installs the package and the
  # tests' dependencies (gramps) with apt, as root.
  autopkgtest --no-built-binaries "$src" "$deb" -- null
  apt-get remove -y -qq tovel
  # Removed, it leaves none of its files behind and dpkg knows none as its own.
  left=""
  while read -r f; do
    [ -e "/${f#./}" ] && [ ! -d "/${f#./}" ] && left="$left /${f#./}"
  done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)
  if [ -n "$left" ] || dpkg -S tovel.desktop /usr/bin/tovel-cli >/dev/null 2>&1; then
    echo "tovel removed, yet left:$left" >&2
    exit 1
  fi
  echo "tovel removed: none of its files is left"
fi
