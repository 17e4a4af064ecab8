/*
 * Makes Chinese the default locale, then loads and installs Qt's base translation.
 */
#include "platform/qt/Translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace platform::qt {

void useChineseForQtTexts(QApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // Installing does not pass ownership: as the application's child, the translator lives as long
    // as the application.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QApplication::installTranslator(translator);
        return;
    }
    std::fprintf(stderr, "Qt's Chinese translations are not in %s: its dialogs speak English\n",
                 qPrintable(folder));
    // Not installed, so nothing refers to it any more.
    delete translator;
}

} // namespace platform::qt
