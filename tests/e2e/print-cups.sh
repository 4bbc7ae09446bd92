#!/usr/bin/env bash
# End-to-end printing through the system's print spooler: starts the CUPS scheduler, adds a
# queue that prints into PDF files (cups-pdf), makes it the default printer, prints the worked
# example's report with three copies through the print preview's Print command, and checks that
# three one-page jobs came out. Then, when it started the scheduler itself, it stops the
# scheduler while the program waits to print, and checks that the print is reported as a
# printer error (482) and never becomes a job. On the way out it puts back the default printer,
# removes a queue it added and stops a scheduler it started.
# Usage: tests/e2e/print-cups.sh BUILD_DIR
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
default_changed=
default_before=
stop_scheduler() {
    [ -n "$cupsd_pid" ] || return 0
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 1 50); do
        kill -0 "$cupsd_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
    cupsd_pid=
}
start_scheduler() {
    /usr/sbin/cupsd -f >>"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    wait_for 100 scheduler_running
}
cleanup() {
    set +e
    if [ -n "$default_changed" ] || [ -n "$added_queue" ]; then
        scheduler_running || start_scheduler
    fi
    if [ -n "$default_changed" ] && [ -n "$default_before" ]; then
        lpadmin -d "$default_before" 2>/dev/null ||
            echo "print-cups: could not put back the default printer $default_before" >&2
    fi
    if [ -n "$added_queue" ]; then
        lpadmin -x "$queue" 2>/dev/null
    fi
    stop_scheduler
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

started_scheduler=
if scheduler_running; then
    echo "print-cups: using the scheduler that is already running"
else
    if ! start_scheduler; then
        kill -0 "$cupsd_pid" 2>/dev/null || cupsd_pid=
        skip "the CUPS scheduler did not start here: $(tail -n 3 "$work/cupsd.log" | tr '\n' ' ')"
    fi
    started_scheduler=yes
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -v cups-pdf:/ -E -P "$ppd" 2>&1 | grep -v "deprecated" || true
    lpstat -p "$queue" >/dev/null 2>&1 || fail "could not add the $queue queue"
    added_queue=yes
fi
default_before=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ "$default_before" != "$queue" ]; then
    # Without a default printer before, the queue stays the default only if it was there
    # already; one this script added goes away with it.
    default_changed=yes
    lpadmin -d "$queue"
fi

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
echo "print-cups: $count one-page jobs (kept in $kept)"

# A print the spooler cannot take is a printer error, not a silent success.
if [ -z "$started_scheduler" ]; then
    echo "print-cups: passed (the stopped-spooler case needs a scheduler of its own; skipped)"
    exit 0
fi
jobs_before=$(lpstat -W all -o "$queue" 2>/dev/null | wc -l)
coproc printing {
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
        timeout 60 "$program" --copies 1 --wait 2>"$work/stopped.err"
}
read -r -t 30 ready <&"${printing[0]}" || fail "the report program did not get ready to print"
[ "$ready" = ready ] || fail "the report program said \"$ready\" instead of getting ready"
stop_scheduler
scheduler_running && fail "the scheduler is still running"
echo print >&"${printing[1]}"
status=0
wait "$printing_PID" || status=$?
[ "$status" -ne 0 ] || fail "printing with the spooler stopped reported success"
grep -q "Error Number.*: 482" "$work/stopped.err" ||
    fail "no printer error (482) for the stopped spooler: $(tr '\n' ' ' <"$work/stopped.err")"
grep -q "Printer error" "$work/stopped.err" || fail "the message does not say \"Printer error\""
echo "print-cups: the stopped spooler was reported: $(grep -m1 "message box" "$work/stopped.err")"
start_scheduler || fail "the scheduler did not start again"
jobs_after=$(lpstat -W all -o "$queue" 2>/dev/null | wc -l)
[ "$jobs_after" -eq "$jobs_before" ] || fail "a job appeared for the print that was reported failed"
echo "print-cups: passed"
