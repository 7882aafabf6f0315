// A Qt plugin that measures a program's start-up from the outside, so that the
// shipped QUORVANEL and the bare window are measured alike and unchanged.
// Loaded with QT_QPA_GENERIC_PLUGINS=firstframeprobe (its folder's parent on
// QT_PLUGIN_PATH): once the first top-level widget has been painted and the
// frame handed to the window system, it appends to the file named by
// QUORVANEL_BENCH_REPORT one line "<cpu ns> <wall ns> <peak resident KiB>" (CPU
// time of the whole process, wall time since QUORVANEL_BENCH_LAUNCH_NS on
// CLOCK_MONOTONIC) and ends the process on the spot, before any teardown.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QObject>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        std::fprintf(stderr, "firstframeprobe: %s is not set\n", name);
        std::_Exit(2);
    }
    return value;
}

long long Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe()
        : launch_(std::atoll(Setting("QUORVANEL_BENCH_LAUNCH_NS"))), report_(Setting("QUORVANEL_BENCH_REPORT")) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window's frame is painted top-level first, children after, and
        // flushed when the paint pass returns: the event posted here comes after.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() && watched->parent() == nullptr) {
            seen_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }

    void customEvent(QEvent*) override {
        const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        const long long wall = Nanoseconds(CLOCK_MONOTONIC) - launch_;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::FILE* report = std::fopen(report_, "a");
        if (report == nullptr) std::_Exit(3);
        std::fprintf(report, "%lld %lld %ld\n", cpu, wall, usage.ru_maxrss);
        std::fclose(report);
        std::_Exit(0);
    }

private:
    const long long launch_;
    const char* const report_;
    bool seen_ = false;
};

}  // namespace

class FirstFrameProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstFrameProbe.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstFrameProbe; }
};

#include "FirstFrameProbe.moc"
