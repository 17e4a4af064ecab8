/*
 * Computes an inverted colour and samples the screen near the window's corner.
 */
#include "shell/Colours.h"

#include "shell/Form.h"
#include "state/App.h"

platform::Colour InvertColor(platform::Colour colour) {
    std::array<std::uint8_t, 4> bytes = platform::intToBytes(colour);
    // Stops before the fourth, high byte: 0x00FFFF00 becomes 0x000000FF.
    for (std::size_t i = 0; i < 3; ++i)
        bytes[i] = static_cast<std::uint8_t>(255 - bytes[i]);
    return platform::bytesToInt(bytes);
}

platform::Colour SampleBelowTitleBar(App& app) {
    const int x = app.ui.getLeft(form::MainWindow) + 30;
    const int y = app.ui.getTop(form::MainWindow) + 30;
    return app.ui.sampleScreenPixel(x, y);
}
