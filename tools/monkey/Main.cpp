/*
 * Reads the command line and plays either one round in this process or, with --rounds, a plan of
 * many. The options are written straight into a MonkeyRound and a RoundsPlan, apart from the
 * profile, the adverts and the size, which are read as text and converted after parsing. In a plan
 * the round serves as the first one. The exit status tells whether everything passed.
 */
#include "monkey/Monkey.h"
#include "monkey/Rounds.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

// The thread setting must be made before any renderer starts. It does not replace a value that is
// already in the environment. The two nested #if lines are needed because a compiler without
// __has_feature could not parse both tests on one line.
int main(int argc, char** argv)
{
    using namespace velmora;
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
    // The software renderer's own threads keep in step in ways that the thread checker cannot follow.
    setenv("LP_NUM_THREADS", "0", 0);
#endif
#endif

    CLI::App app("Plays Velmora at random, headless, and checks that it holds up. Without --rounds it plays one round "
                 "in this process.",
                 "velmora-monkey");
    // CLI11 keeps references to these variables and fills them during the parse. What they hold
    // before it are the defaults, which capture_default_str puts in the help.
    MonkeyRound round;
    std::string profile = "fresh";
    std::string adverts = "house";
    std::string size;
    RoundsPlan plan;
    app.add_option("--seed", round.seed, "The round's seed; with --rounds, the first round's")->capture_default_str();
    app.add_option("--actions", round.actions, "Actions in each round")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--profile", profile, "A new player, or one with some history")
        ->check(CLI::IsMember({"fresh", "advanced"}))
        ->capture_default_str();
    app.add_option("--adverts", adverts, "The game's house adverts, or none")
        ->check(CLI::IsMember({"house", "none"}))
        ->capture_default_str();
    app.add_option("--size", size, "The screen in pixels, as 540x960 [1080x1920]");
    app.add_option("--walk-home-every", round.walkHomeEvery, "Actions between two walks back to the home screen")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_flag("--trace", round.trace, "Print each command as it is sent");
    app.add_option("--rounds", plan.rounds,
                   "Play this many rounds, each in a process of its own, with seeds counting up from --seed; odd ones "
                   "have an advanced profile and every third none of the adverts")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", plan.jobs, "Rounds played at once")->capture_default_str()->check(CLI::PositiveNumber);
    // Returns from main by itself on a bad option or after --help.
    CLI11_PARSE(app, argc, argv);

    // IsMember has let through just the two words, so one comparison settles each.
    round.advanced = profile == "advanced";
    round.adverts = adverts == "house";
    // Without --size the round keeps its own default. "540x960" gives 540 by 960; "540" alone
    // gives one number and is refused, as is a side under 64.
    if (!size.empty()) {
        PixelSize parsed;
        if (std::sscanf(size.c_str(), "%dx%d", &parsed.width, &parsed.height) != 2 || parsed.width < 64 ||
            parsed.height < 64) {
            std::cerr << "velmora-monkey: --size must be WxH, such as 540x960\n";
            return EXIT_FAILURE;
        }
        round.size = parsed;
    }
    if (plan.rounds > 0) {
        plan.first = round;
        // The path of this program, from which the rounds' own processes can be started.
        plan.program = argv[0];
        return PlayRounds(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        return PlayRound(round) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora-monkey: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
