/*
 * Runs the game: a command line that yields no options ends with its own message and exit status,
 * and a later exception is shown as a fatal error.
 */
#include "app/Application.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace velmora;

    const auto commandLine = ReadCommandLine(Program::Game, argc, argv);
    if (!commandLine.options) {
        return commandLine.Report();
    }
    try {
        Application application(*commandLine.options);
        application.Run();
        // Asked for here because the destructor drops the answer.
        if (application.Quit()) {
            return EXIT_SUCCESS;
        }
        Device::ShowFatalError("Your latest progress could not be saved. Is the disk full?");
    } catch (const std::exception& error) {
        Device::ShowFatalError(error.what());
    }
    return EXIT_FAILURE;
}
