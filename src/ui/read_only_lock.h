#pragma once
#include <QList>

class QWidget;

namespace rh {

// Makes a form's inputs read-only for viewing: texts stay readable and
// scrollable, buttons and combos are disabled; unlock() puts back exactly
// what lock() changed.
class ReadOnlyLock {
public:
    void lock(const QList<QWidget*>& widgets);
    void unlock();

private:
    QList<QWidget*> locked_;
};

}  // namespace rh
