// Measures how long a program takes to show its window: from the start of
// the process (the time before main read from /proc/self/stat, with the
// kernel's clock-tick resolution) to the end of the window's first paint.
// Prints one line and quits the application once the work queued before the
// report has run too (the start steps left for after the first paint), so
// a run's peak memory holds the whole start.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace vt::qtview {

// Milliseconds the process ran before this call (0 when unknown).
double millisecondsSinceProcessStart();

class StartupProbe : public QObject {
public:
    // sinceMain was started first thing in main, at beforeMainMs.
    StartupProbe(QWidget& window, const QElapsedTimer& sinceMain, double beforeMainMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void report();

    QWidget& window_;
    const QElapsedTimer& sinceMain_;
    double beforeMainMs_;
    bool painted_ = false;
};

}  // namespace vt::qtview
