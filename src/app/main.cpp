#include "app/ProgramEntry.h"
#include "platform/Files.h"
#include "platform/mpv/MpvPlatform.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Form.h"

int main(int argc, char** argv) {
    std::unique_ptr<platform::Toolkit> toolkit = platform::qt::createQtToolkit(argc, argv);
    std::unique_ptr<platform::Player> player = platform::mpv::createMpvPlayer(
        platform::qt::videoHostOf(*toolkit), form::播放器1, form::MainWindowForm().playerSettings);
    return ProgramEntry(*toolkit, *player, platform::currentRunDirectory(),
                        platform::currentExecutableName());
}
