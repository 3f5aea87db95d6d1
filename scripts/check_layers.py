#!/usr/bin/env python3
"""Fails when the code's folders depend on each other the wrong way.

Each layer is a library whose own folder is its include root: src/rules,
src/presentation, src/desktop. A layer may include its own headers and those of
the layers below it, never those above; within the source tree, no folder may
include a folder that includes it back. The build already refuses an include
of a layer above; this check also catches a cycle between folders of one layer.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent / "src"
layers = ["rules", "presentation", "desktop"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folders_of(layer):
    return {p.parent.relative_to(root / layer).as_posix() or "."
            for p in (root / layer).rglob("*") if p.suffix in (".h", ".cpp")}


# Where each header lives: "battle/turn.h" -> ("rules", "battle").
home = {}
for layer in layers:
    for path in (root / layer).rglob("*.h"):
        rel = path.relative_to(root / layer)
        home[rel.as_posix()] = (layer, rel.parent.as_posix() or ".")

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
            there = home[name]
            if layers.index(there[0]) > layers.index(layer):
                faults.append(f"{path.relative_to(root)} includes {there[0]}/{name}, a layer above")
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
