#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program as a screen reader meets it, through the AT-SPI tree.

Run inside a display and a D-Bus session with the accessibility bus (see
atspi-test.sh). Starts tovel on a GEDCOM file, checks the main window's
controls by their names and its combo boxes by their captions, opens the
find window and checks its combo boxes so, presses "Show the family tree", and
checks that the tree's people are children of the picture with their names
and boxes. Prints the dump; exits non-zero on the first fault.
"""
import os
import subprocess
import sys
import time

import pyatspi


def find(node, pred, depth=0):
    if node is None or depth > 40:
        return None
    if pred(node):
        return node
    for i in range(node.childCount):
        hit = find(node.getChildAtIndex(i), pred, depth + 1)
        if hit is not None:
            return hit
    return None


def names_in(node, depth=0, found=None):
    found = set() if found is None else found
    if node is not None and depth <= 12:
        found.add((node.getRoleName(), node.name))
        for i in range(node.childCount):
            names_in(node.getChildAtIndex(i), depth + 1, found)
    return found


def dump(node, out, depth=0):
    if node is None or depth > 12:
        return
    ext = ""
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        ext = " [%d,%d %dx%d]" % (e.x, e.y, e.width, e.height)
    except NotImplementedError:
        pass
    out.append("%s%s %r%s" % ("  " * depth, node.getRoleName(), node.name, ext))
    if node.getRoleName() == "popup menu":
        return  # the menus' items are not what this looks at
    for i in range(node.childCount):
        dump(node.getChildAtIndex(i), out, depth + 1)


def all_nodes(node, depth=0):
    if node is None or depth > 12:
        return []
    nodes = [node]
    for i in range(node.childCount):
        nodes += all_nodes(node.getChildAtIndex(i), depth + 1)
    return nodes


def check_combos(out, combos, names):
    """Each combo box named by its caption, described, and labelled where it has a label."""
    found = {c.name for c in combos}
    if not names <= found:
        fail(out, "combo boxes named %r, wanted %r" % (sorted(found), sorted(names)))
    for c in combos:
        if c.name in names and not c.description:
            fail(out, "the combo box %r has no description" % c.name)


def wait_for(pred, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        hit = pred()
        if hit is not None:
            return hit
        time.sleep(0.3)
    return None


def fail(out, message):
    print("\n".join(out))
    print("FAIL: " + message)
    sys.exit(1)


def main():
    tovel, ged = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([tovel, ged], env=env)
    out = []
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: find(desktop, lambda n: n.getRoleName() == "application" and n.name == "tovel", 1))
        if app is None:
            fail(out, "tovel does not appear on the accessibility bus")
        main_window = wait_for(lambda: find(app, lambda n: n.getRoleName() == "frame" and "individuals" in n.name))
        if main_window is None:
            fail(out, "the main window with its file is not there")
        out.append("== main window")
        dump(main_window, out)
        names = names_in(main_window)
        for want in [("push button", "Show the family tree"), ("push button", "Show the list"),
                     ("push button", "Open"), ("push button", "Find")]:
            if want not in names:
                fail(out, "no %s named %r" % want)
        if ("push button", "Go") in names:
            fail(out, 'a button is still named "Go"')
        for label in ("Show", "List", "Current"):
            node = find(main_window, lambda n: n.getRoleName() == "label" and n.name == label)
            targets = [t for r in node.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABEL_FOR
                       for t in [r.getTarget(i) for i in range(r.getNTargets())]]
            if not targets:
                fail(out, "the label %r labels nothing" % label)
        # A combo box says what it chooses, not only its current item.
        combos = [n for n in all_nodes(main_window) if n.getRoleName() == "combo box"]
        check_combos(out, combos, {"Show", "List"})
        find_button = find(main_window, lambda n: n.getRoleName() == "push button" and n.name == "Find")
        find_button.queryAction().doAction(0)
        # A plain top-level widget, which AT-SPI shows as a filler.
        find_window = wait_for(lambda: find(app, lambda n: n.getRoleName() in ("frame", "filler") and n.name == "Find",
                                            1))
        if find_window is None:
            fail(out, "the find window did not open")
        out.append("== find window")
        dump(find_window, out)
        combos = [n for n in all_nodes(find_window) if n.getRoleName() == "combo box"]
        check_combos(out, combos, {"Results", "Question", "Sounds like"})
        show = find(main_window, lambda n: n.getRoleName() == "push button" and n.name == "Show the family tree")
        show.queryAction().doAction(0)
        tree = wait_for(lambda: find(app, lambda n: n.getRoleName() == "frame" and n.name
                                     and n.name != main_window.name, 1))
        if tree is None:
            fail(out, "the tree window did not open")
        picture = wait_for(lambda: find(tree, lambda n: n.getRoleName() == "list" and n.childCount > 0))
        out.append("== tree window")
        dump(tree, out)
        if picture is None:
            fail(out, "the tree's picture has no people")
        for i in range(picture.childCount):
            person = picture.getChildAtIndex(i)
            e = person.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if person.getRoleName() != "list item" or not person.name or e.width <= 0 or e.height <= 0:
                fail(out, "person %d: %s %r %dx%d" % (i, person.getRoleName(), person.name, e.width, e.height))
        bar = names_in(find(tree, lambda n: n.getRoleName() == "tool bar"))
        for key in ("GoBack", "UpArrow", "DownArrow"):
            if ("push button", key) in bar:
                fail(out, "a toolbar button is named " + key)
        print("\n".join(out))
        print("OK: %d people in the picture" % picture.childCount)
    finally:
        proc.terminate()
        proc.wait(10)


if __name__ == "__main__":
    main()
