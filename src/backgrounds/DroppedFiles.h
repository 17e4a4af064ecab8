#pragma once

#include <string>
#include <string_view>

struct App;

// The file name of a path (after its last separator); without its extension unless asked.
std::string FileTitle(std::string_view path, bool withExtension);
// The extension of a path's file name from its last dot, the dot included; "" when none.
std::string FileExtension(std::string_view path);

// One file dropped on the window: a .jpg becomes the background and switches the slideshow off,
// an .mp3 or .mp4 plays at once; anything else is ignored. The extension counts in any case.
void HandleDroppedFile(App& app, const std::string& path);
