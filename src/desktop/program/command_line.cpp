/*
 * Reads the arguments with QCommandLineParser before any application object exists and reduces
 * them to a status or a go-ahead. A parse error or a stray positional argument gives status 2.
 * Help and version print to stdout and pass through flushed, so a failed write turns 0 into 1.
 * Otherwise exit_status stays -1 and player_folder records whether that option was given.
 */
#include "program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cirrovane::desktop {

namespace {

// Output that could not be written is an error, as for any command-line tool:
// "--version > /dev/full" must not report success.
int flushed(int status) {
    // fflush reports a failure of the last write, and ferror also catches an earlier failure that
    // left the stream's error flag set.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "%s: write error: %s\n", qPrintable(QCoreApplication::applicationName()),
                 std::strerror(errno));
    return 1;
}

}  // namespace

CommandLine handle_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Turn-based airship artillery. Saves to spdata.txt in the current folder, or\n"
        "with --player-folder in $XDG_DATA_HOME/cirrovane (~/.local/share/cirrovane).\n"
        "To draw your own enemy ships, put pictures named ship2.bmp to ship6.bmp in\n"
        "that folder; without them the game draws its own.");
    // Qt's own help option would also offer the toolkit's options, which this
    // program refuses.
    const QCommandLineOption help({"h", "help"}, "Displays this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Displays the version and exits.");
    // Has no short name, so only the long form is accepted.
    const QCommandLineOption player_folder(
        "player-folder",
        "Plays in the player's data folder, creating it: $XDG_DATA_HOME/cirrovane, by "
        "default ~/.local/share/cirrovane. The desktop menu starts the game this way.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(player_folder);
    // parse only records an error and never exits, so the message and the status 2 stay this
    // program's own.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s (try --help)\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return {2};
    }
    // Only the first stray word is named; "cirrovane save.txt" is refused instead of being
    // ignored.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s' (try --help)\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().first()));
        return {2};
    }
    // Help is checked before version, so "-h -v" prints only the help.
    if (parser.isSet(help)) {
        // With no application object yet, Qt cannot name the program itself.
        QString text = parser.helpText();
        // helpText uses this placeholder in place of the program's name.
        text.replace("<executable_name>", QCoreApplication::applicationName());
        std::fputs(qPrintable(text), stdout);
        return {flushed(0)};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {flushed(0)};
    }
    // -1 tells the caller to go on and start the game.
    return {-1, parser.isSet(player_folder)};
}

}  // namespace cirrovane::desktop
