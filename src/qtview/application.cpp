#include "qtview/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "qtview/artwork.h"
#include "qtview/keypad_comma.h"
#include "qtview/qt_convert.h"
#include "window/program.h"

namespace vt::qtview {

void prepareApplication() {
    // Every control's size was worked out for the window font; a theme's
    // font (qt6ct, KDE, …) would clip captions and results.
    QGuiApplication::setDesktopSettingsAware(false);
}

void setupApplication(QApplication& app) {
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kProgramName));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QPalette palette = QApplication::style()->standardPalette();
    const QColor face = toQColor(clBtnFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, toQColor(clWindow));
    palette.setColor(QPalette::Text, toQColor(clWindowText));
    palette.setColor(QPalette::WindowText, toQColor(clWindowText));
    palette.setColor(QPalette::ButtonText, toQColor(clBtnText));
    palette.setColor(QPalette::Highlight, toQColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, toQColor(clHighlightText));
    palette.setColor(QPalette::ToolTipBase, toQColor(clInfoBk));
    QApplication::setPalette(palette);
    QApplication::setFont(windowFont());
    app.setWindowIcon(windowIcon());
    if (!app.findChild<KeypadComma*>()) app.installEventFilter(new KeypadComma(&app));
    // Qt's own texts (file dialogs, the edit fields' context menu) in Polish,
    // like the rest of the program, where the translations are installed.
    if (app.findChild<QTranslator*>()) return;
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QIcon windowIcon() {
    // The sizes drawn from icon.svg at build time (cmake/install.cmake).
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : {16, 32, 48})
            drawn.addPixmap(
                QPixmap::fromImage(readPng(QStringLiteral(":/icons/%1x%1/voltana.png").arg(size))));
        return drawn;
    }();
    return icon;
}

std::unique_ptr<FormWindow> createMainWindowView(Form& form) {
    auto window = std::make_unique<FormWindow>(form);
    window->setWindowIcon(windowIcon());
    window->onClose = [&form] {
        if (form.onClose) form.onClose();
    };
    window->fitToScreen();
    return window;
}

}  // namespace vt::qtview
