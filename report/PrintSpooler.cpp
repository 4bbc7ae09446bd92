#include "report/PrintSpooler.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>

namespace PrintSpooler {
namespace {

// The spooler's library is opened when the program first prints, not at every start: linked
// in, it and the libraries it needs (TLS, Kerberos, Avahi) would be loaded before the program
// could show anything. It is the library Qt's own printing uses, so its last error is shared.
struct Spooler {
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
    decltype(&cupsLastError) lastError = nullptr;

    Spooler() {
        void* library = dlopen("libcups.so.2", RTLD_NOW);
        if (library == nullptr) {
            return;
        }
        getJobs = reinterpret_cast<decltype(getJobs)>(dlsym(library, "cupsGetJobs2"));
        freeJobs = reinterpret_cast<decltype(freeJobs)>(dlsym(library, "cupsFreeJobs"));
        lastError = reinterpret_cast<decltype(lastError)>(dlsym(library, "cupsLastError"));
        if (getJobs == nullptr || freeJobs == nullptr || lastError == nullptr) {
            getJobs = nullptr;
        }
    }
    bool usable() const { return getJobs != nullptr; }
};

const Spooler& spooler() {
    static const Spooler opened;
    return opened;
}

}  // namespace

int LastJob(const QString& queue) {
    const Spooler& cups = spooler();
    if (!cups.usable()) {
        return -1;
    }
    cups_job_t* jobs = nullptr;
    // An instance of a queue ("PDF/draft") prints on the queue itself.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int count =
        cups.getJobs(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        return -1;
    }
    int last = 0;
    for (int i = 0; i < count; ++i) {
        last = std::max(last, jobs[i].id);
    }
    cups.freeJobs(count, jobs);
    // No jobs at all and an error is a spooler that did not answer.
    if (count == 0 && cups.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return -1;
    }
    return last;
}

bool LastRequestFailed() {
    // Without the spooler's library nothing was asked of a spooler: the printer's own request
    // would not have reached one either, which LastJob then reports.
    const Spooler& cups = spooler();
    return cups.usable() && cups.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace PrintSpooler
