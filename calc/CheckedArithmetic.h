#pragma once

#include <QString>

#include <cmath>
#include <cstdint>

// Arithmetic that fails the way the classic run time did instead of producing infinities or
// NaN: a division by zero, a square root of a negative number and any result that is not a
// finite number each throw ArithmeticFailure with their classic number. Operators associate
// from left to right like the plain ones, so formulas read as they are written.
namespace calc {

constexpr std::int32_t kInvalidProcedureCall = 5;
constexpr std::int32_t kOverflow = 6;
constexpr std::int32_t kDivisionByZero = 11;

struct ArithmeticFailure {
    std::int32_t number;
};

// The short description of an arithmetic failure's number; empty for any other number.
inline QString arithmeticFailureDescription(std::int32_t number) {
    switch (number) {
        case kInvalidProcedureCall:
            return QStringLiteral("Invalid procedure call or argument");
        case kOverflow:
            return QStringLiteral("Overflow");
        case kDivisionByZero:
            return QStringLiteral("Division by zero");
        default:
            return {};
    }
}

class Checked {
public:
    Checked(double value) : mValue(finite(value)) {}  // NOLINT: formulas mix in plain numbers
    double value() const { return mValue; }

    friend Checked operator+(Checked a, Checked b) { return Checked(a.mValue + b.mValue); }
    friend Checked operator-(Checked a, Checked b) { return Checked(a.mValue - b.mValue); }
    friend Checked operator*(Checked a, Checked b) { return Checked(a.mValue * b.mValue); }
    friend Checked operator/(Checked a, Checked b) {
        if (b.mValue == 0) {
            throw ArithmeticFailure{kDivisionByZero};
        }
        return Checked(a.mValue / b.mValue);
    }

private:
    static double finite(double value) {
        if (!std::isfinite(value)) {
            throw ArithmeticFailure{kOverflow};
        }
        return value;
    }

    double mValue;
};

inline Checked square(Checked x) {
    return x * x;
}

inline Checked squareRoot(Checked x) {
    if (x.value() < 0) {
        throw ArithmeticFailure{kInvalidProcedureCall};
    }
    return Checked(std::sqrt(x.value()));
}

inline Checked cosine(Checked x) {
    return Checked(std::cos(x.value()));
}
inline Checked sine(Checked x) {
    return Checked(std::sin(x.value()));
}

}  // namespace calc
