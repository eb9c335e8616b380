// What every Voltana program with a window sets up the same way: the
// application's name and title, style, palette and font, the window icon,
// and the program's main window over its form.
#pragma once

#include <QIcon>
#include <memory>

#include "controls/form.h"
#include "qtview/form_window.h"

class QApplication;

namespace vt::qtview {

// Before the QApplication exists: the program keeps its own look (font,
// style, palette) whatever the desktop theme says.
void prepareApplication();

// Title "Voltana", Fusion style with the classic button-face grey, and the
// window font (Liberation Sans, 11 pixels).
void setupApplication(QApplication& app);

// The window icon, drawn from :/assets/icon.svg.
QIcon windowIcon();

// The main window over a built form: its client area (scrolling inside a
// smaller window when the screen is smaller), title and icon, centred;
// closing it runs the form's onClose.
std::unique_ptr<FormWindow> createMainWindowView(Form& form);

}  // namespace vt::qtview
