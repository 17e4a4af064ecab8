#include "playback/VolumeSetting.h"

#include "shell/Form.h"
#include "state/App.h"

void ShowVolumeCaption(App& app, int volume) {
    app.ui.setCaption(form::音量标签, "音量" + platform::toText(volume));
}

void StoreVolume(App& app, int volume) {
    app.ini.writeIniText(app.settingsFile(), "set", "sound", platform::toText(volume));
}
