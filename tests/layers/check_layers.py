#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks how the program's folders include one another.

Each folder may include only the folders below it:

    kit    nothing of the program: it is a toolkit of its own, in
           subsystems that each include only those below them:
             kit/core      nothing
             kit/props     core
             kit/raster    core, props
             kit/controls  core, props, raster
             kit/access    core, props, raster, controls
             kit/layout    core, props, raster, controls
             kit/runtime   all the kit
    icon   nothing of the program: the program's icon, drawn from shapes
    map    kit
    facts  kit, map
    about  kit, map
    study  kit, map, in subsystems that each include only those below them:
             study/model      kit, map
             study/store      kit, map, model
             study/questions  kit, map, model
             study/levels     kit, map, model
    learn  kit, map, study
    app    kit, icon, map, facts, about, study, learn

A folder below may be named whole: "kit" allows every part of the kit.
Within each folder (each part of the kit or of study) the files include one another
without a cycle (a .cpp counts with the .h of the same name). dist/ holds
what is installed beside the program, and no C++ source.

Only `#include "..."` lines are read. Prints every breach, with the file and
line of the include that makes it, and exits 1 if there is any.

    check_layers.py [SOURCE_DIR]   (default: the tree this script is in)
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

KIT = ["kit/core", "kit/props", "kit/raster", "kit/controls"]
LAYERS = {
    "kit/core": [],
    "kit/props": KIT[:1],
    "kit/raster": KIT[:2],
    "kit/controls": KIT[:3],
    "kit/access": KIT,
    "kit/layout": KIT,
    "kit/runtime": KIT + ["kit/access", "kit/layout"],
    "icon": [],
    "map": ["kit"],
    "facts": ["kit", "map"],
    "about": ["kit", "map"],
    "study/model": ["kit", "map"],
    "study/store": ["kit", "map", "study/model"],
    "study/questions": ["kit", "map", "study/model"],
    "study/levels": ["kit", "map", "study/model"],
    "learn": ["kit", "map", "study"],
    "app": ["kit", "icon", "map", "facts", "about", "study", "learn"],
}
# The folders whose subfolders are layers of their own.
SUBSYSTEMS = ("kit", "study")
INSTALLED_ONLY = "dist"
CXX_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def cxx_name(path):
    """The name a C++ file is included by: X.h for a generated X.h.in."""
    return path.name[: -len(".in")] if path.name.endswith(".h.in") else path.name


def is_cxx(path):
    return path.is_file() and path.name.endswith(CXX_SUFFIXES)


def folder_of(root, path):
    """The layer a file is in: its top folder, or its part of the kit or of study."""
    parts = path.relative_to(root).parts
    return "/".join(parts[:2]) if parts[0] in SUBSYSTEMS and len(parts) > 2 else parts[0]


def allows(allowed, target):
    return target in allowed or target.split("/")[0] in allowed


def unit(root, path):
    """A .cpp and the .h of the same name are one unit: kit/controls/Form."""
    stem = cxx_name(path).rsplit(".", 1)[0]
    return str(path.parent.relative_to(root) / stem)


@dataclass
class Include:
    source: Path  # the file with the #include line
    line: int
    name: str  # as written between the quotes
    target: Path | None  # the file it names, None if none of ours

    def where(self, root):
        return f'{self.source.relative_to(root)}:{self.line}: #include "{self.name}"'


def read_includes(root, folders):
    """Every quoted include in the folders' C++ files, resolved to a file
    (the includer's own folder first), and the names found nowhere."""
    files = {folder: [p for p in sorted((root / folder).rglob("*")) if is_cxx(p)] for folder in folders}
    by_name = {}
    for folder in folders:
        for path in files[folder]:
            by_name.setdefault(cxx_name(path), []).append(path)

    includes, unknown = [], []
    for folder in folders:
        for path in files[folder]:
            for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                name = match.group(1)
                candidates = by_name.get(Path(name).name, [])
                own = [c for c in candidates if c.parent == path.parent]
                if own or candidates:
                    includes.append(Include(path, number, name, (own or candidates)[0]))
                else:
                    unknown.append(Include(path, number, name, None))
    return includes, unknown


def layer_breaches(root, includes):
    breaches = []
    for inc in includes:
        source, target = folder_of(root, inc.source), folder_of(root, inc.target)
        if source == target:
            continue
        allowed = LAYERS[source]
        may = ", ".join(allowed) if allowed else "nothing of the program"
        if target == INSTALLED_ONLY:
            why = f"{INSTALLED_ONLY}/ is no layer of the program (it holds what is installed)"
        elif allows(allowed, target):
            continue
        elif allows(LAYERS.get(target, []), source):
            why = f"{target} is above {source}: {target} may include {source}, not the other way round"
        else:
            why = f"{target} is beside {source}, not below it"
        breaches.append(
            f"{inc.where(root)}\n"
            f"    {source} includes {inc.target.relative_to(root)}; {why}. {source} may include: {may}."
        )
    return breaches


def strongly_connected(graph):
    """Tarjan's strongly connected components of {node: set(nodes)}."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return components


def shortest_cycle(graph, start, members):
    """A shortest path start -> ... -> start inside the component."""
    paths, seen = [[start]], {start}
    while paths:
        path = paths.pop(0)
        for nxt in sorted(graph.get(path[-1], ())):
            if nxt == start:
                return path + [start]
            if nxt in members and nxt not in seen:
                seen.add(nxt)
                paths.append(path + [nxt])
    return [start]


def cycles(root, includes):
    graph, lines = {}, {}
    for inc in includes:
        if folder_of(root, inc.source) != folder_of(root, inc.target):
            continue  # the layer rules see to these
        a, b = unit(root, inc.source), unit(root, inc.target)
        if a == b:
            continue
        graph.setdefault(a, set()).add(b)
        lines.setdefault((a, b), []).append(inc)

    reports = []
    for component in strongly_connected(graph):
        if len(component) < 2:
            continue
        members = set(component)
        # A shortest cycle through each file of the tangle, each cycle once:
        # breaking every one of them unties it.
        found, text = set(), []
        for member in component:
            cycle = shortest_cycle(graph, member, members)
            if frozenset(cycle) in found:
                continue
            found.add(frozenset(cycle))
            text.append("  " + " -> ".join(cycle))
            for a, b in zip(cycle, cycle[1:]):
                for inc in lines[(a, b)]:
                    text.append(f"    {inc.where(root)}")
        folder = component[0].rsplit("/", 1)[0]
        reports.append(f"include cycles in {folder}/ among {', '.join(component)}:\n" + "\n".join(text))
    return reports


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]).resolve()
    program = [folder for folder in LAYERS if (root / folder).is_dir()]
    missing = [folder for folder in LAYERS if folder not in program]
    if missing:
        print(f"FAIL: no folder {', '.join(missing)} in {root}")
        return 1
    folders = program + ([INSTALLED_ONLY] if (root / INSTALLED_ONLY).is_dir() else [])
    includes, unknown = read_includes(root, folders)

    problems = []
    dist_sources = [p for p in sorted((root / INSTALLED_ONLY).rglob("*")) if is_cxx(p)]
    for path in dist_sources:
        problems.append(
            f"{path.relative_to(root)}: C++ source in {INSTALLED_ONLY}/, which holds only what is installed "
            f"beside the program; program code belongs in one of {', '.join(LAYERS)}"
        )
    program_includes = [inc for inc in includes if folder_of(root, inc.source) in LAYERS]
    problems += layer_breaches(root, program_includes)
    problems += cycles(root, program_includes)
    for inc in unknown:
        if folder_of(root, inc.source) in LAYERS:
            problems.append(f"{inc.where(root)}\n    names no file in {', '.join(folders)}")

    for problem in problems:
        print(f"FAIL {problem}")
    if problems:
        count = f"{len(problems)} breach" + ("" if len(problems) == 1 else "es")
        print(f"{count} of the layering; the rules are at the head of {Path(__file__).name}")
        return 1
    print(f"layers: {len(program_includes)} includes in {', '.join(program)} keep to the rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
