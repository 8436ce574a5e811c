#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every #include of src/ and app/, quoted or in angle brackets,
against the floors table (src/floors.txt), and fails on:

  - an include into a folder the table does not allow the including folder;
  - a folder the table does not know, or a row for a folder with no files;
  - an arrow of the table that no include uses (the table says what the
    code does, not what it might);
  - a circle of floors in the table, or a circle of includes of any length
    between files (a header and its source counting as one);
  - a row outside src/shell/ and app/ that names src/shell/.

    check_floors.py SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^">]+)[">]', re.MULTILINE)


def folder_of(path):
    """The table's name of a file's folder: 'src/tree/ui/frmTree.h' ->
    'tree/ui', 'src/tree/TreeState.h' -> 'tree', 'app/cli/Cli.h' ->
    'app/cli', 'app/tovel.cpp' -> 'app'."""
    top, _, rel = path.partition("/")
    parts = rel.split("/")
    if top == "app":
        return "app/" + parts[0] if len(parts) >= 2 else "app"
    if len(parts) >= 3 and parts[1] == "ui":
        return parts[0] + "/ui"
    return parts[0]


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, sep, rest = line.partition(":")
            if not sep:
                raise SystemExit(f"{path}:{n}: expected 'folder: folders'")
            table[name.strip()] = set(rest.split())
    return table


def sources(root):
    """Every .cpp and .h of src/ and app/, as 'src/...' and 'app/...' paths."""
    found = []
    for top in ("src", "app"):
        for dirpath, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    found.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return found


def resolve(root, shown, kind, inc):
    """The file of ours an include names, as 'src/...' or 'app/...', or None
    for a library's header or a generated one. The include folders are src/
    and app/ (app/cli/Cli.h is "cli/Cli.h"); a quoted name is also looked for
    beside the file."""
    if kind == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(shown), inc)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, beside)):
            return beside
    first = inc.split("/", 1)[0]
    for top in ("src", "app"):
        # A folder of ours names the file even before it exists: the
        # include fails to build then, but it is up a floor all the same.
        if os.path.isfile(os.path.join(root, top, inc)) or ("/" in inc and os.path.isdir(os.path.join(root, top, first))):
            return f"{top}/{inc}"
    return None


def circles(graph):
    """Each group of nodes that reach each other (Tarjan's strongly
    connected components, more than one node), as one circle through it
    starting at its smallest node."""
    index, low, stack, on, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        # Iterative, so a deep include chain cannot exhaust Python's stack.
        work = [(v, iter(sorted(graph.get(v, ()))))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph.get(w, ())))))
                    advanced = True
                    break
                if w in on:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = set()
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.add(w)
                    if w == node:
                        break
                if len(group) > 1:
                    groups.append(group)

    for v in sorted(graph):
        if v not in index:
            visit(v)
    result = []
    for group in groups:
        start = min(group)
        # The shortest way round from start, by a search inside the group.
        back = {start: None}
        queue = [start]
        end = None
        while queue and end is None:
            nxt = []
            for v in queue:
                for w in sorted(graph.get(v, ())):
                    if w == start:
                        end = v
                        break
                    if w in group and w not in back:
                        back[w] = v
                        nxt.append(w)
                if end is not None:
                    break
            queue = nxt
        path = []
        v = end
        while v is not None:
            path.append(v)
            v = back[v]
        path.reverse()
        result.append(path + [start])
    return sorted(result)


def check(root):
    """The faults of the tree at root, one line each."""
    table_path = os.path.join(root, "src", "floors.txt")
    table = read_table(table_path)
    faults = []
    used = {name: set() for name in table}
    units = {}
    seen_folders = set()
    for shown in sources(root):
        with open(os.path.join(root, shown), encoding="utf-8", errors="replace") as f:
            text = f.read()
        here = folder_of(shown)
        seen_folders.add(here)
        unit = os.path.splitext(shown)[0]
        edges = units.setdefault(unit, set())
        if here not in table:
            faults.append(f"{shown}: folder {here} is not in src/floors.txt")
            continue
        for kind, inc in INCLUDE.findall(text):
            target = resolve(root, shown, kind, inc)
            if target is None:
                continue
            spelled = f"{kind}{inc}{'>' if kind == '<' else kind}"
            edges.add(os.path.splitext(target)[0])
            there = folder_of(target)
            if there == here:
                continue
            if here.startswith("app/cli") and there.endswith("/ui"):
                faults.append(f"{shown}: includes {spelled}; tovel-cli includes no window")
            elif there not in table[here]:
                faults.append(f"{shown}: includes {spelled}, but {here} may not include {there}")
            else:
                used[here].add(there)
    for name in sorted(table):
        if name not in seen_folders:
            faults.append(f"src/floors.txt: {name} has a row but no files")
            continue
        for there in sorted(table[name] - used[name]):
            faults.append(f"src/floors.txt: {name} may include {there}, but no file of {name} does")
        if not (name.startswith("shell") or name.startswith("app")) and {"shell", "shell/ui"} & table[name]:
            faults.append(f"src/floors.txt: {name} may include src/shell/, which only app/ and shell/ui include")
    for circle in circles({name: table[name] - {name} for name in table}):
        faults.append("src/floors.txt: a circle of floors: " + " -> ".join(circle))
    # A header and its source are one unit: Casing.cpp including
    # TextDecoding.h while TextDecoding.cpp includes Casing.h is a circle too.
    for circle in circles({u: edges - {u} for u, edges in units.items()}):
        faults.append("a circle of includes: " + " -> ".join(circle))
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the floors")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
