#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// What every test program shares: scripted message boxes, and an environment with its own
// program folder, settings store, clock and program ending.
namespace TestSupport {

struct Box {
    QString text;
    int style = 0;
    QString caption;
};

// Answers message boxes from a queue and records each one. A box with nothing queued fails the
// current test (it answers Ignore, or Cancel/OK, so that the code under test can unwind).
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void answer(int code);  // queue one answer
    void answer(std::initializer_list<int> codes);
    const QList<Box>& boxes() const { return mBoxes; }
    qsizetype pending() const { return mAnswers.size(); }
    void clear();

private:
    QList<int> mAnswers;
    QList<Box> mBoxes;
};

// A private program folder, settings file and fixed clock; the program's ending is caught.
class Environment {
public:
    Environment();
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    QString programFolder() const;
    QString path(const QString& fileName) const;  // a file in the program folder
    QString settingsFile() const;
    void setNow(const QDateTime& when);
    bool programEnded() const { return mEnded; }
    void resetProgramEnded() { mEnded = false; }

    QByteArray readFile(const QString& fileName) const;
    void writeFile(const QString& fileName, const QByteArray& bytes) const;

private:
    QTemporaryDir mDir;
    QDateTime mNow;
    bool mEnded = false;
};

}  // namespace TestSupport
