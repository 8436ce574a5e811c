#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs atspi_tree.py in a display of its own and a D-Bus session with the
# accessibility bus: at-spi2-core, python3-pyatspi, xvfb, dbus.
# Usage: atspi-test.sh TOVEL GEDCOM
set -eu
here=$(dirname "$0")
# The program draws in this display: a platform chosen outside (the package
# build's offscreen, say) would keep it off the accessibility bus.
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  /usr/bin/python3 "$0/atspi_tree.py" "$1" "$2"
  rc=$?
  kill $launcher 2>/dev/null || true
  exit $rc' "$here" "$1" "$2"
