/*
 * Serves a PostgreSQL-like listener on a background thread, one connection at a time. The
 * constructor starts serve() and spins until the thread has published its port. serve() reads the
 * startup packet (length plus code), answers each encryption request with "N", then, by mode,
 * sends an ErrorResponse, an authentication request, or an HTTP reply. Each connection's bytes are
 * gathered into one buffer and appended to received_ under the mutex once the socket has closed,
 * while passwords_ counts 'p' messages atomically. The destructor sets stop_ and joins; the 50 ms
 * accept waits let the loop notice it.
 */
#include "tests/support/fake_pg_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <memory>

namespace rh::test {

namespace {

// Frames a backend message as the type byte, a big-endian length that counts its own four bytes
// but not the type, then the body; a 4-byte body gets length 8.
QByteArray message(char type, const QByteArray& body)
{
    char len[4];
    qToBigEndian<qint32>(qint32(body.size() + 4), len);
    return QByteArray(1, type) + QByteArray(len, 4) + body;
}

// Four big-endian bytes, the way the protocol sends integers.
QByteArray int32(qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    return QByteArray(b, 4);
}

// Reads until `in` holds `n` bytes; false when the client went quiet or left.
bool fill(QTcpSocket& s, QByteArray& in, qsizetype n, QByteArray& all)
{
    // `in` holds only bytes not yet parsed, while `all` keeps every byte for received(); three
    // seconds without data ends the wait.
    while (in.size() < n) {
        if (!s.waitForReadyRead(3000))
            return false;
        const QByteArray got = s.readAll();
        in += got;
        all += got;
    }
    return true;
}

}  // namespace

DbSettings FakePgServer::settingsFor(quint16 port)
{
    DbSettings s;
    s.protocolo = QStringLiteral("postgresql");
    s.host = QStringLiteral("127.0.0.1");
    s.porta = port;
    s.banco = QStringLiteral("rh");
    s.usuario = QStringLiteral("clerk");
    s.senha = QStringLiteral("s3gr3d0-xyz");
    s.connectTimeout = 2;
    return s;
}

// port_ stays 0 until serve() has bound, so port() and settings() are usable once the constructor
// returns.
FakePgServer::FakePgServer(Mode mode, const QByteArray& sqlState) : mode_(mode), state_(sqlState)
{
    thread_ = std::thread([this] { serve(); });
    while (port_ == 0)
        std::this_thread::yield();
}

FakePgServer::~FakePgServer()
{
    // serve() checks stop_ between accept waits, but a connection in progress can hold it for up
    // to three seconds per read.
    stop_ = true;
    thread_.join();
}

QList<QByteArray> FakePgServer::received(int atLeast) const
{
    // 300 rounds of 10 ms, about three seconds; after that, whatever has arrived is returned,
    // possibly fewer than `atLeast` connections, as a copy taken under the lock.
    for (int i = 0; i < 300; ++i) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (received_.size() >= atLeast)
                return received_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

int FakePgServer::passwordMessages() const
{
    return passwords_;
}

QByteArray FakePgServer::errorResponse() const
{
    const QByteArray text = state_ == "28P01" ? QByteArray("password authentication failed for user \"clerk\"")
                                              : QByteArray("authentication failed");
    // Fields S, C (the given SQLSTATE) and M, each NUL-terminated, then one more NUL closes the
    // list; state 28P01 gets the password wording.
    return message('E', QByteArray("SFATAL") + '\0' + "C" + state_ + '\0' + "M" + text + '\0' + '\0');
}

void FakePgServer::serve()
{
    QTcpServer server;
    // With no port given, the system picks a free one; storing it in port_ releases the
    // constructor.
    server.listen(QHostAddress::LocalHost);
    port_ = server.serverPort();
    while (!stop_) {
        if (!server.waitForNewConnection(50))
            continue;
        // There is no event loop on this thread, so the socket is driven only by blocking waits,
        // and it is deleted at the end of each pass.
        std::unique_ptr<QTcpSocket> s(server.nextPendingConnection());
        QByteArray in, all;
        if (mode_ == Mode::OtherProtocol) {
            // Waits only for some first byte, then replies as an HTTP server would.
            fill(*s, in, 1, all);
            s->write("HTTP/1.0 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            s->waitForBytesWritten(1000);
        } else {
            bool started = false;
            // Before startup, 8 bytes are needed (length and code); after it, 5 (type byte and
            // length).
            while (fill(*s, in, started ? 5 : 8, all)) {
                if (!started) {
                    const qint32 len = qFromBigEndian<qint32>(in.constData());
                    const qint32 code = qFromBigEndian<qint32>(in.constData() + 4);
                    // len counts the 8 bytes already held, so an 8-byte encryption request needs
                    // no further read and remove() drops it whole.
                    if (!fill(*s, in, len, all))
                        break;
                    in.remove(0, len);
                    if (code == 80877103 || code == 80877104) {  // SSL, GSS encryption
                        // started stays false, so the next packet is read as a startup packet
                        // again.
                        s->write("N");
                    } else if (mode_ == Mode::RefuseAtStartup) {
                        s->write(errorResponse());
                    } else {
                        started = true;
                        // Authentication code 3 asks for a clear-text password; 5 asks for MD5 and
                        // is followed by four salt bytes.
                        s->write(mode_ == Mode::AskClearTextPassword
                                     ? message('R', int32(3))
                                     : message('R', int32(5) + QByteArray("salt")));
                    }
                    s->waitForBytesWritten(1000);
                    // A refusal closes the connection after the error; declining encryption keeps
                    // it open.
                    if (code != 80877103 && code != 80877104 && mode_ == Mode::RefuseAtStartup)
                        break;
                    continue;
                }
                const char type = in.at(0);
                const qint32 len = qFromBigEndian<qint32>(in.constData() + 1);
                // After startup a message's length leaves out its type byte, hence len + 1.
                if (!fill(*s, in, len + 1, all))
                    break;
                in.remove(0, len + 1);
                // Other messages are dropped unanswered; a password message is counted and
                // refused, which ends the connection.
                if (type == 'p') {
                    ++passwords_;
                    s->write(errorResponse());
                    s->waitForBytesWritten(1000);
                    break;
                }
            }
        }
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(1000);
        const std::lock_guard<std::mutex> lock(mutex_);
        // Appending only after the close means received(n) counts finished connections.
        received_ << all;
    }
}

}  // namespace rh::test
