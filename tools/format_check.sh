#!/bin/sh
# Fails when a line of C++ changed since the recorded base commit (.ci/format-base) is not as
# clang-format writes it. Lines nobody touched since then are not checked, so the code written
# before the check came in needs no reformatting. Run from a git checkout with that commit in it.
set -eu
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    echo "format check: not a git checkout, nothing to compare; skipped"
    exit 0
fi
base=$(cat .ci/format-base)
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "format check: the base commit $base is not in this clone (a shallow clone?)" >&2
    exit 1
fi
# git clang-format exits 0 either way (in Debian's clang-format 14); its two messages say it is clean.
out=$(git clang-format --diff --extensions cpp,h "$base" --)
case "$out" in
    "no modified files to format" | "clang-format did not modify any files")
        echo "format check: every line changed since $base is formatted" ;;
    *)
        echo "$out"
        echo "format check: lines changed since $base are not formatted (above); run git clang-format $base" >&2
        exit 1 ;;
esac
