// A page on paper: one sheet (A4 unless the printer says otherwise) with the
// page's path as its title, the page itself drawn as vectors (its widgets
// painted straight onto the printer: text stays text, the SVG artwork stays
// sharp), the table "Wielkość | Wartość | Jednostka" of its record, a
// catalogue's chosen parts, the marker note when the page shows "!!!", and a
// footer with the date and the program's name and version.
//
// The record comes from the workbench (workbench/page_record.h); this file
// only lays it out.
#pragma once

#include <QDateTime>
#include <QString>

#include "workbench/page_record.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace vt::qtview {

// Draws the printout on the current sheet of DEVICE, whose painter PAINTER
// is active. PAGE is the page's widget (its tab sheet); its fonts are sized
// for the screen, so DEVICE should have PAGE's logical resolution
// (printoutResolution) for text and drawing to keep their proportions.
void drawPrintout(QPainter& painter, const QPagedPaintDevice& device, QWidget& page,
                  const workbench::PageRecord& record, const QDateTime& when);

// The resolution a printer or PDF writer should have for PAGE.
int printoutResolution(const QWidget& page);

// Writes the printout as a one-page A4 PDF to FILE: into a temporary file
// beside it, which replaces FILE only once complete. On failure FILE is
// untouched and ERROR says why, in Polish.
bool writePrintoutPdf(const QString& file, QWidget& page, const workbench::PageRecord& record,
                      QString* error);

// Prints the printout on PRINTER (set up by the print dialog, or to a PDF
// file when the user chose that there). False when the printer could not start.
bool printPrintout(QPrinter& printer, QWidget& page, const workbench::PageRecord& record);

}  // namespace vt::qtview
