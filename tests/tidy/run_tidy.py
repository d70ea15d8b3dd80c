#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""clang-tidy over every translation unit of the project.

    run_tidy.py [--all] BUILD_DIR [REGEX...]   check the project's sources,
                                       or those whose path matches one of
                                       the REGEXes
    run_tidy.py --record BUILD_DIR     check them all and, all clean, write
                                       the commit checked into clean-at
    run_tidy.py --which                print the clang-tidy that would run

Reads BUILD_DIR/compile_commands.json and checks each of the project's own
sources once, with the checks of the .clang-tidy files (the root's, and
tests/'s for the tests), as many at a time as the machine has cores. Files
that the build writes (moc, rcc, configured files) and the libFuzzer target
are left out. The newest clang-tidy on PATH is used (clang-tidy-N, or plain
clang-tidy), unless CLANG_TIDY names another. Every finding is printed as
file:line:column with its check, and at the end the slowest files; the exit
status is 1 if there is any finding, or if clang-tidy could not check a file.

A file found clean is remembered, by the hash of all that its check reads:
clang-tidy's release, the .clang-tidy files, its compile command (with the
source and build folders left out, so that another clone of the same code
matches) and the contents of the source and of every header it includes
(ninja's record of them). It is not checked again until one of them
changes. The record is kept in $XDG_CACHE_HOME/pelmora/tidy (~/.cache/...),
or in PELMORA_TIDY_CACHE; PELMORA_TIDY_CACHE=off checks every file.

A fresh clone has no such record, so the tree also keeps one of its own:
tests/tidy/clean-at names the last commit that a whole run found clean,
and the clang-tidy release it ran. With that release, a file is checked
only if it, or a header it includes, differs from that commit (committed
since, changed in the work tree or new), or if a .clang-tidy file does;
the others were clean there and have not changed since. --all checks every
file whatever clean-at says, and so does a clone without that commit.
Update clean-at with --record on a work tree with no change to commit.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[2]
# The libFuzzer entry point: built only in the fuzz tree, with clang, against
# a fuzzer runtime that the other trees do not link.
LEFT_OUT = {SOURCE_ROOT / "fuzz" / "fuzz_layout.cpp"}
# "path:line:column: warning: text [check]"; an error that stops clang-tidy
# reading a file is reported the same way, as clang-diagnostic-error.
FINDING = re.compile(r"^(?P<path>[^\s:][^:]*):(?P<line>\d+):(?P<column>\d+): (?:warning|error): "
                     r"(?P<text>.*) \[(?P<check>[^\],]+)(,-warnings-as-errors)?\]$")


def newest_clang_tidy():
    """CLANG_TIDY, or the clang-tidy-N with the highest N on PATH, else clang-tidy."""
    if os.environ.get("CLANG_TIDY"):
        return shutil.which(os.environ["CLANG_TIDY"])
    found = {}
    for folder in os.environ.get("PATH", "").split(os.pathsep):
        try:
            names = os.listdir(folder or ".")
        except OSError:
            continue
        for name in names:
            match = re.fullmatch(r"clang-tidy-(\d+)", name)
            if match and int(match.group(1)) not in found:
                path = shutil.which(name, path=folder or ".")
                if path:
                    found[int(match.group(1))] = path
    if found:
        return found[max(found)]
    return shutil.which("clang-tidy")


def is_ours(path, build_dir):
    """A source file of the project, rather than one the build wrote."""
    return (path.is_relative_to(SOURCE_ROOT) and not path.is_relative_to(build_dir)
            and path not in LEFT_OUT)


# GCC's compiled headers, which clang cannot read: the tests' units name
# them with -include.
COMPILED_HEADERS = re.compile(r"\s-Winvalid-pch\b|\s-include\s+\S*/cmake_pch\.hxx(?=\s)")


def tidy_database(build_dir):
    """A folder holding the build's compile commands without GCC's compiled
    headers: clang-tidy reads each unit as it is written."""
    with open(build_dir / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    for entry in entries:
        if "command" in entry:
            entry["command"] = COMPILED_HEADERS.sub("", entry["command"])
        else:
            arguments, kept = entry["arguments"], []
            for i, argument in enumerate(arguments):
                if argument == "-Winvalid-pch" or argument == "-include" and \
                        arguments[i + 1].endswith("/cmake_pch.hxx") or \
                        i > 0 and arguments[i - 1] == "-include" and argument.endswith("/cmake_pch.hxx"):
                    continue
                kept.append(argument)
            entry["arguments"] = kept
    folder = build_dir / "tidy-database"
    folder.mkdir(exist_ok=True)
    (folder / "compile_commands.json").write_text(json.dumps(entries, indent=1), encoding="utf-8")
    return folder


def translation_units(database_dir, build_dir, patterns):
    database = database_dir / "compile_commands.json"
    with open(database, encoding="utf-8") as f:
        entries = json.load(f)
    units = {}
    for entry in entries:
        path = Path(entry["directory"], entry["file"]).resolve()
        if not is_ours(path, build_dir):
            continue
        relative = path.relative_to(SOURCE_ROOT).as_posix()
        if patterns and not any(re.search(p, relative) for p in patterns):
            continue
        units.setdefault(path, (relative, entry))
    return units


def cache_folder():
    folder = os.environ.get("PELMORA_TIDY_CACHE")
    if folder == "off":
        return None
    if folder:
        return Path(folder)
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pelmora" / "tidy"


def header_deps(build_dir):
    """Each object file's headers, as ninja recorded them at its last compile."""
    result = subprocess.run(["ninja", "-C", str(build_dir), "-t", "deps"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    deps, current = {}, None
    for line in result.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = deps.setdefault(line.split(":", 1)[0], [])
        elif current is not None:
            current.append(line.strip())
    return deps


def unit_key(common, entry, build_dir, deps):
    """The hash of all a check of the unit reads, or None if ninja has no
    record of its headers."""
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    output = entry.get("output") or next(iter(re.findall(r"(?:^|\s)-o\s+(\S+)", command)), "")
    headers = deps.get(output)
    if headers is None:
        return None
    digest = hashlib.sha256(common)

    def portable(text):
        return text.replace(str(build_dir), "<build>").replace(str(SOURCE_ROOT), "<source>")
    digest.update(portable(command).encode())
    for name in [entry["file"]] + headers:
        path = Path(build_dir, name).resolve()
        digest.update(portable(str(path)).encode())
        try:
            digest.update(path.read_bytes())
        except OSError:
            return None
    return digest.hexdigest()


CLEAN_AT = SOURCE_ROOT / "tests" / "tidy" / "clean-at"


def git(*args):
    result = subprocess.run(["git", "-C", str(SOURCE_ROOT), *args], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    return result.stdout if result.returncode == 0 else None


def read_clean_at():
    """The commit and the clang-tidy release of clean-at, or None."""
    try:
        fields = dict(line.split(None, 1) for line in CLEAN_AT.read_text(encoding="utf-8").splitlines()
                      if line.strip() and not line.startswith("#"))
    except (OSError, ValueError):
        return None
    if "commit" not in fields or "release" not in fields:
        return None
    return fields["commit"].strip(), fields["release"].strip()


def changed_since(commit):
    """The files of the work tree that differ from the commit, relative to the
    source root; None if git or the commit is not at hand."""
    if git("cat-file", "-e", f"{commit}^{{commit}}") is None:
        return None
    changed = git("diff", "--name-only", "--no-renames", commit, "--")
    untracked = git("ls-files", "--others", "--exclude-standard")
    if changed is None or untracked is None:
        return None
    return set(changed.splitlines()) | set(untracked.splitlines())


def changed_units(units, build_dir, deps, changed):
    """The units that read a changed file, and those whose headers ninja has
    no record of."""
    picked = set()
    for path, (relative, entry) in units.items():
        command = entry.get("command") or " ".join(entry.get("arguments", []))
        output = entry.get("output") or next(iter(re.findall(r"(?:^|\s)-o\s+(\S+)", command)), "")
        headers = deps.get(output)
        if headers is None or relative in changed:
            picked.add(path)
            continue
        for name in headers:
            header = Path(build_dir, name).resolve()
            if is_ours(header, build_dir) and header.relative_to(SOURCE_ROOT).as_posix() in changed:
                picked.add(path)
                break
    return picked


def check(clang_tidy, database_dir, path):
    start = time.monotonic()
    result = subprocess.run([clang_tidy, "--quiet", "-p", str(database_dir), str(path)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout, time.monotonic() - start


def report(output):
    """The findings in clang-tidy's output, each with the lines that follow it
    (the source line, the caret and the notes), keyed by where it is."""
    findings = {}
    current = None
    for line in output.splitlines():
        match = FINDING.match(line)
        if match:
            path = Path(match["path"]).resolve()
            where = path.relative_to(SOURCE_ROOT).as_posix() if path.is_relative_to(SOURCE_ROOT) else str(path)
            key = (where, int(match["line"]), int(match["column"]), match["check"])
            if key in findings:
                current = None      # the same finding again, by way of another include
            else:
                current = findings[key] = [f"{where}:{match['line']}:{match['column']}: "
                                           f"{match['text']} [{match['check']}]"]
        elif current is not None and not line.endswith(("warnings generated.", "warning generated.",
                                                         "errors generated.", "error generated.")):
            current.append(line)
    return findings


def main():
    args = sys.argv[1:]
    clang_tidy = newest_clang_tidy()
    if args == ["--which"]:
        if not clang_tidy:
            return 1
        print(clang_tidy)
        return 0
    check_all = record = False
    while args and args[0] in ("--all", "--record"):
        check_all |= args[0] == "--all"
        record |= args[0] == "--record"
        args = args[1:]
    check_all |= record
    if not args or (record and len(args) > 1):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if not clang_tidy:
        print("run_tidy.py: no clang-tidy on PATH", file=sys.stderr)
        return 2
    build_dir = Path(args[0]).resolve()
    if not (build_dir / "compile_commands.json").exists():
        print(f"run_tidy.py: no compile_commands.json in {build_dir} "
              "(configure with CMAKE_EXPORT_COMPILE_COMMANDS)", file=sys.stderr)
        return 2
    database_dir = tidy_database(build_dir)
    units = translation_units(database_dir, build_dir, args[1:])
    if not units:
        print("run_tidy.py: no translation unit to check", file=sys.stderr)
        return 2

    version = subprocess.run([clang_tidy, "--version"], stdout=subprocess.PIPE, text=True).stdout
    release = re.search(r"version (\S+)", version)
    major = release.group(1).split(".")[0] if release else None
    head = git("rev-parse", "HEAD")
    if record and (head is None or git("status", "--porcelain", "--untracked-files=no") != ""):
        print("run_tidy.py: --record wants a work tree with no change to commit", file=sys.stderr)
        return 2
    cache = cache_folder()
    keys = {}
    deps = None
    clean_at = None if check_all else read_clean_at()
    changed = changed_since(clean_at[0]) if clean_at and clean_at[1] == major else None
    if changed is not None and not any(Path(name).name == ".clang-tidy" for name in changed):
        deps = header_deps(build_dir)
        picked = changed_units(units, build_dir, deps, changed)
        print(f"Clean at {clean_at[0][:12]} with clang-tidy {major}: {len(units) - len(picked)} translation "
              "units unchanged since", flush=True)
        units = {path: unit for path, unit in units.items() if path in picked}
    if cache and units:
        common = version.encode() + b"".join(config.read_bytes() for config in
                                              sorted(SOURCE_ROOT.glob("**/.clang-tidy"))
                                              if not config.is_relative_to(build_dir))
        deps = deps if deps is not None else header_deps(build_dir)
        for path, (relative, entry) in units.items():
            keys[path] = unit_key(common, entry, build_dir, deps)
    to_check = {path: relative for path, (relative, _) in units.items()
                if not (keys.get(path) and (cache / keys[path]).exists())}
    print(f"{clang_tidy} ({release.group(1) if release else 'version unknown'}): "
          f"{len(units)} translation units, {len(units) - len(to_check)} unchanged since found clean, "
          f"the rest {os.cpu_count()} at a time", flush=True)
    start = time.monotonic()
    findings = {}
    failed = []
    took = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        jobs = {pool.submit(check, clang_tidy, database_dir, path): path for path in to_check}
        for job in concurrent.futures.as_completed(jobs):
            path = jobs[job]
            relative = to_check[path]
            status, output, took[relative] = job.result()
            found = report(output)
            for key, lines in found.items():
                findings.setdefault(key, lines)
            if status != 0 and not found:
                failed.append((relative, output))
            elif status == 0 and not found and keys.get(path):
                cache.mkdir(parents=True, exist_ok=True)
                (cache / keys[path]).touch()
    seconds = time.monotonic() - start

    for key in sorted(findings):
        print("\n".join(findings[key]))
    for relative, output in sorted(failed):
        print(f"{relative}: clang-tidy failed without a finding:\n{output}")
    slowest = sorted(took, key=took.get, reverse=True)[:5]
    if slowest:
        print("The slowest: " + ", ".join(f"{relative} {took[relative]:.0f} s" for relative in slowest))
    print(f"{len(findings)} findings in {len(to_check)} translation units checked, {seconds:.0f} s")
    if findings or failed:
        return 1
    if record:
        CLEAN_AT.write_text("# The last commit a whole clang-tidy run found clean, and its release: the\n"
                            "# tidy test checks only what differs from it (run_tidy.py --record).\n"
                            f"commit {head.strip()}\nrelease {major}\n", encoding="utf-8")
        print(f"Recorded in {CLEAN_AT.relative_to(SOURCE_ROOT)}: clean at {head.strip()[:12]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
