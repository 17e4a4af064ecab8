#pragma once

struct App;

// Makes sure the picture folder, the library file and the settings file exist beside the
// executable: 1 when all three were found or created, else 0.
int EnsureDataFiles(App& app);
