#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace rh::bench {

// The runs of one piece of work: wall-clock and processor milliseconds of
// each (the processor time is this process's: what the work costs here
// whatever else the machine runs; a database server's work is not in it).
class Timings {
public:
    void run(const std::function<void()>& f);
    double wallMs() const;   // the median run
    double cpuMs() const;
    int runs() const { return int(wall_.size()); }

private:
    QList<double> wall_, cpu_;
};

// "WHAT: bare reads W ms (processor P ms), WORK W ms (processor P ms);
// ratio R, processor R".
QString ratioLine(const QString& what, const Timings& bare, const QString& work, const Timings& full);

}  // namespace rh::bench
