/*
 * Takes stock of the picture folder and the two files first, then creates just what is missing, so
 * nothing already there is overwritten.
 */
#include "app/DataFiles.h"

#include "state/App.h"

int EnsureDataFiles(App& app) {
    const std::string pictureFolder = app.pathInRunDirectory("backpic");
    const std::string configFolder = app.pathInRunDirectory("config");
    const std::string libraryFile = app.libraryFile();
    const std::string settingsFile = app.settingsFile();

    // Everything is tested before anything is created.
    int pictures = platform::fileExists(pictureFolder) ? 1 : 0;
    int library = platform::fileExists(libraryFile) ? 1 : 0;
    int settings = platform::fileExists(settingsFile) ? 1 : 0;

    if (pictures == 0)
        pictures = platform::createDirectory(pictureFolder) ? 1 : 0;
    // If the config folder cannot be made, the file is not tried and library stays 0.
    if (library == 0 && platform::createDirectory(configFolder))
        library = platform::createEmptyFile(libraryFile) ? 1 : 0;
    // Tried even when an earlier step failed.
    if (settings == 0)
        settings = platform::createEmptyFile(settingsFile) ? 1 : 0;

    return (pictures == 1 && library == 1 && settings == 1) ? 1 : 0;
}
