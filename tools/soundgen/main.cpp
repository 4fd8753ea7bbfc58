/*
 * Hands the two folders from the command line to `GenerateSounds`; an exception becomes a message
 * on stderr and exit code 1.
 */
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soundgen/Studio.h"

int main(int argc, char** argv) try {
    std::string source, output;
    CLI::App app("Makes the game's sounds from their recipes. The build runs it.", "gabblo-soundgen");
    app.add_option("SOURCE", source, "The folder that holds recipes/ and tables/")->required();
    app.add_option("OUTPUT", output, "The folder that receives sounds/")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Only a request such as `--help` lands here; bad arguments go on to the outer handler.
        return app.exit(help);
    }

    gabblo::SoundGen::GenerateSounds(source, output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "gabblo-soundgen: {}\n", error.what());
    return 1;
}
