#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Runs `reuse lint` over the files the project tracks, as they are in the
# working tree, so that a file a user leaves beside them (notes, a log, an
# editor's backup) cannot fail the check while a new source file without its
# licence still does. Files staged for the next commit count as tracked. The
# build writes nothing into the source tree but its own folders (build*/).
# Outside a git checkout (an unpacked source archive) the tree is checked as
# it is.
#   licence_check.sh REUSE SOURCE_DIR
set -euo pipefail
reuse=$1
source=$2

if ! command -v git >/dev/null \
        || ! git -C "$source" ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1; then
    exec "$reuse" --root "$source" lint
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source"
# A tracked file deleted from the working tree is no longer there to check.
git ls-files -z --cached \
    | while IFS= read -r -d '' file; do
          if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
      done \
    | tar --create --file=- --null --no-recursion --files-from=- \
    | tar -xf - -C "$scratch"
# From inside the copy, so that the report names the files as the tree does.
cd "$scratch"
"$reuse" --root . lint
