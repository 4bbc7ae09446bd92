#include "platform/AwkReader.h"

#include <QFile>
#include <QStringDecoder>

#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep their
// own code points, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// A line cut at the byte limit may end inside a UTF-8 sequence; the cut sequence is dropped so
// that the rest still reads as UTF-8.
void dropCutSequence(QByteArray& bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) != 0x80) {
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (length > back) {
                bytes.chop(back);
            }
            return;
        }
    }
}

// Opens an ordinary file for reading. The open itself does not wait, so that a pipe with no
// writer cannot hold the program; a folder, a device or a pipe is not opened at all.
bool openOrdinaryFile(QFile& file, const QString& name) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(name);
    return file.open(QIODevice::ReadOnly) && !file.isSequential();
#endif
}

// Reads a device byte by byte through a buffer.
class ByteSource {
public:
    explicit ByteSource(QIODevice& file) : mFile(file) {}

    int get() {
        if (mPos >= mBuffer.size() && !refill()) {
            return -1;
        }
        return static_cast<unsigned char>(mBuffer.at(mPos++));
    }

    int peek() {
        if (mPos >= mBuffer.size() && !refill()) {
            return -1;
        }
        return static_cast<unsigned char>(mBuffer.at(mPos));
    }

private:
    bool refill() {
        mBuffer = mFile.read(kChunk);
        mPos = 0;
        return !mBuffer.isEmpty();
    }

    static constexpr qint64 kChunk = 64 * 1024;
    QIODevice& mFile;
    QByteArray mBuffer;
    qsizetype mPos = 0;
};

// No line of MaxLineLength characters takes more bytes than this in UTF-8 (or Windows-1252).
constexpr qsizetype kMaxLineBytes = 3 * AwkReader::MaxLineLength;

// Splits the byte stream into lines at CR LF, LF or a lone CR. A line beyond the byte limit is
// cut; the rest of it is passed over when the next line is asked for, so that a huge binary
// file is not read to its end when the first line is all that is wanted.
class LineSource {
public:
    explicit LineSource(QIODevice& file) : mBytes(file) {}

    // False when the file has no further line.
    bool next(QByteArray& line, QString& ending, bool& truncated) {
        line.clear();
        ending.clear();
        truncated = false;
        if (mSkipping) {
            mSkipping = false;
            int c = mBytes.get();
            while (c >= 0 && c != '\n' && c != '\r') {
                c = mBytes.get();
            }
            if (c < 0) {
                return false;
            }
            takeEnding(c);
        }
        bool readSomething = false;
        for (;;) {
            const int c = mBytes.get();
            if (c < 0) {
                return readSomething;
            }
            readSomething = true;
            if (c == '\n' || c == '\r') {
                ending = takeEnding(c);
                return true;
            }
            if (line.size() >= kMaxLineBytes) {
                dropCutSequence(line);
                truncated = true;
                mSkipping = true;
                return true;
            }
            line.append(static_cast<char>(c));
        }
    }

private:
    QString takeEnding(int c) {
        if (c == '\r' && mBytes.peek() == '\n') {
            mBytes.get();
            return QStringLiteral("\r\n");
        }
        return c == '\r' ? QStringLiteral("\r") : QStringLiteral("\n");
    }

    ByteSource mBytes;
    bool mSkipping = false;
};

}  // namespace

void AwkReader::setAction(int action) {
    if (action == 2) {
        mAction = 2;
    } else if (action == 0 && !mScanning) {
        scan();
    }
}

QString AwkReader::Field(int i) {
    if (i == 0) {
        return mLine;
    }
    if (i < 0 || i > NF()) {
        raiseError(GetFieldOutOfRange);
        return {};
    }
    return mFields.at(i - 1);
}

QStringList AwkReader::SplitFields(const QString& line, const QString& separator) {
    if (line.isEmpty()) {
        return {};
    }
    QStringList fields = separator.isEmpty() ? QStringList{line} : line.split(separator);
    QString& first = fields.first();
    if (line.startsWith(QLatin1Char('"')) && first.size() >= 2 &&
        first.endsWith(QLatin1Char('"'))) {
        first = first.mid(1, first.size() - 2);
    }
    return fields;
}

QString AwkReader::DecodeLine(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the end of the line counts as invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return decodeWindows1252(bytes);
}

void AwkReader::reset() {
    mError = NoError;
    mAction = 0;
    mCurrentLine = -1;
    mLine.clear();
    mFields.clear();
    mLineEnd.clear();
}

void AwkReader::scan() {
    reset();
    QFile file;
    if (FileName.isEmpty() || !openOrdinaryFile(file, FileName)) {
        raiseError(FileNotFound);
        return;
    }
    scanDevice(file);
}

void AwkReader::scanDevice(QIODevice& device) {
    if (mScanning) {
        return;
    }
    reset();
    mScanning = true;
    const struct ScanEnd {
        bool& scanning;
        ~ScanEnd() { scanning = false; }
    } scanEnd{mScanning};
    LineSource lines(device);
    QByteArray bytes;
    bool truncated = false;
    while (mAction != 2 && lines.next(bytes, mLineEnd, truncated)) {
        ++mCurrentLine;
        mLine = DecodeLine(bytes);
        if (mLine.size() > MaxLineLength) {
            truncated = true;
            mLine.truncate(mLine.at(MaxLineLength - 1).isHighSurrogate() ? MaxLineLength - 1
                                                                         : MaxLineLength);
        }
        mFields = SplitFields(mLine, FS);
        if (truncated) {
            raiseError(LineTooLong);
        }
        if (mAction != 2) {
            Q_EMIT scanned();
        }
    }
}

void AwkReader::raiseError(int code) {
    mError = code;
    Q_EMIT errorRaised();
}
