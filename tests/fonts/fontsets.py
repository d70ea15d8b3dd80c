#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes one fontconfig configuration per font set the program can meet.

    fontsets.py OUTDIR

The map's labels ask for a sans face that resolves, in order, to Liberation
Sans, Arimo, DejaVu Sans or fontconfig's own fallback; the facts window's
captions for a serif that resolves to URW Bookman, TeX Gyre Bonum or DejaVu
Serif. Liberation Sans comes in two builds (1.x and 2.x) with other glyphs
under one family name. Each set hides the files of every face that would
win over the one it tests, so that one machine tests them all.

For each set this writes OUTDIR/SET/fonts.conf (the configuration in use,
FONTCONFIG_FILE or the system's, with those files rejected) and OUTDIR/SET/expect, two lines: the family the
sans and the serif must resolve to ("*" for any fallback), each followed by
the Liberation build where that matters. A set whose face this machine
lacks gets no configuration but OUTDIR/SET/missing, naming what is missing.
"""

import os
import pathlib
import subprocess
import sys
from xml.sax.saxutils import escape

# fontversion is the font's revision in 16.16 fixed point.
LIBERATION_2 = 2 << 16


def faces():
    """Every installed file of the faces above, by face."""
    listing = subprocess.run(
        ["fc-list", "-f", "%{family}|%{fontversion}|%{file}\n"],
        check=True, capture_output=True, text=True).stdout
    found = {}
    for line in listing.splitlines():
        families, version, path = line.rsplit("|", 2)
        names = families.split(",")
        version = int(version or 0)

        def add(face):
            found.setdefault(face, []).append(path)

        if "Liberation Sans" in names:
            add("liberation1" if version < LIBERATION_2 else "liberation2")
        if "Arimo" in names:
            add("arimo")
        if "DejaVu Sans" in names:
            add("dejavu-sans")
        if "URW Bookman" in names or "URW Bookman L" in names:
            add("urw-bookman")
        if "TeX Gyre Bonum" in names:
            add("bonum")
        if "DejaVu Serif" in names:
            add("dejavu-serif")
    return found


SANS = {
    "liberation1": ("Liberation Sans", "1"),
    "liberation2": ("Liberation Sans", "2"),
    "arimo": ("Arimo", ""),
    "dejavu-sans": ("DejaVu Sans", ""),
    "fallback": ("*", ""),
}
SERIF = {
    "urw-bookman": ("URW Bookman", ""),
    "bonum": ("TeX Gyre Bonum", ""),
    "dejavu-serif": ("DejaVu Serif", ""),
}
SANS_ORDER = ["liberation1", "liberation2", "arimo", "dejavu-sans"]
SERIF_ORDER = ["urw-bookman", "bonum", "dejavu-serif"]

# Each set: the sans face and the serif face it tests. Every face of both
# lists appears in one set at least.
SETS = {
    "liberation1": ("liberation1", "urw-bookman"),
    "liberation2": ("liberation2", "bonum"),
    "arimo": ("arimo", "dejavu-serif"),
    "dejavu": ("dejavu-sans", "bonum"),
    "fallback": ("fallback", "dejavu-serif"),
}


def hidden(face, order):
    """The faces to hide so that `face` wins: those before it and, for a
    Liberation build, the other build."""
    if face == "fallback":
        return list(order)
    ahead = order[:order.index(face)]
    if face.startswith("liberation"):
        ahead += [f for f in order if f.startswith("liberation") and f != face]
    return ahead


def config(rejected):
    # On top of the configuration this script itself runs under.
    base = os.environ.get("FONTCONFIG_FILE") or "/etc/fonts/fonts.conf"
    globs = "\n".join(f"      <glob>{escape(p)}</glob>" for p in sorted(rejected))
    return f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">{escape(base)}</include>
  <selectfont>
    <rejectfont>
{globs}
    </rejectfont>
  </selectfont>
</fontconfig>
"""


def main():
    out = pathlib.Path(sys.argv[1])
    found = faces()
    for name, (sans, serif) in SETS.items():
        folder = out / name
        folder.mkdir(parents=True, exist_ok=True)
        for stale in ("fonts.conf", "expect", "missing"):
            (folder / stale).unlink(missing_ok=True)
        lacking = [f for f in (sans, serif) if f != "fallback" and f not in found]
        if lacking:
            (folder / "missing").write_text(" ".join(lacking) + "\n")
            print(f"{name}: this machine has no {' and no '.join(lacking)}")
            continue
        rejected = [p for f in hidden(sans, SANS_ORDER) + hidden(serif, SERIF_ORDER)
                    for p in found.get(f, [])]
        (folder / "fonts.conf").write_text(config(rejected))
        (folder / "expect").write_text(
            "%s|%s\n%s|%s\n" % (SANS[sans] + SERIF[serif]))
        print(f"{name}: {sans} and {serif}, {len(rejected)} files hidden")


if __name__ == "__main__":
    main()
