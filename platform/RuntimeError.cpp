/*
 * Maps an error number to its fixed English text and throws the two together as a RuntimeError.
 */
#include "platform/RuntimeError.h"

namespace RuntimeErrors {

QString standardDescription(long number) {
    switch (number) {
        case InvalidProcedureCall:
            return QStringLiteral("Invalid procedure call or argument");
        case Overflow:
            return QStringLiteral("Overflow");
        case OutOfMemory:
            return QStringLiteral("Out of memory");
        case SubscriptOutOfRange:
            return QStringLiteral("Subscript out of range");
        case DivisionByZero:
            return QStringLiteral("Division by zero");
        case TypeMismatch:
            return QStringLiteral("Type mismatch");
        case InvalidPropertyValue:
            return QStringLiteral("Invalid property value");
        case InvalidPicture:
            return QStringLiteral("Invalid picture");
        case DialogCancelled:
            return QStringLiteral("Cancel was selected.");
        default:
            // Numbers without a case above end here, among them 381 and the file numbers. Code
            // that wants a specific text for one of these builds the RuntimeError itself, as
            // ListBox does for 381 and SettingsStore for 75.
            return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise(long number) {
    throw RuntimeError(number, standardDescription(number));
}

}  // namespace RuntimeErrors
