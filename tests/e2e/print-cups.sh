#!/usr/bin/env bash
# End-to-end printing through the system's print spooler: starts the CUPS scheduler, adds a
# queue that prints into PDF files (cups-pdf), prints the worked example's report with three
# copies through the print preview's Print command, and checks that three one-page jobs came
# out. Usage: tests/e2e/print-cups.sh BUILD_DIR
#
# Skips (exit 0, with the reason) on a machine where the scheduler cannot run at all: not
# root, CUPS or cups-pdf not installed, or a scheduler that does not come up.
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
program="$build/tests/report/lw_print_report"
queue=PDF
copies=3
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

skip() {
    echo "print-cups: SKIPPED: $*"
    exit 0
}
fail() {
    echo "print-cups: FAILED: $*" >&2
    exit 1
}

[ -x "$program" ] || fail "$program is missing; build the tests first"
[ "$(id -u)" -eq 0 ] || skip "the CUPS scheduler needs root to run with the system's configuration"
for tool in /usr/sbin/cupsd lpstat lpadmin pdfinfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
[ -f "$ppd" ] && [ -x /usr/lib/cups/backend/cups-pdf ] || skip "cups-pdf is not installed"

work=$(mktemp -d)
chmod 700 "$work"
cupsd_pid=
added_queue=
cleanup() {
    set +e
    if [ -n "$added_queue" ]; then
        lpadmin -x "$queue" 2>/dev/null
    fi
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        for _ in $(seq 1 50); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq 1 "$tenths"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if scheduler_running; then
    echo "print-cups: using the scheduler that is already running"
else
    /usr/sbin/cupsd -f >"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    if ! wait_for 100 scheduler_running; then
        kill -0 "$cupsd_pid" 2>/dev/null || cupsd_pid=
        skip "the CUPS scheduler did not start here: $(tail -n 3 "$work/cupsd.log" | tr '\n' ' ')"
    fi
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -v cups-pdf:/ -E -P "$ppd" 2>&1 | grep -v "deprecated" || true
    lpstat -p "$queue" >/dev/null 2>&1 || fail "could not add the $queue queue"
    added_queue=yes
fi
lpadmin -d "$queue"

# cups-pdf writes each job into the folder its configuration names, for the job's user.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-/var/spool/cups-pdf/\${USER\}}
out=${out//\$\{HOME\}/$home}
out=${out//\$\{USER\}/$user}
mkdir -p "$out"
ls "$out" >"$work/before"

jobs_before=$(lpstat -W completed -o "$queue" 2>/dev/null | wc -l)
echo "print-cups: printing $copies copies to $queue (jobs land in $out)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    timeout 60 "$program" --copies "$copies" || fail "the report program failed"

all_done() {
    [ -z "$(lpstat -W not-completed -o "$queue" 2>/dev/null)" ] &&
        [ "$(lpstat -W completed -o "$queue" 2>/dev/null | wc -l)" -ge $((jobs_before + copies)) ]
}
wait_for 300 all_done || fail "the jobs did not complete: $(lpstat -W all -o "$queue" | tr '\n' ' ')"

new_files() { ls "$out" | grep -vxF -f "$work/before" | grep '\.pdf$' || true; }
enough_files() { [ "$(new_files | wc -l)" -ge "$copies" ]; }
wait_for 100 enough_files || fail "expected $copies new PDF files in $out, found: $(new_files | tr '\n' ' ')"

kept="$build/print-cups"
rm -rf "$kept"
mkdir -p "$kept"
count=0
while read -r file; do
    [ -n "$file" ] || continue
    mv "$out/$file" "$kept/"
    pages=$(pdfinfo "$kept/$file" | sed -n 's/^Pages:[[:space:]]*//p')
    [ "$pages" = 1 ] || fail "$file has ${pages:-no} pages, not one"
    count=$((count + 1))
done < <(new_files)
[ "$count" -eq "$copies" ] || fail "expected $copies jobs, found $count"
echo "print-cups: passed: $count one-page jobs (kept in $kept)"
