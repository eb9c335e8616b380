#include "qtview/keypad_comma.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vt::qtview {

KeypadComma::KeypadComma(QObject* parent) : QObject(parent) {}

bool KeypadComma::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::KeypadModifier)) return false;
    if (key->text() != QLatin1String(".") || !qobject_cast<QLineEdit*>(watched)) return false;
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(), QStringLiteral(","),
                    key->isAutoRepeat(), static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(watched, &comma);
    return true;
}

}  // namespace vt::qtview
