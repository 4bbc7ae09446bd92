#pragma once

#include <QString>

// The system's print spooler, asked whether a printed document became a job.
namespace PrintSpooler {

// The highest job number of the user's jobs on the queue so far (0 when there are none); -1 when
// the spooler cannot be reached.
int LastJob(const QString& queue);

// Whether the program's last request to the spooler failed (the printer's own request to take
// a document among them, when nothing has asked the spooler since).
bool LastRequestFailed();

}  // namespace PrintSpooler
