#!/usr/bin/env python3
"""Fails when the code's folders depend on each other the wrong way.

Each layer is a library whose own folder is its include root: src/rules,
src/presentation, and a front end: src/desktop or src/web. A layer may include
its own headers and those of the layers below it, never those above, and one
front end never the other's; within the source tree, no folder may include a
folder that includes it back. The build already refuses an include
of a layer above; this check also catches a cycle between folders of one layer.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent / "src"
layers = ["rules", "presentation", "desktop", "web"]
# The front ends stand side by side, over the presentation.
level = {"rules": 0, "presentation": 1, "desktop": 2, "web": 2}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folders_of(layer):
    return {p.parent.relative_to(root / layer).as_posix() or "."
            for p in (root / layer).rglob("*") if p.suffix in (".h", ".cpp")}


# Where each header lives: "battle/turn.h" -> [("rules", "battle")]; two front
# ends may each have a header of the same name.
home = {}
for layer in layers:
    for path in (root / layer).rglob("*.h"):
        rel = path.relative_to(root / layer)
        home.setdefault(rel.as_posix(), []).append((layer, rel.parent.as_posix() or "."))

edges = {}
faults = []
for layer in layers:
    for path in (root / layer).rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        here = (layer, path.parent.relative_to(root / layer).as_posix() or ".")
        for name in include.findall(path.read_text(encoding="utf-8")):
            if name not in home:
                continue
            # The compiler looks in the layer's own folder first, then below.
            places = sorted(home[name], key=lambda place: (
                place[0] != layer, level[place[0]] >= level[layer], -level[place[0]]))
            there = places[0]
            if level[there[0]] > level[layer]:
                faults.append(f"{path.relative_to(root)} includes {there[0]}/{name}, a layer above")
            elif level[there[0]] == level[layer] and there[0] != layer:
                faults.append(f"{path.relative_to(root)} includes {there[0]}/{name}, "
                              "the other front end")
            if there != here:
                edges.setdefault(here, set()).add(there)


def cycle_from(start):
    stack, seen = [(start, [start])], set()
    while stack:
        node, trail = stack.pop()
        for nxt in edges.get(node, ()):
            if nxt == start:
                return trail + [start]
            if nxt not in seen:
                seen.add(nxt)
                stack.append((nxt, trail + [nxt]))
    return None


for node in sorted(edges):
    trail = cycle_from(node)
    if trail:
        faults.append("folders include each other: " + " -> ".join("/".join(n) for n in trail))
        break

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"{len(edges)} folders include only folders below them")
