#!/usr/bin/env bash
# Checks the files that present Lacewright to the desktop and to software centres: the menu
# entry, the AppStream description and the manual page are valid, agree with each other and
# name the version being built, which the program itself shows.
# Usage: tests/resources/check-desktop-files.sh VERSION PROGRAM
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
version=${1:?usage: check-desktop-files.sh VERSION PROGRAM}
program=${2:?usage: check-desktop-files.sh VERSION PROGRAM}
desktop=$top/resources/desktop/lacewright.desktop
mime=$top/resources/desktop/lacewright.xml
metainfo=$top/resources/desktop/example.bramblecog.Lacewright.metainfo.xml
man=$top/resources/man/lacewright.1
failures=0

fail() {
    echo "check-desktop-files: FAIL: $*" >&2
    failures=$((failures + 1))
}

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
warnings=$(groff -man -ww -z "$man" 2>&1) || true
[ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"

# The newest release in the description and the manual page's header are this version.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release entry is '$newest', the build is $version"
grep -q "^\.TH LACEWRIGHT 1 [0-9-]* \"Lacewright $version\"" "$man" ||
    fail "the manual page's header does not name Lacewright $version"

# The program's own version, which its About box and --version show, is the build's.
IFS=. read -r major minor revision <<<"$version"
expected=$(printf 'Lacewright version %d.%02d.%03d' "$major" "$minor" "$revision")
shown=$("$program" --version) || fail "$program --version failed"
[ "$shown" = "$expected" ] ||
    fail "the program shows '$shown' for --version, the build is $version ('$expected')"

# The description launches the menu entry that is installed, and offers the wheel-file type
# that the menu entry opens and the type file defines.
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the description does not launch $(basename "$desktop")"
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
[ -n "$type" ] || fail "the menu entry opens no file type"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the description does not offer $type"
grep -q "<mime-type type=\"$type\">" "$mime" || fail "$(basename "$mime") does not define $type"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "check-desktop-files: the menu entry, the description and the manual page are valid"
