#!/usr/bin/env python3
"""Lists which module folder includes from which, and fails on a circle.

Files include one another by bare name, so each quoted include is resolved by file
name to the folder that holds it (names are unique across the tree; a name found
nowhere, such as a generated header, is skipped). An include between two folders
counts between the two sibling folders that contain them: adapter/board/vxm_bus.h
included from frontend/menu/ counts as frontend -> adapter, from adapter/runtime/ as
runtime -> board. A header that declares a variable or function defined in another
folder counts the same way (adapter/board/x.h declaring what adapter/runtime/y.cpp
defines is board -> runtime), so a definition cannot hide a circle that an include
would show. Files in a folder itself (adapter/fe_adapter.h) are its interface
to the folders inside it, so a parent and its own child folders are not compared.

The game's module folders (adapter/game/*) call one another as the game's routines do,
in every direction: which module calls which is listed for information, and circles of
calls among them are not faults. Their includes and declarations are held to the rule
of every other folder: no two module folders include from each other, and inside a
module (enemies/s23_vehicles/, large_objects/s35_object_b/) no two of its folders do.

Usage: scripts/folder_deps.py [root]    (exit status 1 when folders form a circle)
"""
import os
import re
import sys

TOP = ("adapter", "frontend")
GAME = "adapter/game/"
DEFINE = re.compile(r"RC_ROUTINE\(\s*0x[0-9A-Fa-f]{6}\s*,\s*(rc_\w+)\s*\)")
NAME = re.compile(r"\brc_\w+")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# File-scope declarations in a header and definitions in a source, by name (a line that
# starts in column 0, as every file-scope line of the tree does).
EXTERN = re.compile(r"^extern\s+(?!\"C\")[^;(]*?\b(\w+)\s*(?:\[[^\]]*\]\s*)*;", re.M)
FUNCTION_DECL = re.compile(r"^(?!typedef|using|return|#)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&](\w+)\s*\([^;{]*\)\s*(?:noexcept\s*)?;", re.M)
VARIABLE_DEF = re.compile(r"^(?!extern|static|typedef|using|return|#)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&](\w+)\s*(?:\[[^\]]*\]\s*)*(?:=[^;]*)?;", re.M)
FUNCTION_DEF = re.compile(r"^(?!static|typedef|using|return|#)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&](\w+)\s*\([^;{]*\)\s*(?:noexcept\s*)?\{", re.M)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def strip_comments(text):
    return COMMENT.sub("", text)


def sources(root):
    for top in TOP:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), root)


def sibling_edge(a, b):
    """The sibling folders that an include from folder a of folder b runs between."""
    pa, pb = a.split("/"), b.split("/")
    n = 0
    while n < min(len(pa), len(pb)) and pa[n] == pb[n]:
        n += 1
    if n == len(pa) or n == len(pb):
        return None  # one folder holds the other
    prefix = "/".join(pa[:n])
    return (prefix + "/" if prefix else "") + pa[n], (prefix + "/" if prefix else "") + pb[n]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = list(sources(root))
    where = {}
    for f in files:
        where.setdefault(os.path.basename(f), []).append(os.path.dirname(f))
    twice = {n: d for n, d in where.items() if len(d) > 1}
    for name, dirs in sorted(twice.items()):
        print(f"name in more than one folder: {name}: {', '.join(dirs)}")

    edges = {}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8") as fh:
            text = fh.read()
        for inc in INCLUDE.findall(text):
            dirs = where.get(os.path.basename(inc))
            if not dirs or len(dirs) != 1:
                continue
            src, dst = os.path.dirname(f), dirs[0]
            if src != dst:
                edges.setdefault((src, dst), []).append(f"{os.path.basename(f)} -> {inc}")

    # A header that declares a variable or a function defined in another folder ties its
    # own folder to that one as firmly as an include would: every file that uses the
    # declaration needs the definition.
    declared = {}
    defined = {}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8") as fh:
            text = strip_comments(fh.read())
        folder = os.path.dirname(f)
        if f.endswith(".h"):
            for name in EXTERN.findall(text) + FUNCTION_DECL.findall(text):
                declared.setdefault(name, set()).add((folder, os.path.basename(f)))
        else:
            for name in VARIABLE_DEF.findall(text) + FUNCTION_DEF.findall(text):
                defined.setdefault(name, set()).add((folder, os.path.basename(f)))
    for name, headers in declared.items():
        homes = defined.get(name, set())
        if len(homes) != 1:
            continue
        (dst, cpp), = homes
        for src, header in headers:
            if src != dst:
                edges.setdefault((src, dst), []).append(f"{header} declares {name}, {cpp} defines it")

    # Routines reach one another through the generated declarations, not includes: a
    # routine named in a module other than the one that defines it is a call between them.
    texts = {}
    for f in files:
        if f.startswith(GAME):
            with open(os.path.join(root, f), encoding="utf-8") as fh:
                texts[f] = fh.read()
    calls = {}
    home = {}
    for f, text in texts.items():
        for name in DEFINE.findall(text):
            home[name] = os.path.dirname(f)
    for f, text in texts.items():
        src = os.path.dirname(f)
        for name in set(NAME.findall(text)):
            dst = home.get(name)
            if dst and dst != src and src.startswith(GAME) and dst.startswith(GAME):
                calls.setdefault((src, dst), []).append(f"{os.path.basename(f)} calls {name}")

    graph = {}
    game_calls = {}
    for (src, dst), why in sorted(calls.items()):
        game_calls.setdefault(src[len(GAME):], []).append(f"{dst[len(GAME):]} ({len(why)})")
    for (src, dst), why in sorted(edges.items()):
        print(f"{src} -> {dst}  ({len(why)})")
        pair = sibling_edge(src, dst)
        if pair:
            graph.setdefault(pair[0], {}).setdefault(pair[1], []).extend(
                f"{src}: {w}" for w in why)

    if game_calls:
        print("game modules (for information):")
        for src, dsts in sorted(game_calls.items()):
            print(f"    {src} -> {', '.join(dsts)}")

    # Strongly connected components (Tarjan): each with more than one folder is a circle.
    index, low, stack, on, circles = {}, {}, [], set(), []
    nodes = sorted(set(graph) | {d for v in graph.values() for d in v})

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                circles.append(sorted(comp))

    for v in nodes:
        if v not in index:
            visit(v)
    for comp in circles:
        print(f"circle between folders: {' '.join(comp)}")
        for a in comp:
            for b, why in graph.get(a, {}).items():
                if b in comp:
                    for w in why[:4]:
                        print(f"    {a} -> {b}: {w}")
    if twice or circles:
        return 1
    print("no circle between folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
