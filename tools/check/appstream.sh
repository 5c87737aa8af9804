#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# appstreamcli with the two severities this project decides for itself, so
# that every check of the metainfo (the tests and the package check) judges
# alike on every AppStream version.
#   tools/check/appstream.sh validate|validate-tree [ARGS...]
set -euo pipefail

command=${1:?usage: tools/check/appstream.sh validate|validate-tree [ARGS...]}
shift
version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
overrides=()
if [ "${version%%.*}" -ge 1 ]; then
    # Roots has no homepage of its own, and a made-up address would show in
    # every software centre as a fact. The missing one is kept as a note.
    overrides+=(--override=url-homepage-missing=pedantic)
else
    # AppStream 0.16 (Debian 12) does not know <developer> yet, which 1.0
    # asks for; 1.0 still reports any tag it does not know.
    overrides+=(--override=unknown-tag=pedantic)
fi
exec appstreamcli "$command" "${overrides[@]}" "$@"
