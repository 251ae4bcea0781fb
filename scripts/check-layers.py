#!/usr/bin/env python3
"""Fails when a source file includes across a forbidden layer.

    check-layers.py [ROOT]

Each deliverable's folder may include only the folders its row names. The
build's include interfaces already keep other libraries' private headers out
of reach; this check keeps whole layers apart, and reads the files as they
are, so it also covers code that a build configuration leaves out.
"""
import pathlib
import re
import sys

# folder -> the folders its files may include
ALLOWED = {
    "common": {"common"},
    "writer": {"writer", "common"},
    "viewer": {"viewer", "common"},
    "editor": {"editor", "common", "writer", "viewer"},
    "player": {"player", "common", "viewer"},
}
# Outside the writer, its component frame is for outside clients only.
FORBIDDEN_INSIDE = {
    "editor": ("writer/com/server/", "writer/com/automation/Variant.h"),
    "player": (),
}
# Inside the editor, the layers below the windows never reach up to them:
# the card's document, its generation and the editing core stand on their
# own, so that tests and joyvane-cli use them without a window.
BELOW_THE_WINDOWS = ("editor/document/", "editor/generation/", "editor/editing/",
                     "editor/export/")
WINDOWS = ("editor/app/", "editor/cli/")
# Sharing runs headless and off the window's thread, so it stays clear of
# every widget: the player widget and the widgets both programs share.
WIDGET_FREE = ("editor/export/",)
WIDGETS = ("viewer/widget/", "common/widgets/")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def violations(root):
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                top = target.split("/", 1)[0]
                where = f"{path.relative_to(root)}:{number}"
                if top in ALLOWED and top not in allowed:
                    yield f"{where}: {layer}/ may not include {target}"
                elif target.startswith(FORBIDDEN_INSIDE.get(layer, ())):
                    yield f"{where}: {layer}/ may not include the writer's internals ({target})"
                elif (str(path.relative_to(root)).startswith(BELOW_THE_WINDOWS)
                      and target.startswith(WINDOWS)):
                    yield f"{where}: the editor's lower layers may not include {target}"
                elif (str(path.relative_to(root)).startswith(WIDGET_FREE)
                      and target.startswith(WIDGETS)):
                    yield f"{where}: sharing may not include the widgets of {target}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) cross a layer; see ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
