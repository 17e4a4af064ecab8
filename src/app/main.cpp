/*
 * Joins the Qt toolkit and the mpv player and hands both to ProgramEntry, whose result is the exit
 * code.
 */
#include "app/ProgramEntry.h"
#include "platform/Files.h"
#include "platform/mpv/MpvPlatform.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Form.h"

// The program takes no arguments: the command line is not read.
int main() {
    // Declared before the player and so destroyed after it, since the player is given this
    // toolkit's video host.
    std::unique_ptr<platform::Toolkit> toolkit = platform::qt::createQtToolkit();
    std::unique_ptr<platform::Player> player = platform::mpv::createMpvPlayer(
        platform::qt::videoHostOf(*toolkit), form::播放器1, form::MainWindowForm().playerSettings);
    return ProgramEntry(*toolkit, *player, platform::currentRunDirectory(),
                        platform::currentExecutableName());
}
