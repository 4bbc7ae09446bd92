#!/usr/bin/env python3
"""Checks that the program's layers depend one way, lowest first.

Every program target, what it holds and what it may use stand in LAYERS below. A target may
include and link only itself and what it uses, and what those use in turn (CMake passes PUBLIC
links on). Everything a target uses is listed before it (the script refuses a table where it is
not), so the order has no way back up.
Two kinds of line are checked in the program's folders:

- each `#include "<folder>/..."` of a .h or .cpp file: the header must belong to the file's own
  target or to one it may use, and `#include <QtModule/...>` must name a Qt module it may link
  (a bare `#include <QWidget>` is caught by the compiler: only the linked modules' folders are
  on a target's include path);
- each `target_link_libraries` of the folders' CMakeLists.txt: the same rule for our targets and
  the Qt modules, and every target those files make must stand in the table.

Usage: scripts/check-layers.py [SOURCE-TREE]   (default: the tree this script is in)
It prints each line that breaks the order, as file:line: what, and fails; silent otherwise.
"""

import os
import re
import sys

# Lowest first: (target, the files it holds, the targets it uses, the Qt modules it links).
# A file belongs to the target whose entry names it most closely: a folder ("files/") or a
# header with its source ("files/WheelFile"). The QtCore-only targets stand low although their
# files sit in higher folders: a program without widgets reads wheel files with them.
LAYERS = (
    ("lw_platform_core", ("platform/AwkReader", "platform/RuntimeError"), (), ("Core",)),
    ("lw_platform", ("platform/",), ("lw_platform_core",),
     ("Core", "Gui", "Widgets", "PrintSupport")),
    ("lw_calc", ("calc/",), (), ("Core",)),
    ("lw_wheelreader", ("files/WheelFile", "files/WheelReaderCore"), ("lw_platform_core",), ()),
    ("lw_numbertext", ("document/NumberText",), ("lw_platform_core",), ()),
    ("lw_fileaccess", ("fileaccess/",), ("lw_platform",), ()),
    ("lw_errors", ("errors/",), ("lw_fileaccess", "lw_platform"), ()),
    ("lw_resources", ("resources/",), ("lw_platform",), ("Gui", "Svg")),
    ("lw_render_icons", ("resources/pictures/render_icons",), ("lw_resources",), ()),
    ("lw_document", ("document/",),
     ("lw_numbertext", "lw_calc", "lw_errors", "lw_fileaccess", "lw_resources", "lw_platform"),
     ("Widgets",)),
    ("lw_files", ("files/",),
     ("lw_wheelreader", "lw_fileaccess", "lw_document", "lw_errors", "lw_platform"), ()),
    ("lw_report", ("report/",), ("lw_document", "lw_resources", "lw_errors", "lw_platform"),
     ("PrintSupport",)),
    ("lw_shell", ("shell/",),
     ("lw_report", "lw_files", "lw_document", "lw_resources", "lw_errors", "lw_fileaccess",
      "lw_platform"), ()),
    ("lacewright", ("shell/main",), ("lw_shell",), ()),
)

QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
QT_MODULE_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Qt([A-Z][A-Za-z]*)/[^>]*)>")
MADE_TARGET = re.compile(r"\b(?:add_library|add_executable)\s*\(\s*([A-Za-z0-9_]+)")
LINK_CALL = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


class Layers:
    def __init__(self, table):
        self.rank = {}
        self.patterns = []
        self.may_use = {}
        self.qt = {}
        for rank, (target, patterns, uses, qt) in enumerate(table):
            for used in uses:
                if self.rank.get(used) is None:
                    raise SystemExit(f"check-layers: the table runs upward: {target} uses "
                                     f"{used}, which does not stand before it")
            self.rank[target] = rank
            self.patterns.extend((pattern, target) for pattern in patterns)
            closure = {target}
            modules = set(qt)
            for used in uses:
                closure |= self.may_use[used]
                modules |= self.qt[used]
            self.may_use[target] = closure
            self.qt[target] = modules
        self.folders = sorted({pattern.split("/")[0] for pattern, _ in self.patterns})
        self.where = {target: ", ".join(patterns) for target, patterns, _, _ in table}

    def owner(self, path):
        """The target a file of the tree belongs to, or None outside every layer."""
        stem = os.path.splitext(path)[0]
        best = None
        for pattern, target in self.patterns:
            folder = pattern.endswith("/")
            if path.startswith(pattern) if folder else stem == pattern:
                if best is None or len(pattern) > len(best[0]):
                    best = (pattern, target)
        return best[1] if best else None

    def refusal(self, user, used):
        """Why `user` may not depend on `used`, or None when it may."""
        if used in self.may_use[user]:
            return None
        if self.rank[used] > self.rank[user]:
            return (f"upward: {used} ({self.where[used]}) stands above {user} "
                    f"({self.where[user]})")
        return (f"{user} ({self.where[user]}) may use {self.listed(user)}, not {used} "
                f"({self.where[used]})")

    def qt_refusal(self, user, module):
        if module in self.qt[user]:
            return None
        allowed = ", ".join(f"Qt6::{name}" for name in sorted(self.qt[user])) or "no Qt module"
        return f"{user} ({self.where[user]}) may link {allowed}, not Qt6::{module}"

    def listed(self, user):
        others = sorted(self.may_use[user] - {user}, key=self.rank.get)
        return ", ".join(others) if others else "nothing of ours"


def source_files(root, folder):
    for top, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(top, name), root).replace(os.sep, "/")


def check_includes(root, layers):
    for folder in layers.folders:
        for path in source_files(root, folder):
            user = layers.owner(path)
            with open(os.path.join(root, path), encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    quoted = QUOTED_INCLUDE.match(line)
                    module = QT_MODULE_INCLUDE.match(line)
                    if quoted:
                        header = quoted.group(1)
                        used = layers.owner(header)
                        if used is None:
                            yield path, number, (f'includes "{header}", which is in no layer '
                                                 f"of the program")
                            continue
                        why = layers.refusal(user, used)
                    elif module:
                        header = module.group(1)
                        why = layers.qt_refusal(user, module.group(2))
                    else:
                        continue
                    if why:
                        yield path, number, f'includes "{header}": {why}'


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.split("\n"))


def check_links(root, layers):
    for folder in layers.folders:
        path = f"{folder}/CMakeLists.txt"
        try:
            with open(os.path.join(root, path), encoding="utf-8") as cmake:
                text = strip_comments(cmake.read())
        except FileNotFoundError:
            continue
        for made in MADE_TARGET.finditer(text):
            if made.group(1) not in layers.rank:
                line = text.count("\n", 0, made.start()) + 1
                yield path, line, (f"makes {made.group(1)}, which stands in no layer: add it to "
                                   f"the table in scripts/check-layers.py")
        for call in LINK_CALL.finditer(text):
            line = text.count("\n", 0, call.start()) + 1
            words = call.group(1).split()
            user = words[0]
            if user not in layers.rank:
                continue
            for word in words[1:]:
                if word in LINK_KEYWORDS:
                    continue
                if word.startswith("Qt6::"):
                    why = layers.qt_refusal(user, word[len("Qt6::"):])
                elif word in layers.rank:
                    why = layers.refusal(user, word)
                else:
                    continue
                if why:
                    yield path, line, f"{user} links {word}: {why}"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..")
    layers = Layers(LAYERS)
    faults = sorted([*check_includes(root, layers), *check_links(root, layers)])
    for path, line, what in faults:
        print(f"{path}:{line}: {what}", file=sys.stderr)
    if faults:
        print("check-layers: a layer depends on one above it or on one it does not link; the "
              "layers stand in scripts/check-layers.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
