/*
 * Prints the scores screen as plain text, its title and then one entry a line, using the layout
 * the screen itself builds, and returns 0.
 */
#include <iostream>

#include "app/App.h"
#include "engine/platform/Platform.h"
#include "national/ScoresScreen.h"

namespace app {

int RunScores(const Options& options) {
    // Done before the layout is built, so whatever that reads from the data folder comes from the
    // folder given.
    if (!options.dataDir.empty()) engine::Platform::SetDataDirOverride(options.dataDir);
    const ScoresScreen::Layout screen = ScoresScreen::Build(0.0f);
    std::cout << screen.title.text << "\n";
    for (const ScoresScreen::Label& entry : screen.entries) std::cout << entry.text << "\n";
    return 0;
}

} // namespace app
