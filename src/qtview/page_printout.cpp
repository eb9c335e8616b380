#include "qtview/page_printout.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "qtview/qt_convert.h"
#include "qtview/scroll_box_widget.h"

#ifndef VOLTANA_VERSION
#error "VOLTANA_VERSION comes from the build (the project's version)"
#endif

namespace vt::qtview {

namespace {

constexpr double kMarginMm = 15;
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 9;
constexpr double kSmallPoints = 7.5;
// The table's font may shrink this far when a long record would not fit.
constexpr double kSmallestTablePoints = 6.5;
// The page drawing keeps at least this share of its full-width size.
constexpr double kSmallestDrawingShare = 0.45;
// A narrow page (a column of "Elektronika") grows at most this much, so its
// labels stay near the size of the table's text.
constexpr double kLargestDrawingScale = 1.4;

const QColor kRuleColor(0x80, 0x80, 0x80);
const QColor kHeaderFill(0xe4, 0xe4, 0xe4);
// The pale yellow of the page's result fields, so results read as results.
const QColor kResultFill(0xff, 0xfb, 0xd0);

QFont fontOf(const QWidget& page, double points, bool bold = false) {
    QFont font = page.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

struct Table {
    std::vector<QString> titles;
    std::vector<double> shares;  // of the table's width, per column
    struct Row {
        std::vector<QString> cells;
        bool result = false;
    };
    std::vector<Row> rows;
};

Table fieldTable(const workbench::PageRecord& record) {
    Table table{
        {QStringLiteral("Wielkość"), QStringLiteral("Wartość"), QStringLiteral("Jednostka")},
        {0.5, 0.32, 0.18},
        {}};
    for (const workbench::RecordRow& row : record.fields)
        table.rows.push_back(
            {{toQString(row.label), toQString(row.value), toQString(row.unit)}, row.result});
    return table;
}

Table partTable(const workbench::PartSection& part) {
    Table table{{QStringLiteral("Parametr"), QStringLiteral("Wartość")}, {0.5, 0.5}, {}};
    for (const workbench::RecordRow& row : part.rows) {
        QString value = toQString(row.value);
        if (!row.unit.empty()) value += QLatin1Char(' ') + toQString(row.unit);
        table.rows.push_back({{toQString(row.label), value}, false});
    }
    return table;
}

// Lays TABLE out at TOP across WIDTH from LEFT and returns its height;
// draws it too when PAINTER is given.
double layOutTable(QPainter* painter, const Table& table, const QFont& font, double left,
                   double top, double width) {
    const QFontMetricsF metrics(font);
    const double pad = metrics.height() * 0.3;
    QFont bold = font;
    bold.setBold(true);
    auto rowHeight = [&](const std::vector<QString>& cells, const QFont& rowFont) {
        const QFontMetricsF rowMetrics(rowFont);
        double height = rowMetrics.height();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const double cellWidth = width * table.shares[c] - 2 * pad;
            const QRectF needed =
                rowMetrics.boundingRect(QRectF(0, 0, cellWidth, 1e6), Qt::TextWordWrap, cells[c]);
            height = std::max(height, needed.height());
        }
        return height + 2 * pad;
    };
    auto drawRow = [&](const std::vector<QString>& cells, const QFont& rowFont, double y,
                       double height, const QColor& fill) {
        if (!painter) return;
        if (fill.isValid()) painter->fillRect(QRectF(left, y, width, height), fill);
        painter->setFont(rowFont);
        painter->setPen(Qt::black);
        double x = left;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const double cellWidth = width * table.shares[c];
            painter->drawText(QRectF(x + pad, y + pad, cellWidth - 2 * pad, height - 2 * pad),
                              Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += cellWidth;
        }
        painter->setPen(QPen(kRuleColor, 0.6));
        painter->drawLine(QPointF(left, y + height), QPointF(left + width, y + height));
    };

    double y = top;
    const double headerHeight = rowHeight(table.titles, bold);
    drawRow(table.titles, bold, y, headerHeight, kHeaderFill);
    y += headerHeight;
    for (const Table::Row& row : table.rows) {
        const double height = rowHeight(row.cells, font);
        drawRow(row.cells, font, y, height, row.result ? kResultFill : QColor());
        y += height;
    }
    if (painter) {
        // The frame and the column rules over the whole table.
        painter->setPen(QPen(kRuleColor, 0.6));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(left, top, width, y - top));
        double x = left;
        for (std::size_t c = 0; c + 1 < table.titles.size(); ++c) {
            x += width * table.shares[c];
            painter->drawLine(QPointF(x, top), QPointF(x, y));
        }
    }
    return y - top;
}

// Everything below the drawing: the marker note, the field table and the
// chosen parts, laid out from TOP; returns the height.
double layOutRecord(QPainter* painter, const QWidget& page, const workbench::PageRecord& record,
                    double tablePoints, double left, double top, double width) {
    const QFont text = fontOf(page, tablePoints);
    const QFont bold = fontOf(page, tablePoints, true);
    const double gap = QFontMetricsF(text).height() * 0.8;
    double y = top;
    if (record.markerShown) {
        const QFont marker = fontOf(page, kTextPoints, true);
        if (painter) {
            painter->setFont(marker);
            painter->setPen(Qt::red);
            painter->drawText(QRectF(left, y, width, QFontMetricsF(marker).height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromUtf8(workbench::kMarkerNote.data(),
                                                qsizetype(workbench::kMarkerNote.size())));
        }
        y += QFontMetricsF(marker).height() + gap / 2;
    }
    if (!record.fields.empty())
        y += layOutTable(painter, fieldTable(record), text, left, y, width) + gap;
    for (const workbench::PartSection& part : record.parts) {
        const double headingHeight = QFontMetricsF(bold).height();
        if (painter) {
            painter->setFont(bold);
            painter->setPen(Qt::black);
            painter->drawText(QRectF(left, y, width, headingHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, toQString(part.heading));
        }
        y += headingHeight + gap / 4;
        y += layOutTable(painter, partTable(part), text, left, y, width) + gap;
    }
    return y - top;
}

// Paints WIDGET with its shown children at the painter's origin.
// QWidget::render with DrawChildren leaves the clipping of children to the
// device, which a PDF does not do: a scroll box's content, moved up by its
// scroll position, would spill over the page above the box. So the way down
// to every scroll box is painted widget by widget, and the box's children
// are clipped to the box; everything else is painted whole, with no clip of
// ours (the tables paint their cells within clips of their own).
void renderClipped(QPainter& painter, QWidget& widget, bool background) {
    const bool scrollBox = qobject_cast<ScrollBoxWidget*>(&widget);
    const bool holdsScrollBox = scrollBox || widget.findChild<ScrollBoxWidget*>();
    QWidget::RenderFlags flags;
    if (background) flags |= QWidget::DrawWindowBackground;
    if (!holdsScrollBox) flags |= QWidget::DrawChildren;
    widget.render(&painter, QPoint(), QRegion(widget.rect()), flags);
    if (!holdsScrollBox) return;
    painter.save();
    if (scrollBox) painter.setClipRect(widget.rect(), Qt::IntersectClip);
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden() || child->isWindow()) continue;
        painter.save();
        painter.translate(child->pos());
        renderClipped(painter, *child, child->autoFillBackground());
        painter.restore();
    }
    painter.restore();
}

}  // namespace

int printoutResolution(const QWidget& page) { return page.logicalDpiY(); }

void drawPrintout(QPainter& painter, const QPagedPaintDevice& device, QWidget& page,
                  const workbench::PageRecord& record, const QDateTime& when) {
    const double width = device.width();
    const double height = device.height();
    const QFont titleFont = fontOf(page, kTitlePoints, true);
    const QFont textFont = fontOf(page, kTextPoints);
    const QFont smallFont = fontOf(page, kSmallPoints);
    const double line = QFontMetricsF(textFont).height();

    // Title: the page's path, and the mode it computes in.
    double y = 0;
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    const QRectF titleArea(0, y, width, QFontMetricsF(titleFont).height() * 2);
    QRectF titleUsed;
    painter.drawText(titleArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     toQString(record.path), &titleUsed);
    y += titleUsed.height();
    if (!record.mode.empty()) {
        painter.setFont(textFont);
        painter.drawText(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Tryb: ") + toQString(record.mode));
        y += line;
    }
    y += line * 0.6;

    // The footer's place is kept free.
    const double footerHeight = QFontMetricsF(smallFont).height() * 1.6;
    const double bottom = height - footerHeight;

    // The drawing takes the width, unless the record would then not fit: it
    // shrinks first, then the table's font.
    const QSizeF pageSize = page.size();
    const double fullScale = std::min(width / pageSize.width(), kLargestDrawingScale);
    double tablePoints = kTextPoints;
    double recordHeight = layOutRecord(nullptr, page, record, tablePoints, 0, 0, width);
    const double room = bottom - y - line;
    double scale = std::min(fullScale, (room - recordHeight) / pageSize.height());
    while (scale < fullScale * kSmallestDrawingShare && tablePoints > kSmallestTablePoints) {
        tablePoints -= 0.5;
        recordHeight = layOutRecord(nullptr, page, record, tablePoints, 0, 0, width);
        scale = std::min(fullScale, (room - recordHeight) / pageSize.height());
    }
    scale = std::max(scale, fullScale * kSmallestDrawingShare);

    const QSizeF drawn = pageSize * scale;
    const double drawingLeft = (width - drawn.width()) / 2;
    // Recorded first and then played onto the device: QWidget::render turns
    // a page painted straight onto a printer into a bitmap, a recording of
    // paint commands it keeps as text and paths.
    QPicture recording;
    {
        QPainter recorder(&recording);
        renderClipped(recorder, page, false);
    }
    painter.save();
    painter.translate(drawingLeft, y);
    painter.scale(scale, scale);
    painter.drawPicture(QPointF(0, 0), recording);
    painter.restore();
    painter.setPen(QPen(kRuleColor, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(drawingLeft, y), drawn));
    y += drawn.height() + line;

    layOutRecord(&painter, page, record, tablePoints, 0, y, width);

    // Footer: the date on the left, the program on the right.
    painter.setPen(QPen(kRuleColor, 0.6));
    painter.drawLine(QPointF(0, bottom + footerHeight * 0.25),
                     QPointF(width, bottom + footerHeight * 0.25));
    painter.setFont(smallFont);
    painter.setPen(Qt::black);
    const QRectF footer(0, bottom + footerHeight * 0.3, width, footerHeight * 0.7);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                     QLocale(QLocale::Polish).toString(when, QStringLiteral("dd.MM.yyyy HH:mm")));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Voltana " VOLTANA_VERSION));
}

bool writePrintoutPdf(const QString& file, QWidget& page, const workbench::PageRecord& record,
                      QString* error) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2")
                         .arg(QFileInfo(file).fileName(), out.errorString());
        return false;
    }
    {
        QPdfWriter writer(&out);
        writer.setResolution(printoutResolution(page));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(toQString(record.path));
        writer.setCreator(QStringLiteral("Voltana " VOLTANA_VERSION));
        QPainter painter;
        if (!painter.begin(&writer)) {
            out.cancelWriting();
            if (error) *error = QStringLiteral("Nie można utworzyć pliku PDF");
            return false;
        }
        drawPrintout(painter, writer, page, record, QDateTime::currentDateTime());
        painter.end();
    }
    if (!out.commit()) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2")
                         .arg(QFileInfo(file).fileName(), out.errorString());
        return false;
    }
    return true;
}

bool printPrintout(QPrinter& printer, QWidget& page, const workbench::PageRecord& record) {
    printer.setDocName(toQString(record.caption));
    printer.setCreator(QStringLiteral("Voltana " VOLTANA_VERSION));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    drawPrintout(painter, printer, page, record, QDateTime::currentDateTime());
    return painter.end();
}

}  // namespace vt::qtview
