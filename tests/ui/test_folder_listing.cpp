// Listing the folder of the database, as the photo and PDF dialogs and the
// export forms' folder tree do, must not open the database or its WAL
// files: on Linux closing any handle to a file drops every POSIX lock the
// process holds on it, SQLite's among them.
#include "core/database.h"
#include "ui/file_chooser.h"
#include "ui/name_only_icon_provider.h"
#include "tests/support/test_database.h"

#include <QDir>
#include <QFileSystemModel>
#include <QIcon>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using namespace rh;

namespace {

// Counts opens of a few files, by any process (Linux inotify).
class OpenWatch {
public:
    // The descriptor is non-blocking, so read() returns -1 once the queue is empty instead of
    // waiting. watched_ counts only the watches that were added, so a missing file or a failed
    // inotify_init1 (fd_ of -1) shows up as fewer than the expected count.
    explicit OpenWatch(const QStringList& files) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& f : files)
            if (inotify_add_watch(fd_, QFile::encodeName(f).constData(), IN_OPEN) >= 0)
                ++watched_;
    }
    ~OpenWatch() { ::close(fd_); }
    int watched() const { return watched_; }
    // Drains every queued event until read() returns 0 or -1 and adds each IN_OPEN to opens_, so
    // the count covers every open since construction, not just since the last call.
    int opens()
    {
        // The buffer is aligned to inotify_event so the casts below are valid.
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                return opens_;
            // Each record is an inotify_event header followed by e->len bytes of name, so the next
            // record starts at header size plus len.
            for (ssize_t off = 0; off < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
                if (e->mask & IN_OPEN)
                    ++opens_;
                off += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_;
    int watched_ = 0;
    int opens_ = 0;
};

// The two dialogs list through FileChooser, FolderTree uses a directories-only model with
// NameOnlyIconProvider, and QtOwnIcons is a bare model with Qt's default icon provider.
enum class Lister { PhotoDialog, PdfDialog, FolderTree, QtOwnIcons };

// Lists `dir` the way `kind` does, asks every entry's icon and type, and
// returns once the listing is complete.
void listFolder(Lister kind, const QString& dir)
{
    // Locals are destroyed in reverse order, so `own` goes before `icons` and the model never
    // outlives the provider it points to.
    std::unique_ptr<FileChooser> chooser;
    NameOnlyIconProvider icons;
    std::unique_ptr<QFileSystemModel> own;
    QFileSystemModel* model = nullptr;
    if (kind == Lister::PhotoDialog || kind == Lister::PdfDialog) {
        const bool photo = kind == Lister::PhotoDialog;
        chooser = std::make_unique<FileChooser>(nullptr, QStringLiteral("x"),
                                                photo ? FileChooser::Mode::Open : FileChooser::Mode::Save,
                                                photo ? QStandardPaths::PicturesLocation
                                                      : QStandardPaths::DocumentsLocation);
        chooser->setNameFilters(photo ? QStringList{QStringLiteral("Formato JPG (*.jpg)"), QStringLiteral("BitMap (*.bmp)")}
                                      : QStringList{QStringLiteral("Documentos PDF (*.pdf)")});
        // A failed QVERIFY returns only from listFolder, which is why the caller checks
        // currentTestFailed afterwards.
        model = chooser->dialog().findChild<QFileSystemModel*>();
        QVERIFY(model);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        chooser->dialog().setDirectory(dir);
        chooser->dialog().show();
        // The wait succeeds only when the folder has entries; the caller creates the "fotos"
        // subfolder so there is always one.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && model->rowCount(model->index(dir)) > 0, 10000);
    } else {
        own = std::make_unique<QFileSystemModel>();
        model = own.get();
        if (kind == Lister::FolderTree) {
            model->setIconProvider(&icons);
            // Only directories are listed, so the database and its WAL files never become rows
            // here.
            model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
        }
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        model->setRootPath(dir);
        // Asking for the index starts the fetch that ends in directoryLoaded.
        model->index(dir);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 10000);
    }
    const QModelIndex root = model->index(dir);
    // Asking every row for its icon and type triggers the per-file lookup where a provider might
    // open the file.
    for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex i = model->index(r, 0, root);
        (void)model->data(i, Qt::DecorationRole);
        (void)model->type(i);
    }
    // Gives the model's background work time to open files before the caller reads the watch.
    QTest::qWait(200);
}

}  // namespace

class TestFolderListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listingLeavesDatabaseClosed_data();
    void listingLeavesDatabaseClosed();
    void typesByName_data();
    void typesByName();
};

void TestFolderListing::listingLeavesDatabaseClosed_data()
{
    // The Lister is carried as an int and cast back when listFolder is called.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("opensFiles");
    QTest::newRow("photo dialog") << int(Lister::PhotoDialog) << false;
    QTest::newRow("save as PDF dialog") << int(Lister::PdfDialog) << false;
    QTest::newRow("export folder tree") << int(Lister::FolderTree) << false;
    // Qt's own icons read the files: the watch sees what the others avoid.
    QTest::newRow("Qt's own icons") << int(Lister::QtOwnIcons) << true;
}

void TestFolderListing::listingLeavesDatabaseClosed()
{
    QFETCH(int, kind);
    QFETCH(bool, opensFiles);
    auto tdb = test::TestDatabase::create(QStringLiteral("sqlite"), test::TestDatabase::Schema::None);
    QVERIFY(tdb);
    QDir dir(tdb->baseDir());
    dir.mkdir(QStringLiteral("fotos"));
    const QString file = dir.filePath(tdb->settings().banco);
    Database* db = &tdb->db();
    db->execRaw(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    // A write in progress: SQLite holds its locks on the file and the WAL.
    Transaction t(*db);
    db->exec(QStringLiteral("INSERT INTO T VALUES (?)"), {1});
    // The watch starts after the write, so SQLite's own opens are not counted. It must see all
    // three files, so the -wal and -shm files have to exist by this point.
    OpenWatch watch({file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")});
    QCOMPARE(watch.watched(), 3);

    listFolder(Lister(kind), dir.path());
    if (QTest::currentTestFailed())
        return;
    if (opensFiles)
        QVERIFY(watch.opens() > 0);
    else
        QCOMPARE(watch.opens(), 0);
    t.commit();
    // A successful commit and a row count of 1 show that the listing left SQLite's locks and data
    // intact.
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
}

void TestFolderListing::typesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mime");
    QTest::newRow("jpeg") << "foto.JPG" << "image/jpeg";
    QTest::newRow("pdf") << "relatorio.pdf" << "application/pdf";
    // A file with no extension must not be typed by sniffing its PDF header.
    QTest::newRow("no extension: plain data, content unread") << "rh" << "application/octet-stream";
}

void TestFolderListing::typesByName()
{
    QFETCH(QString, name);
    QFETCH(QString, mime);
    QTemporaryDir dir;
    QFile f(dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The PDF header gives every row content that contradicts its name, so a match proves the type
    // came from the name alone.
    f.write("%PDF-1.4\n");  // content that would say otherwise
    f.close();
    NameOnlyIconProvider icons;
    // The expected text is the MIME database's own comment, so the check holds whatever the
    // locale's wording is.
    const QString comment = QMimeDatabase().mimeTypeForName(mime).comment();
    QCOMPARE(icons.type(QFileInfo(f.fileName())), comment);
    QVERIFY(!icons.icon(QFileInfo(f.fileName())).isNull());
}

QTEST_MAIN(TestFolderListing)
#include "test_folder_listing.moc"
