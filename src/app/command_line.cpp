/*
 * Answers the options that need no window and builds the argument list the toolkit starts with.
 * The scan in answer stops at the first help or version option it meets; when it finds none, the
 * game goes on to toolkitArguments. Only the help text is translated, so only that path makes an
 * application object, which is gone again before answer returns.
 */
#include "app/command_line.h"

#include "windows/language.h"
#include "windows/release.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

//: The whole of --help, printed to a terminal: keep its lines within 80 columns.
constexpr char usage[] = QT_TRANSLATE_NOOP("CommandLine", "Usage: quintroll [OPTION]\n"
                         "A dice game for two, against a friend or the computer.\n"
                         "\n"
                         "  -h, --help     show this help and exit\n"
                         "  -v, --version  show the version and exit\n"
                         "\n"
                         "Menus:\n"
                         "  File     New Game (F2, Ctrl+N), Expert Computer, Score Sheet (F3),\n"
                         "           Standings (F4), Exit (Ctrl+X, Ctrl+Q)\n"
                         "  Options  Pace as Described, Quick Pace, Step by Step, Sound, Coach,\n"
                         "           Coach Beyond 0.5 Points, Coach Beyond 1 Point,\n"
                         "           Coach Beyond 2 Points, Coach Beyond 5 Points\n"
                         "  Help     Instructions (Ctrl+I, F1), About (Ctrl+A), Hint (Ctrl+H)\n"
                         "\n"
                         "Keys: Space throws, 1 to 5 hold or free a die, Up and Down choose a row and\n"
                         "Enter scores it; Tab moves the focus; F10 opens the menus. In Step by Step\n"
                         "Space or a click lets the computer go on.\n");

constexpr char licence[] = "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n";

// The option the toolkit's X11 platform takes the window's instance name from.
constexpr char windowClassOption[] = "-name";
constexpr char windowClass[] = QUINTROLL_APP_ID;

// The usage in the desktop's language, which needs the program's folder and
// so an application object, though no window.
void printUsage(int argc, char* argv[])
{
    // Qt holds a reference to the count and may take out arguments it knows; the count it changes
    // is this function's own copy.
    QCoreApplication program(argc, argv);
    language::install(QLocale::system().uiLanguages(), QCoreApplication::applicationDirPath());
    // The converted text is a temporary that lasts until fputs returns, so its pointer must not be
    // kept beyond this statement.
    std::fputs(QCoreApplication::translate("CommandLine", usage).toLocal8Bit().constData(), stdout);
}

bool is(const char* argument, const char* shortForm, const char* longForm)
{
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

std::optional<int> command_line::answer(int argc, char* argv[])
{
    // Starts past the program's name. The order decides: with -v -h the version is printed and -h
    // is never reached.
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-h", "--help")) {
            printUsage(argc, argv);
            return 0;
        }
        if (is(argv[i], "-v", "--version")) {
            std::printf("Quintroll %s\nCopyright (C) %s %s\n%s", release::version, release::year, release::maker, licence);
            return 0;
        }
    }
    // Empty rather than 0, as the caller tests whether there is a status at all: the 0 of a
    // printed answer ends the program too.
    return std::nullopt;
}

std::vector<char*> command_line::toolkitArguments(int argc, char* argv[])
{
    // The list borrows its strings, so argv must outlive it. For "quintroll -display :1" it holds
    // five arguments and the closing null, which the caller leaves out of its count.
    std::vector<char*> arguments{argv[0], const_cast<char*>(windowClassOption), const_cast<char*>(windowClass)};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}
