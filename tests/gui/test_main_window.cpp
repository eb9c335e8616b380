// The main window as the user first sees it: fixed size and title, the start
// tabs of every notebook shown, tab rows as the model lays them out, captions
// that fit their tabs, and tab clicks that switch pages.
#include <QFile>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/notebook_views.h"
#include "qtview/notebook_widget.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;

namespace {

vt::qtview::NotebookWidget* notebookWidget(GuiFixture& gui, const char* name) {
    if (!gui.widget(name)) return nullptr;
    auto* view = static_cast<vt::qtview::PageControlView*>(
        gui.window().host().viewOf(*gui.form().find(name)));
    return view ? view->notebook() : nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeAndTitle();
    void startTabs_data();
    void startTabs();
    void tabRowsFollowTheModel();
    void captionsFitTheirTabs();
    void clickingATabShowsItsSheet();
    void qtTextsArePolish();
};

void MainWindowTest::fixedSizeAndTitle() {
    GuiFixture gui;
    QWidget& window = gui.window();
    QCOMPARE(window.size(), QSize(1024, 738));
    QCOMPARE(window.minimumSize(), QSize(1024, 738));
    QCOMPARE(window.maximumSize(), QSize(1024, 738));
    QCOMPARE(window.windowTitle(), QString("Voltana"));
    QVERIFY(!window.windowIcon().isNull());
    // The icon's sizes come drawn from the build, not from the SVG at start.
    for (int size : {16, 32, 48}) {
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(size, size)));
        QVERIFY(QFile::exists(QStringLiteral(":/icons/%1x%1/voltana.png").arg(size)));
    }
    window.resize(1200, 900);
    QCOMPARE(window.size(), QSize(1024, 738));
}

void MainWindowTest::startTabs_data() {
    QTest::addColumn<QString>("notebook");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("window") << "PageControl1"
                            << "TabSheet1" << true;
    QTest::newRow("left top") << "PageControl7"
                              << "TabSheet26" << true;
    QTest::newRow("coils") << "PageControl3"
                           << "TabSheet12" << true;
    QTest::newRow("supplies") << "PageControl6"
                              << "TabSheet59" << true;
    QTest::newRow("capacitor") << "PageControl8"
                               << "TabSheet31" << true;
    QTest::newRow("timers") << "PageControl2"
                            << "TabSheet9" << true;
    QTest::newRow("codes") << "PageControl5"
                           << "TabSheet33" << true;
    QTest::newRow("catalogues") << "PageControl4"
                                << "TabSheet17" << true;
    QTest::newRow("mechanics") << "PageControl14"
                               << "TabSheet3" << true;
    // Inside sheets not shown at start: their own shown tab is still set.
    QTest::newRow("filters") << "PageControl15"
                             << "TabSheet55" << false;
    QTest::newRow("555") << "PageControl9"
                         << "TabSheet38" << false;
}

void MainWindowTest::startTabs() {
    QFETCH(QString, notebook);
    QFETCH(QString, shown);
    QFETCH(bool, onScreen);
    GuiFixture gui;
    const vt::Control* model = gui.form().find(notebook.toStdString());
    QVERIFY(model);
    for (const vt::Control* sheet : model->children()) {
        QWidget* page = gui.widget(sheet->name());
        QVERIFY2(page, sheet->name().c_str());
        const bool isShown = QString::fromStdString(sheet->name()) == shown;
        QCOMPARE(page->isHidden(), !isShown);
        if (isShown) QCOMPARE(page->isVisible(), onScreen);
    }
    QCOMPARE(gui.widget("TabSheet1")->isVisible(), true);
}

void MainWindowTest::tabRowsFollowTheModel() {
    GuiFixture gui;
    // Three notebooks that wrap onto several rows, and one row of tabs.
    for (const char* name : {"PageControl7", "PageControl6", "PageControl2", "PageControl14"}) {
        const auto& model = gui.form().get<vt::PageControl>(name);
        auto* widget = notebookWidget(gui, name);
        QVERIFY(widget);
        const auto& rows = model.tabRows();
        QVERIFY2(!rows.empty(), name);
        for (size_t r = 0; r < rows.size(); ++r) {
            // Each row lies at its own height, its tabs side by side from the
            // left; several rows are stretched to the full width.
            int x = 0;
            for (int index : rows[r]) {
                const QRect tab = widget->tabRect(index);
                QCOMPARE(tab.top(), int(r) * vt::PageControl::kTabRowHeight);
                QCOMPARE(tab.height(), vt::PageControl::kTabRowHeight);
                QCOMPARE(tab.left(), x);
                if (rows.size() == 1)
                    QCOMPARE(tab.width(), vt::tabWidth(widget->caption(index).toStdString()));
                x = tab.right() + 1;
            }
            if (rows.size() > 1) QCOMPARE(x, model.width());
        }
    }
}

void MainWindowTest::captionsFitTheirTabs() {
    GuiFixture gui;
    int notebooks = 0;
    for (const vt::Control* control : gui.form().controls()) {
        if (control->kind() != vt::ControlKind::PageControl) continue;
        auto* widget = notebookWidget(gui, control->name().c_str());
        QVERIFY(widget);
        ++notebooks;
        for (int i = 0; i < widget->count(); ++i)
            QVERIFY2(widget->captionFits(i), qPrintable(widget->caption(i)));
    }
    QVERIFY(notebooks >= 11);
}

void MainWindowTest::clickingATabShowsItsSheet() {
    GuiFixture gui;
    gui.clickTab("TabSheet60");
    QVERIFY(gui.widget("TabSheet60")->isVisible());
    QVERIFY(gui.widget("TabSheet1")->isHidden());
    QCOMPARE(gui.form().get<vt::PageControl>("PageControl1").activeIndex(), 1);

    gui.showSheet("TabSheet36");
    QVERIFY(gui.widget("TabSheet1")->isVisible());
    QVERIFY(gui.widget("TabSheet35")->isVisible());
    QVERIFY(gui.widget("TabSheet36")->isVisible());
    QVERIFY(gui.widget("TabSheet38")->isHidden());
}

void MainWindowTest::qtTextsArePolish() {
    GuiFixture gui;
    // The edit fields' context menu and Qt's dialogs speak Polish too.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("S&kopiuj"));
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
