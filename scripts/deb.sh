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
lintian --pedantic --display-info --fail-on error,warning --no-tag-display-limit "$changes"
echo "lintian: no error and no warning on $(basename "$changes")"
if [ $install = yes ]; then
  # autopkgtest's null testbed is this machine: it installs the package and the
  # tests' dependencies (gramps) with apt, as root.
  autopkgtest --no-built-binaries "$src" "$out"/tovel_"$version"_*.deb -- null
  apt-get remove -y -qq tovel
fi
