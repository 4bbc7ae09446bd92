#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;

// A line reader in the manner of the classic Awk control: it reads a text file line by line,
// splits each line into fields at the field separator and raises Scan (scanned) once per line.
// Setting the action value to 0 runs the whole scan before the assignment returns; setting it
// to 2 from within Scan ends the scan. Failures raise Error (errorRaised) with a code from 0 to
// 5.
//
// Lines end at CR LF, LF or a lone CR. Each line is decoded as UTF-8 when its bytes are valid
// UTF-8 and as Windows-1252 otherwise. A line longer than MaxLineLength characters raises Error
// with code 2 and is delivered cut to that length. Only an ordinary file is read: a folder, a
// device or a pipe raises Error with code 1, and opening never waits on the file.
class AwkReader : public QObject {
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        FileNotFound = 1,
        LineTooLong = 2,
        ChangedLineTooLong = 3,
        SetFieldOutOfRange = 4,
        GetFieldOutOfRange = 5,
    };

    static constexpr qsizetype MaxLineLength = 65535;

    QString FileName;
    QString FS = QStringLiteral(",");

    // 0 scans the file from its first line; 2 ends a running scan after the current line.
    void setAction(int action);
    int action() const { return mAction; }
    // Scans an open device as setAction(0) scans the file.
    void scanDevice(QIODevice& device);

    // Position of the current line, 0 for the file's first line.
    long CurrLine() const { return mCurrentLine; }
    int NF() const { return static_cast<int>(mFields.size()); }
    // Field i of the current line, 1 <= i <= NF; field 0 is the whole line. Any other i raises
    // Error with code 5 and gives an empty text.
    QString Field(int i);
    // The characters that ended the current line: "\r\n", "\n", "\r", or empty at the end of
    // the file.
    const QString& LineEnd() const { return mLineEnd; }
    int Error() const { return mError; }

    // Splits a line at each occurrence of the separator. A line that begins with a double quote
    // gives its first field without the enclosing quotes.
    static QStringList SplitFields(const QString& line, const QString& separator);
    // UTF-8 when the bytes are valid UTF-8, else Windows-1252.
    static QString DecodeLine(const QByteArray& bytes);

Q_SIGNALS:
    // Scan: the current line is read and split.
    void scanned();
    // Error: Error() holds the code.
    void errorRaised();

private:
    void scan();
    void reset();
    void raiseError(int code);

    int mAction = 0;
    long mCurrentLine = -1;
    QString mLine;
    QStringList mFields;
    QString mLineEnd;
    int mError = NoError;
    bool mScanning = false;
};
