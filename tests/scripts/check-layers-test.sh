#!/usr/bin/env bash
# The layer check against a small tree: the tree as it is passes, and each case adds one line
# that breaks the order, which must fail the check with that file, line and reason.
set -euo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Two lines in every file, so that the line a case adds is line 3. The window's wheel-file reader
# (lw_files) shares its name's start with the QtCore-only reader core and may include the window.
make_tree() {
    local path first second
    rm -rf "$work/tree"
    while IFS='|' read -r path first second; do
        mkdir -p "$(dirname "$work/tree/$path")"
        printf '%s\n' "$first" "$second" >"$work/tree/$path"
    done <<'TREE'
platform/AwkReader.cpp|#include "platform/AwkReader.h"|#include <QtCore/QFile>
platform/TextBox.cpp|#include "platform/TextBox.h"|#include "platform/RuntimeError.h"
calc/clsLacewright.cpp|#include "calc/clsLacewright.h"|#include <QtCore/QString>
fileaccess/FileAccess.cpp|#include "fileaccess/FileAccess.h"|#include "platform/MessageBox.h"
errors/ErrorLog.cpp|#include "errors/ErrorLog.h"|#include "fileaccess/FileAccess.h"
document/NumberText.cpp|#include "document/NumberText.h"|#include "platform/RuntimeError.h"
document/frmLacewright.cpp|#include "document/frmLacewright.h"|#include "calc/clsLacewright.h"
files/WheelFile.cpp|#include "files/WheelFile.h"|#include "platform/RuntimeError.h"
files/FileCommands.cpp|#include "files/FileCommands.h"|#include "document/NumberText.h"
files/WheelFileReader.cpp|#include "files/WheelFileReader.h"|#include "document/frmLacewright.h"
report/TextWrap.cpp|#include "report/TextWrap.h"|#include "document/frmLacewright.h"
calc/CMakeLists.txt|add_library(lw_calc STATIC clsLacewright.cpp)|target_link_libraries(lw_calc PUBLIC Qt6::Core)
errors/CMakeLists.txt|add_library(lw_errors STATIC ErrorLog.cpp)|target_link_libraries(lw_errors PUBLIC lw_platform lw_fileaccess)
TREE
}

check() {
    local rc=0
    "$checker" "$1" 2>"$work/err" >/dev/null || rc=$?
    echo "$rc"
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

make_tree
rc=$(check "$work/tree")
[ "$rc" = 0 ] && [ ! -s "$work/err" ] || fail "the tree without a fault is refused: $(cat "$work/err")"

# file | the line added as line 3 | the first report expected
while IFS='|' read -r file line expected; do
    make_tree
    printf '%s\n' "$line" >>"$work/tree/$file"
    rc=$(check "$work/tree")
    got=$(head -1 "$work/err")
    if [ "$rc" != 1 ] || [ "$got" != "$expected" ]; then
        fail "$file + $line: exit $rc, reported '$got', expected '$expected'"
    fi
done <<'CASES'
errors/ErrorLog.cpp|#include "document/frmLacewright.h"|errors/ErrorLog.cpp:3: includes "document/frmLacewright.h": upward: lw_document (document/) stands above lw_errors (errors/)
fileaccess/FileAccess.cpp|#include "errors/ErrorHandler.h"|fileaccess/FileAccess.cpp:3: includes "errors/ErrorHandler.h": upward: lw_errors (errors/) stands above lw_fileaccess (fileaccess/)
document/frmLacewright.cpp|  #  include "files/FileCommands.h"|document/frmLacewright.cpp:3: includes "files/FileCommands.h": upward: lw_files (files/) stands above lw_document (document/)
report/TextWrap.cpp|#include "shell/Main.h"|report/TextWrap.cpp:3: includes "shell/Main.h": upward: lw_shell (shell/) stands above lw_report (report/)
platform/TextBox.cpp|#include "calc/clsLacewright.h"|platform/TextBox.cpp:3: includes "calc/clsLacewright.h": upward: lw_calc (calc/) stands above lw_platform (platform/)
calc/clsLacewright.cpp|#include "platform/RuntimeError.h"|calc/clsLacewright.cpp:3: includes "platform/RuntimeError.h": lw_calc (calc/) may use nothing of ours, not lw_platform_core (platform/AwkReader, platform/RuntimeError)
files/WheelFile.cpp|#include "platform/TextBox.h"|files/WheelFile.cpp:3: includes "platform/TextBox.h": lw_wheelreader (files/WheelFile, files/WheelReaderCore) may use lw_platform_core, not lw_platform (platform/)
document/NumberText.cpp|#include "document/frmLacewright.h"|document/NumberText.cpp:3: includes "document/frmLacewright.h": upward: lw_document (document/) stands above lw_numbertext (document/NumberText)
platform/AwkReader.cpp|#include "platform/TextBox.h"|platform/AwkReader.cpp:3: includes "platform/TextBox.h": upward: lw_platform (platform/) stands above lw_platform_core (platform/AwkReader, platform/RuntimeError)
platform/AwkReader.cpp|#include <QtWidgets/QWidget>|platform/AwkReader.cpp:3: includes "QtWidgets/QWidget": lw_platform_core (platform/AwkReader, platform/RuntimeError) may link Qt6::Core, not Qt6::Widgets
report/TextWrap.cpp|#include "tests/support/TestSupport.h"|report/TextWrap.cpp:3: includes "tests/support/TestSupport.h", which is in no layer of the program
errors/CMakeLists.txt|target_link_libraries(lw_errors PRIVATE lw_files)|errors/CMakeLists.txt:3: lw_errors links lw_files: upward: lw_files (files/) stands above lw_errors (errors/)
calc/CMakeLists.txt|target_link_libraries(lw_calc PUBLIC Qt6::Core Qt6::Widgets)|calc/CMakeLists.txt:3: lw_calc links Qt6::Widgets: lw_calc (calc/) may link Qt6::Core, not Qt6::Widgets
errors/CMakeLists.txt|add_library(lw_errors_extra STATIC Extra.cpp)|errors/CMakeLists.txt:3: makes lw_errors_extra, which stands in no layer: add it to the table in scripts/check-layers.py
CASES

# A link split over lines and a commented-out line are read as CMake reads them.
make_tree
printf '%s\n' 'target_link_libraries(lw_errors' '    PUBLIC lw_report)' >>"$work/tree/errors/CMakeLists.txt"
printf '%s\n' '# target_link_libraries(lw_calc PUBLIC lw_shell)' >>"$work/tree/calc/CMakeLists.txt"
rc=$(check "$work/tree")
[ "$rc" = 1 ] && [ "$(head -n -1 "$work/err")" = \
    "errors/CMakeLists.txt:3: lw_errors links lw_report: upward: lw_report (report/) stands above lw_errors (errors/)" ] ||
    fail "split and commented links: exit $rc, reported '$(cat "$work/err")'"

[ "$failures" = 0 ] || exit 1
echo "layer check: every case passed"
