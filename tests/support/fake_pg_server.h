#pragma once
#include "core/config.h"

#include <QByteArray>
#include <QList>
#include <atomic>
#include <mutex>
#include <thread>

namespace rh::test {

// A stand-in PostgreSQL server on 127.0.0.1 for connection failures. It
// declines the encryption requests the client library makes first, then
// either turns the login down at once with one SQLSTATE, asks for the
// password (in clear text or as MD5) and turns that down, or answers with
// bytes of another protocol. It keeps every byte each connection sent.
class FakePgServer {
public:
    enum class Mode { RefuseAtStartup, AskClearTextPassword, AskMd5Password, OtherProtocol };

    FakePgServer(Mode mode, const QByteArray& sqlState);
    ~FakePgServer();
    FakePgServer(const FakePgServer&) = delete;
    FakePgServer& operator=(const FakePgServer&) = delete;

    quint16 port() const { return port_; }
    // The settings of a clerk ("clerk", password "s3gr3d0-xyz", database
    // "rh") reaching 127.0.0.1 at `port`, with a two-second time limit:
    // this server's port, or one of another stand-in.
    static DbSettings settingsFor(quint16 port);
    DbSettings settings() const { return settingsFor(port_); }
    // What each connection sent, in the order they came, once `atLeast`
    // connections have ended (or after three seconds).
    QList<QByteArray> received(int atLeast = 0) const;
    // Password messages ('p') received over all connections.
    int passwordMessages() const;

private:
    void serve();
    QByteArray errorResponse() const;

    Mode mode_;
    QByteArray state_;
    std::thread thread_;
    std::atomic<quint16> port_{0};
    std::atomic<bool> stop_{false};
    std::atomic<int> passwords_{0};
    mutable std::mutex mutex_;
    QList<QByteArray> received_;
};

}  // namespace rh::test
