#include "qtview/startup_probe.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace vt::qtview {

namespace {

const auto kReportEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

double millisecondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // Fields after the command name (which may hold blanks) start at field 3;
    // the start time is field 22, in clock ticks since boot.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return 0;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kStartTimeField = 22 - 3;
    if (fields.size() <= kStartTimeField) return 0;
    const double startTicks = fields[kStartTimeField].toDouble();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
    const double startMs = startTicks * 1000.0 / static_cast<double>(ticksPerSecond);
    return nowMs > startMs ? nowMs - startMs : 0;
}

StartupProbe::StartupProbe(QWidget& window, const QElapsedTimer& sinceMain, double beforeMainMs)
    : QObject(&window), window_(window), sinceMain_(sinceMain), beforeMainMs_(beforeMainMs) {
    // The first paint may reach a child only: when the children cover the
    // whole window, Qt paints no pixel of the window itself. So the probe
    // watches every paint of the application until the window's first.
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || painted_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == &window_ || window_.isAncestorOf(widget)) {
        painted_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The whole window (children included) is painted in this same pass;
        // the count stops once it is over, ahead of anything queued for
        // after the paint.
        QCoreApplication::postEvent(this, new QEvent(kReportEvent), Qt::HighEventPriority);
    }
    return false;
}

bool StartupProbe::event(QEvent* event) {
    if (event->type() != kReportEvent) return QObject::event(event);
    report();
    return true;
}

void StartupProbe::report() {
    const double inMain = static_cast<double>(sinceMain_.nsecsElapsed()) / 1e6;
    std::printf("startup-time: %.1f ms (before main %.1f ms, main to painted window %.1f ms)\n",
                beforeMainMs_ + inMain, beforeMainMs_, inMain);
    std::fflush(stdout);
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace vt::qtview
