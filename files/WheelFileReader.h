#pragma once

#include "files/WheelReaderCore.h"

#include <QString>

class frmLacewright;

// The window's wheel-file reader: the reader core with the window's handlers of what it found,
// the record (Scan) and the line reader's failures (Error). Reading sets the window's inputs
// through their ordinary change rules, so that reading a file recalculates as typing does.
class WheelFileReader {
public:
    explicit WheelFileReader(frmLacewright& form);

    // Reads the file; true when it was accepted as a wheel file. After an accepted file the
    // callers set msFilename and mbChanged. A refused file leaves both as they were, except when
    // the window has never held a wheel (at start-up): then File > New makes a new one, named
    // untitled and unchanged.
    bool read(const QString& path);
    // The same for a file the reader core has read already.
    bool apply(const WheelReader::Reading& reading);

private:
    void vsaLACEWRIGHT_Scan(const WheelReader::Reading& reading);
    void vsaLACEWRIGHT_Error(int code);
    void refuse();
    void giveUp();
    void applyRecord(const QStringList& fields);

    frmLacewright& mForm;
};

// Opens a wheel file into the window; true when it was accepted.
bool OpenWheelFile(frmLacewright& form, const QString& path);

// The text for an error code of the line reader.
QString ImportErrorText(int code);

// What the user is told of a file that is no wheel file.
QString RefusedFileText();
