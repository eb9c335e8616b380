// The window on screens of every size: it keeps its 1024 x 738 content, fits
// the screen's available area (scrolling the content when that is smaller),
// and lies wholly on the screen. The program runs this once on a large and
// once on a small (1024 x 600) offscreen screen.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "gui_fixture.h"
#include "qtview/window_fit.h"
#include "window/page_tree.h"

using vt::guitest::GuiFixture;
using vt::qtview::clientRoom;
using vt::qtview::fittedClientSize;

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void fittedSize_data();
    void fittedSize();
    void roomLeavesTheFrameOut();
    void windowFitsItsScreen();
};

void WindowFitTest::fittedSize_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("fitted");
    // The 1024 x 738 content with 16-pixel scroll bars.
    QTest::newRow("large screen") << QSize(1272, 990) << QSize(1024, 738);
    QTest::newRow("exactly the content") << QSize(1024, 738) << QSize(1024, 738);
    QTest::newRow("1366x768 laptop with a panel") << QSize(1358, 694) << QSize(1040, 694);
    QTest::newRow("1920x1080 at 150 %") << QSize(1272, 646) << QSize(1040, 646);
    QTest::newRow("too narrow only") << QSize(1000, 900) << QSize(1000, 754);
    QTest::newRow("the scroll bar makes it too narrow") << QSize(1030, 700) << QSize(1030, 700);
    QTest::newRow("the scroll bar makes it too low") << QSize(1000, 745) << QSize(1000, 745);
    QTest::newRow("small screen") << QSize(792, 566) << QSize(792, 566);
}

void WindowFitTest::fittedSize() {
    QFETCH(QSize, room);
    QFETCH(QSize, fitted);
    QCOMPARE(fittedClientSize(QSize(1024, 738), room, 16), fitted);
}

void WindowFitTest::roomLeavesTheFrameOut() {
    // A 1366 x 768 screen with a 40-pixel panel at the bottom.
    QCOMPARE(clientRoom(QRect(0, 0, 1366, 728), QMargins(4, 30, 4, 4)), QSize(1358, 694));
    QCOMPARE(clientRoom(QRect(0, 0, 20, 20), QMargins(4, 30, 4, 4)), QSize(12, 0));
}

void WindowFitTest::windowFitsItsScreen() {
    GuiFixture gui;
    vt::qtview::FormWindow& window = gui.window();
    const QRect available = window.screen()->availableGeometry();
    const bool roomy = available.width() >= 1100 && available.height() >= 800;
    // The fit runs once the window is shown and framed.
    QTRY_VERIFY(available.contains(window.frameGeometry()));
    QCOMPARE(window.client()->size(), QSize(vt::kWindowWidth, vt::kWindowHeight));
    QScrollArea* scroller = window.scroller();
    if (roomy) {
        QCOMPARE(window.size(), QSize(vt::kWindowWidth, vt::kWindowHeight));
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        return;
    }
    // On a small screen the content scrolls, and every part of it can be
    // brought into view.
    QVERIFY(window.height() < vt::kWindowHeight);
    QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
    QScrollBar* down = scroller->verticalScrollBar();
    down->setValue(down->maximum());
    const QPoint bottomRight =
        window.client()->mapTo(&window, QPoint(vt::kWindowWidth - 1, vt::kWindowHeight - 1));
    QVERIFY(window.rect().contains(bottomRight) || scroller->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(bottomRight.y(), scroller->viewport()->height() - 1);
}

QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"
