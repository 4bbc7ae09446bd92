#pragma once

#include "files/WheelFile.h"
#include "platform/AwkReader.h"

#include <QString>

class frmLacewright;

// The window's wheel-file reader: the line reader vsaLACEWRIGHT with the window's handlers of
// its Scan and Error events. Reading sets the window's inputs through their ordinary change
// rules, so that reading a file recalculates as typing does.
class WheelFileReader {
public:
    explicit WheelFileReader(frmLacewright& form);

    // Scans the file; true when it was accepted as a wheel file. Does not touch msFilename or
    // mbChanged: the callers do.
    bool read(const QString& path);

private:
    void vsaLACEWRIGHT_Scan();
    void vsaLACEWRIGHT_Error();
    void refuse();
    void giveUp();
    void applyRecord();

    frmLacewright& mForm;
    AwkReader vsaLACEWRIGHT;
    WheelFile::RecordAssembler mRecord;
    bool mAccepted = false;
    bool mRefused = false;
    bool mReaderFailed = false;
};

// Opens a wheel file into the window; true when it was accepted.
bool OpenWheelFile(frmLacewright& form, const QString& path);

// The text for an error code of the line reader.
QString ImportErrorText(int code);
