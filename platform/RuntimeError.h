#pragma once

#include <QString>

#include <stdexcept>

// A run-time error of the program: a classic error number and its description. Procedures with
// an error trap catch it and hand it to the central error handler; all others let it pass.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const QString& description)
        : std::runtime_error(description.toStdString()),
          mNumber(number),
          mDescription(description) {}

    long number() const { return mNumber; }
    const QString& description() const { return mDescription; }

private:
    long mNumber;
    QString mDescription;
};

// The classic numbers used throughout the program.
namespace RuntimeErrors {
constexpr long InvalidProcedureCall = 5;
constexpr long Overflow = 6;
constexpr long OutOfMemory = 7;
constexpr long SubscriptOutOfRange = 9;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long InvalidPropertyValue = 380;
constexpr long InvalidPropertyArrayIndex = 381;
constexpr long InvalidPicture = 481;
constexpr long PrinterError = 482;
constexpr long DialogCancelled = 32755;

// The file operations' numbers; checked file access describes them and words their messages.
constexpr long BadFileNameOrNumber = 52;
constexpr long BadFileMode = 54;
constexpr long FileAlreadyOpen = 55;
constexpr long DiskFull = 57;
constexpr long InputPastEndOfFile = 62;
constexpr long BadFileName = 64;
constexpr long TooManyFiles = 67;
constexpr long DeviceUnavailable = 68;
constexpr long PermissionDenied = 70;
constexpr long DiskNotReady = 71;
constexpr long PathFileAccessError = 75;
constexpr long PathNotFound = 76;
constexpr long DatabaseAlreadyExists = 3204;

[[noreturn]] void raise(long number);  // throws RuntimeError with the standard description
QString standardDescription(long number);
}  // namespace RuntimeErrors
