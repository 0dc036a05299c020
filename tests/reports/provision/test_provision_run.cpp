#include <QtTest>
class TestProvisionRun : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestProvisionRun)
#include "test_provision_run.moc"
