// Sets of whole-file outputs that go in place together or not at all.
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace rh;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setGoesInPlaceTogether();
    void setAbandonedLeavesEarlierFiles();
    void setFailingRenameRestoresEarlierFiles();
};

void TestSafeFile::setGoesInPlaceTogether()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("A.TXT")), b = dir.filePath(QStringLiteral("B.TXT"));
    writeFile(a, "old a");
    SafeFileSet set;
    QString error;
    const int ia = set.add(a, &error), ib = set.add(b, &error);
    QCOMPARE(set.size(), 2);
    QVERIFY(set.write(ia, "new a") && set.write(ib, "new b"));
    // Nothing shows before the commit.
    QCOMPARE(bytesOf(a), QByteArray("old a"));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY2(set.commit(&error), qPrintable(error));
    QCOMPARE(bytesOf(a), QByteArray("new a"));
    QCOMPARE(bytesOf(b), QByteArray("new b"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.TXT", "B.TXT"}));
}

void TestSafeFile::setAbandonedLeavesEarlierFiles()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("A.TXT"));
    writeFile(a, "old a");
    {
        SafeFileSet set;
        const int ia = set.add(a, nullptr);
        set.add(dir.filePath(QStringLiteral("B.TXT")), nullptr);
        QVERIFY(set.write(ia, "new a"));
    }   // left without commit, as by an exception
    QCOMPARE(bytesOf(a), QByteArray("old a"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.TXT"});
}

void TestSafeFile::setFailingRenameRestoresEarlierFiles()
{
    // The last target is a folder: the first two files are already in place
    // when its rename fails, and they go back to what they were.
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("A.TXT")), b = dir.filePath(QStringLiteral("B.TXT")),
                  c = dir.filePath(QStringLiteral("C.TXT"));
    writeFile(a, "old a");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("C.TXT")));
    SafeFileSet set;
    QString error;
    for (const QString& p : {a, b, c})
        QVERIFY(set.write(set.add(p, &error), "new"));
    QVERIFY(!set.commit(&error));
    QVERIFY2(error.startsWith(QStringLiteral("Não foi possível gravar o arquivo ")) && error.contains(QStringLiteral("C.TXT")),
             qPrintable(error));
    QCOMPARE(set.failedPath(), c);
    QCOMPARE(bytesOf(a), QByteArray("old a"));
    QVERIFY(!QFileInfo::exists(b));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.TXT"});
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
