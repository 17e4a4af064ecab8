#pragma once

#include <string>

struct App;

// backpic beside the executable, where the slideshow's pictures are kept.
std::string PictureFolderPath(const App& app);

// Fills PictureList anew with the *.jpg files of backpic (the extension in any letter case), in
// the order of the folder search: by name, byte for byte. The search stays open: the routine
// that scans closes it as its last step.
void ScanPictureFolder(App& app);

// Copies the pictures the user picks in a multi-file dialog into backpic, except those whose
// name is listed already, and reports how many were copied and how many the slideshow has.
void AddBackgroundPictures(App& app);
