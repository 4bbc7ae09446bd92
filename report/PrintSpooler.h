#pragma once

#include <QString>

// The system's print spooler, asked whether a printed document became a job.
namespace PrintSpooler {

// The highest job number of the user's jobs on the queue so far (0 when there are none); -1 when
// the spooler cannot be reached.
int LastJob(const QString& queue);

}  // namespace PrintSpooler
