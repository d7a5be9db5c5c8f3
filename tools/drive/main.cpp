// drive plays the game from a script, without a window. It exits 1 on a failed command or a logged error.
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "app/options.h"
#include "driver/driver.h"
#include "driver/reports.h"
#include "driver/script.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

namespace rubble {
namespace {

void PrintScenes(Driver& driver) {
    for (const std::string& name : driver.game().scenes().names()) fmt::print("{}\n", name);
}

// Visits each scene in a game of its own, then loads the templates into the last of those games.
// The set drops duplicates and sorts the names, so the output does not depend on the order of the
// visits.
void PrintComponents(Driver& driver) {
    std::set<std::string> names;
    for (const std::string& scene : driver.game().scenes().names()) {
        driver.Relaunch();
        // Taken after the relaunch, so that the callback and the count below look at the new game.
        Game& game = driver.game();
        // Once as it is built and once after its first frame, in which components come and go.
        game.scenes().onLoaded.Add(game.scenes().surviving().Add("Census"),
                                   [&](Object&) { CollectComponentNames(game, names); });
        driver.Load(scene);
        CollectComponentNames(game, names);
    }
    Resources& resources = driver.game().resources();
    // Called for its effect alone: the components of the templates it loads are then found by the
    // count below.
    for (const std::string& path : resources.templatePaths()) resources.Template(path);
    CollectComponentNames(driver.game(), names);
    for (const std::string& name : names) fmt::print("{}\n", name);
}

// A file that cannot be opened fails here, before any command has run.
void Play(Driver& driver, const std::string& script) {
    if (script == "-") return RunScript(driver, std::cin, std::cout);
    std::ifstream file(script);
    if (!file) throw DriveError("cannot read " + script);
    RunScript(driver, file, std::cout);
}

// Returns the exit code for command line errors and finished runs; a failed command leaves as an
// exception, which `main` turns into a code.
int Run(int argc, char** argv) {
    DriveOptions options;
    std::string script;
    bool scenes = false, components = false, freeJobs = false, noTutorials = false;

    CLI::App app("Plays Rubbleyard from a script, without a window.");
    app.footer(ScriptHelp());
    AddDataOption(app, options.dataFolder, "Where saves and settings are kept; a temporary folder if not given");
    AddSizeOption(app, options.screenSize);
    app.add_option("--seed", options.seed, "The seed of the game and of the monkey")->option_text("N");
    app.add_flag("--free-jobs", freeJobs, "Let jobs end when they will, as in play; runs then differ");
    app.add_flag("--no-tutorials", noTutorials, "Play as someone who has seen the tutorials");
    // Exactly one of the three must be given, so the branches below need not handle none or
    // several.
    CLI::App& task = *app.add_option_group("Task")->require_option(1);
    task.add_option("SCRIPT", script, "A file of commands, or - for the standard input");
    task.add_flag("--scenes", scenes, "Print every scene's name");
    task.add_flag("--components", components, "Print the class of every component in any scene or template");
    // Returns from this function on a bad argument or a request for help, before any driver
    // exists.
    CLI11_PARSE(app, argc, argv);

    // The log sink refers to this variable, so it must be declared outside the driver's scope and
    // outlive it.
    bool errorLogged = false;
    options.logSink = [&](Severity severity, std::string_view line) {
        // Once set it stays set, whatever is logged later.
        errorLogged |= severity == Severity::Error;
        Log::Print(severity, line);
    };
    options.jobTiming = freeJobs ? JobTiming::Free : JobTiming::Fixed;
    options.tutorials = !noTutorials;
    // The two listings print names and take no shots or films, so they go without pictures.
    options.pictures = !scenes && !components;

    // The game ends before the verdict, because quitting can log an error too.
    if (Driver driver(std::move(options)); scenes) {
        PrintScenes(driver);
    } else if (components) {
        PrintComponents(driver);
    } else {
        Play(driver, script);
    }
    return errorLogged ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace rubble

int main(int argc, char** argv) {
    try {
        return rubble::Run(argc, argv);
    } catch (const std::exception& error) {
        // Goes to the error stream, so that a script's own output on the standard output stays
        // separate.
        fmt::print(stderr, "drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
