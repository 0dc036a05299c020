// Precompiled for the test programs and their support libraries.
#include "widgets.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
