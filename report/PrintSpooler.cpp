#include "report/PrintSpooler.h"

#include <cups/cups.h>

#include <algorithm>

namespace PrintSpooler {

int LastJob(const QString& queue) {
    cups_job_t* jobs = nullptr;
    // An instance of a queue ("PDF/draft") prints on the queue itself.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        return -1;
    }
    int last = 0;
    for (int i = 0; i < count; ++i) {
        last = std::max(last, jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    // No jobs at all and an error is a spooler that did not answer.
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return -1;
    }
    return last;
}

bool LastRequestFailed() {
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace PrintSpooler
