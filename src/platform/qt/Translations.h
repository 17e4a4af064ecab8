#pragma once

class QApplication;

namespace platform::qt {

// Every caption of the program is Chinese, so Qt's own texts are too (the buttons of message
// boxes, the file dialogs), whatever the user's locale: Qt's Chinese translations, from the
// folder of Qt's translations, with the Chinese locale for the dates and sizes the file dialogs
// show. Without the translations installed Qt's texts stay English.
void useChineseForQtTexts(QApplication& application);

} // namespace platform::qt
