#include "qtview/tab_keys.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

#include "qtview/notebook_widget.h"

namespace vt::qtview {

namespace {

NotebookWidget* notebookHoldingFocus(QWidget& window) {
    for (QWidget* w = QApplication::focusWidget(); w && w != &window; w = w->parentWidget())
        if (auto* notebook = qobject_cast<NotebookWidget*>(w)) return notebook;
    return nullptr;
}

}  // namespace

void installTabSwitchKeys(QWidget& window) {
    const struct {
        QKeyCombination keys;
        int step;
    } bindings[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        // Shift turns Tab into Backtab.
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& binding : bindings) {
        auto* shortcut = new QShortcut(QKeySequence(binding.keys), &window);
        shortcut->setContext(Qt::WindowShortcut);
        const int step = binding.step;
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window, step] {
            if (NotebookWidget* notebook = notebookHoldingFocus(window))
                notebook->requestStep(step, true);
        });
    }
}

}  // namespace vt::qtview
