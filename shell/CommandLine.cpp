/*
 * Turns the argument list into a Request without printing, exiting or opening a wheel file. Parse
 * registers the program's own options beside Qt's, lets QCommandLineParser split the words, and
 * then decides in a fixed order: parse error, help, version, option checks, and last window or
 * headless run. The first check that fails returns through misuse, so a bad command line yields
 * one message. Results and pdf are read before the options that depend on them, because those two
 * decide whether the run is headless.
 */
#include "shell/CommandLine.h"

#include "platform/VersionText.h"

#include <QCommandLineParser>

#include <cmath>

namespace CommandLine {
namespace {

const QString kProgram = QStringLiteral("lacewright");

// Options of Qt itself that the window's application takes from the command line; they are
// accepted here so that they never count as the wheel's path.
struct QtOption {
    // Spelled without dashes, the form in which QCommandLineOption takes a name.
    const char* name;
    // True makes the parser consume the following word as well. For `-platform offscreen`, false
    // would leave `offscreen` among the positional arguments, where it would pass for a wheel
    // path.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

// Builds a fresh Request instead of altering the one Parse is filling, so no half-checked option
// values travel with the message.
Request misuse(const QString& message) {
    Request request;
    request.action = Request::Action::Misuse;
    request.text = kProgram + QStringLiteral(": ") + message + QStringLiteral("\nTry '") +
                   kProgram + QStringLiteral(" --help' for more information.\n");
    return request;
}

// Parse registers these objects and later queries the parser with the same ones, so each option's
// spelling stands in one place. A third constructor argument, the value name, is what makes an
// option expect a value.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and end.")};
    QCommandLineOption results{
        QStringLiteral("results"),
        QStringLiteral("Print every result the window shows for each wheel file, with the "
                       "build figures (lengths to order, bracing angles, balanced tension).")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QStringLiteral("Print the results as one JSON object per wheel file and line: the "
                       "inputs, the eleven results, the status and the build figures.")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("Write the one-page report of the wheel file to "
                                          "<file>, as the print preview prints it; with several "
                                          "wheel files, a folder for one <wheel>.pdf each."),
                           QStringLiteral("file")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             QStringLiteral("The report's paper: a4 (the default) or letter."),
                             QStringLiteral("size")};
    QCommandLineOption decimals{
        QStringLiteral("decimals"),
        QStringLiteral("Decimal places of the results and the report, 0 to 6; without it, the "
                       "window's setting. The JSON figures are then rounded to as many."),
        QStringLiteral("n")};
    QCommandLineOption rimOffset{
        QStringLiteral("rim-offset"),
        QStringLiteral("Spoke holes <mm> off the rim's centre plane, positive towards the left "
                       "side: the build figures and their spoke lengths take it into account; "
                       "the wheel file stays as it is."),
        QStringLiteral("mm")};
};

QString helpText(QCommandLineParser& parser) {
    return parser.helpText() +
           QStringLiteral(
               "\nWithout --results or --pdf the window opens with the wheel file, or with the\n"
               "last wheel. A wheel file the reader refuses is reported on the error stream\n"
               "and gets no output. Exit code: 0 when every wheel got its output, 1 otherwise,\n"
               "2 for a command line that cannot be taken.\n");
}

// Gives no value for text that is not a whole number or is out of range: "6" yields 6, while "7"
// and "2.5" yield nothing. The range check comes before the cast, so narrowing to short loses
// nothing.
std::optional<short> decimalsFrom(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 6) {
        return std::nullopt;
    }
    return static_cast<short>(value);
}

}  // namespace

Request Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, e.g. -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Lacewright: spoke lengths, stretch and stiffness of a bicycle wheel."));
    const Options options;
    parser.addOptions({options.help, options.version, options.results, options.json, options.pdf,
                       options.paper, options.decimals, options.rimOffset});
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            // Without a value name the parser treats the option as a plain switch.
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("wheel"),
                                 QStringLiteral("A wheel file (*.lwd); several with --results "
                                                "or --pdf."),
                                 QStringLiteral("[wheel.lwd...]"));

    // parse() reports unknown options and missing values by returning false, whereas process()
    // would print the error and end the program itself.
    if (!parser.parse(arguments)) {
        return misuse(parser.errorText());
    }
    Request request;
    // Help and version are answered before the checks below, so `--help --decimals 9` still shows
    // the help. With both given, help wins.
    if (parser.isSet(options.help)) {
        request.action = Request::Action::Help;
        request.text = helpText(parser);
        return request;
    }
    if (parser.isSet(options.version)) {
        request.action = Request::Action::Version;
        request.text =
            QStringLiteral("Lacewright ") + modUtility::VersionText() + QLatin1Char('\n');
        return request;
    }
    request.json = parser.isSet(options.json);
    // JSON is a form of the results, so --json alone also switches them on and satisfies the
    // checks that ask for --results.
    request.results = parser.isSet(options.results) || request.json;
    request.pdf = parser.value(options.pdf);
    // Asks whether --pdf was given, not whether its value has text, so that an empty name reaches
    // the misuse message below instead of opening the window.
    const bool headless = request.results || parser.isSet(options.pdf);
    if (parser.isSet(options.pdf) && request.pdf.isEmpty()) {
        return misuse(QStringLiteral("--pdf needs a file name."));
    }
    if (parser.isSet(options.paper)) {
        // Lower case lets `A4` and `Letter` through; the message further down quotes the word as
        // it was typed.
        const QString paper = parser.value(options.paper).toLower();
        if (!parser.isSet(options.pdf)) {
            return misuse(QStringLiteral("--paper is for --pdf."));
        }
        if (paper == QLatin1String("a4")) {
            request.paper = QPageSize::A4;
        } else if (paper == QLatin1String("letter")) {
            request.paper = QPageSize::Letter;
        } else {
            return misuse(QStringLiteral("--paper is a4 or letter, not '%1'.")
                              .arg(parser.value(options.paper)));
        }
    }
    if (parser.isSet(options.decimals)) {
        if (!headless) {
            return misuse(QStringLiteral("--decimals is for --results or --pdf."));
        }
        request.decimals = decimalsFrom(parser.value(options.decimals));
        // Empty here means the text was refused. When the option is absent this block is skipped,
        // and the empty value then stands for "not given".
        if (!request.decimals) {
            return misuse(QStringLiteral("--decimals is a whole number from 0 to 6, not '%1'.")
                              .arg(parser.value(options.decimals)));
        }
    }
    if (parser.isSet(options.rimOffset)) {
        // A report alone is not enough here, unlike for --decimals: the test is on results, not on
        // headless.
        if (!request.results) {
            return misuse(QStringLiteral("--rim-offset is for --results."));
        }
        bool ok = false;
        request.rimOffset = parser.value(options.rimOffset).toDouble(&ok);
        if (!ok || !std::isfinite(request.rimOffset)) {
            return misuse(QStringLiteral("--rim-offset is a number of millimetres, not '%1'.")
                              .arg(parser.value(options.rimOffset)));
        }
    }
    const QStringList positional = parser.positionalArguments();
    if (!headless) {
        // An unquoted `my wheel.lwd` arrives as two arguments and becomes one path again. With no
        // arguments the text is empty, and action keeps its default, Window.
        request.windowCommandLine = positional.join(QLatin1Char(' '));
        return request;
    }
    if (positional.isEmpty()) {
        return misuse(QStringLiteral("no wheel file given."));
    }
    request.action = Request::Action::Headless;
    request.wheels = positional;
    return request;
}

}  // namespace CommandLine
