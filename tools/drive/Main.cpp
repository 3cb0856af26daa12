/*
 * Plays the game from standard input: each line goes to the driver and its answer to standard
 * output, until the driver is done or the input ends. The exit status then tells whether the
 * application quit well.
 */
#include "app/Application.h"
#include "drive/Driver.h"
#include "platform/Log.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace velmora;

    const auto commandLine = ReadCommandLine(Program::Driver, argc, argv);
    if (!commandLine.options) {
        return commandLine.Report();
    }
    try {
        Application application(*commandLine.options);
        Driver driver(application);
        for (std::string line; !driver.IsDone() && std::getline(std::cin, line);) {
            // Flushed so that a program at the other end of a pipe has the answer before it sends
            // more.
            std::cout << driver.Execute(line).Dump() << '\n' << std::flush;
        }
        return application.Quit() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
