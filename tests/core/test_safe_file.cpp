// Whole-file outputs: a file put in place only when complete, readable by
// its owner alone unless other systems read it, and sets of files that go
// in place together or not at all.
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace rh;

namespace {

// Gives "<missing>" for a file that cannot be opened, so a comparison fails visibly instead of
// matching empty content.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failing QVERIFY here returns only from this helper, but the failure is still recorded for the
// test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The permission bits of a file for its owner, group and others.
int modeOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Masking with 0777 keeps the owner, group and other bits and drops the file type and special
    // bits; -1 means stat failed or the system is not Unix.
    return int(st.st_mode & 0777);
#else
    Q_UNUSED(path);
    return -1;
#endif
}

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void permissions_data();
    void permissions();
    void setGoesInPlaceTogether();
    void setAbandonedLeavesEarlierFiles();
    void setFailingRenameRestoresEarlierFiles();

private:
    QTemporaryDir dir_;
};

void TestSafeFile::initTestCase()
{
#ifdef Q_OS_UNIX
    // With umask 022 a plainly created file is 0644, so a 0600 result can only come from SafeFile
    // itself.
    umask(022);
#endif
}

void TestSafeFile::permissions_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("mode");
    // OwnerOnly gives 0600, even over an existing 0644 file, and Shared gives 0644.
    QTest::newRow("listing, new") << false << false << 0600;
    QTest::newRow("listing over a readable file") << false << true << 0600;
    QTest::newRow("export, new") << true << false << 0644;
}

void TestSafeFile::permissions()
{
#ifndef Q_OS_UNIX
    QSKIP("Unix permissions");
#endif
    QFETCH(bool, shared);
    QFETCH(bool, existing);
    QFETCH(int, mode);
    const QString path = dir_.filePath(QStringLiteral("perm%1%2.txt").arg(shared).arg(existing));
    if (existing) {
        writeFile(path, "old");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
        QCOMPARE(modeOf(path), 0644);
    }
    // The set of files follows the same rule.
    const QString second = path + QStringLiteral(".2");
    SafeFile f(path, shared ? SafeFile::Access::Shared : SafeFile::Access::OwnerOnly);
    // A file goes through open, write and commit, and its content is checked only after the
    // commit.
    QVERIFY(f.open(nullptr));
    QVERIFY(f.write("new"));
    QString error;
    QVERIFY2(f.commit(&error), qPrintable(error));
    QCOMPARE(bytesOf(path), QByteArray("new"));
    QCOMPARE(modeOf(path), mode);

    SafeFileSet set(shared ? SafeFile::Access::Shared : SafeFile::Access::OwnerOnly);
    // add gives the index that write takes, and the first file added is 0.
    const int i = set.add(second, &error);
    QVERIFY2(i == 0, qPrintable(error));
    QVERIFY(set.write(i, "set"));
    QVERIFY2(set.commit(&error), qPrintable(error));
    QCOMPARE(modeOf(second), shared ? 0644 : 0600);
}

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
    // Only the two targets remain, so no temporary files, hidden ones included, are left in the
    // folder.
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
    // Leaving the scope without a commit puts nothing in place: A keeps its old content and B is
    // never created.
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
    // A folder named C.TXT makes the last rename fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("C.TXT")));
    SafeFileSet set;
    QString error;
    for (const QString& p : {a, b, c})
        QVERIFY(set.write(set.add(p, &error), "new"));
    QVERIFY(!set.commit(&error));
    QVERIFY2(error.startsWith(QStringLiteral("Não foi possível gravar o arquivo ")) && error.contains(QStringLiteral("C.TXT")),
             qPrintable(error));
    // failedPath names the target whose rename failed.
    QCOMPARE(set.failedPath(), c);
    QCOMPARE(bytesOf(a), QByteArray("old a"));
    // B did not exist before, so restoring the earlier state removes it.
    QVERIFY(!QFileInfo::exists(b));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.TXT"});
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
