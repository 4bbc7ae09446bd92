#include "files/WheelFile.h"

#include "platform/AwkReader.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace WheelFile {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');
const QChar kBlank = QLatin1Char(' ');

QString quoted(const QString& text) {
    return kQuote + text + kQuote;
}

}  // namespace

QString HeaderText() {
    return QStringLiteral("Lacewright 96.05.31");
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == kBlank) {
        ++first;
    }
    while (last > first && text.at(last - 1) == kBlank) {
        --last;
    }
    return text.mid(first, last - first);
}

QByteArray Line(const WheelFields& wheel) {
    const QString separator = QStringLiteral(", ");
    QString line = quoted(HeaderText());
    line += separator + quoted(TrimBlanks(wheel.description));
    for (const QString& input : wheel.inputs) {
        line += separator + TrimBlanks(input);
    }
    for (const int position : wheel.listPositions) {
        line += separator + QString::number(position);
    }
    line += separator + QString::number(wheel.hub ? -1 : 0);
    line += separator + QString::number(wheel.rim ? -1 : 0);
    return line.toUtf8();
}

QString DescriptionFromField(const QString& field) {
    const QString trimmed = TrimBlanks(field);
    if (trimmed.size() > 1 && trimmed.startsWith(kQuote) && trimmed.endsWith(kQuote)) {
        return trimmed.mid(1, trimmed.size() - 2);
    }
    return trimmed;
}

int ListPositionFrom(double value) {
    // The default rounding mode rounds halves to the even number.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int>::min() &&
          rounded <= std::numeric_limits<int>::max())) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    return static_cast<int>(rounded);
}

RecordAssembler::State RecordAssembler::start(const QString& firstField, int fieldCount,
                                              const QString& line, const QString& lineEnd) {
    mText = line;
    mPendingEnd = lineEnd;
    mFields.clear();
    mLatest.clear();
    mFirstLineFields.clear();
    if (firstField != HeaderText()) {
        return mState = State::Refused;
    }
    const State now = evaluate();
    if (fieldCount == FieldCount) {
        if (now != State::Unfinished) {
            mFields = line.split(kComma);
            return mState = State::Complete;
        }
        mFirstLineFields = line.split(kComma);
    }
    return mState = now == State::Refused ? State::Refused : State::Unfinished;
}

RecordAssembler::State RecordAssembler::add(const QString& line, const QString& lineEnd) {
    if (mState != State::Unfinished) {
        return mState;
    }
    mText += mPendingEnd;
    mText += line;
    mPendingEnd = lineEnd;
    if (evaluate() == State::Refused) {
        return finish();
    }
    return mState;
}

// The record ends where the file's last complete reading ends; failing that, a first line of
// 17 fields stands on its own.
RecordAssembler::State RecordAssembler::finish() {
    if (mState != State::Unfinished) {
        return mState;
    }
    if (!mLatest.isEmpty()) {
        mFields = std::exchange(mLatest, {});
        return mState = State::Complete;
    }
    if (!mFirstLineFields.isEmpty()) {
        mFields = std::exchange(mFirstLineFields, {});
        return mState = State::Complete;
    }
    return mState = State::Refused;
}

// The text read so far is a complete record when its last fifteen fields hold no quote and no
// line break and the text between the header and them is a quoted description; the fields are
// then kept as the latest complete reading. Refused: the text can never become a record. Only
// the tail is searched, so that a record growing line by line costs no more than its length.
RecordAssembler::State RecordAssembler::evaluate() {
    if (mText.size() > AwkReader::MaxLineLength) {
        return State::Refused;
    }
    const qsizetype headerEnd = mText.indexOf(kComma);
    if (headerEnd < 0) {
        return State::Refused;
    }
    qsizetype opening = headerEnd + 1;
    while (opening < mText.size() && mText.at(opening) == kBlank) {
        ++opening;
    }
    if (opening >= mText.size() || mText.at(opening) != kQuote) {
        return State::Refused;
    }
    qsizetype tailComma = -1;
    int commas = 0;
    for (qsizetype i = mText.size() - 1; i > opening; --i) {
        const QChar c = mText.at(i);
        if (c == kComma) {
            if (++commas == TrailingFieldCount) {
                tailComma = i;
                break;
            }
        } else if (c == kQuote || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            break;
        }
    }
    if (tailComma < 0) {
        return State::Unfinished;
    }
    qsizetype closing = tailComma - 1;
    while (closing > opening && mText.at(closing) == kBlank) {
        --closing;
    }
    if (closing <= opening || mText.at(closing) != kQuote) {
        return State::Unfinished;
    }
    mLatest =
        QStringList{mText.left(headerEnd), mText.mid(headerEnd + 1, tailComma - headerEnd - 1)};
    mLatest += mText.mid(tailComma + 1).split(kComma);
    return State::Complete;
}

}  // namespace WheelFile
