/*
 * Resolves a host name to addresses within a deadline. lookUp answers a literal address itself.
 * Otherwise it runs the resolver on a detached thread and waits on a condition variable until the
 * answer or the deadline comes. systemResolver, the default resolver, wraps getaddrinfo.
 */
#include "core/host_lookup.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

namespace rh {

QList<QHostAddress> HostLookup::systemResolver(const QString& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    QList<QHostAddress> out;
    // Any failure, an unknown name included, gives an empty list.
    if (getaddrinfo(name.toUtf8().constData(), nullptr, &hints, &found) != 0)
        return out;
    // Each address is kept once, in the resolver's order, since getaddrinfo can list the same
    // address more than once.
    for (const addrinfo* a = found; a; a = a->ai_next) {
        const QHostAddress address(a->ai_addr);
        if (!address.isNull() && !out.contains(address))
            out << address;
    }
    freeaddrinfo(found);
    return out;
}

HostLookup::Result HostLookup::lookUp(const QString& name, const QDeadlineTimer& deadline,
                                      QList<QHostAddress>* addresses, const Resolver& resolver)
{
    QHostAddress literal;
    if (literal.setAddress(name)) {
        *addresses = {literal};
        return Result::Found;
    }
    // Shared with the thread that asks, which may outlive this call.
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        bool done = false;
        QList<QHostAddress> addresses;
    };
    // Held by shared_ptr so the detached thread can still write its answer after a timed-out call
    // has returned.
    auto answer = std::make_shared<Answer>();
    std::thread([answer, name, resolver] {
        QList<QHostAddress> found = resolver(name);
        const std::lock_guard<std::mutex> lock(answer->mutex);
        answer->addresses = std::move(found);
        answer->done = true;
        answer->ready.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(answer->mutex);
    if (deadline.isForever()) {
        answer->ready.wait(lock, [&] { return answer->done; });
    } else {
        // A deadline already past gives a zero wait, which only checks whether the answer is in.
        const auto wait = std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
        if (!answer->ready.wait_for(lock, wait, [&] { return answer->done; }))
            return Result::TimedOut;
    }
    *addresses = answer->addresses;
    // An empty answer means the name is unknown.
    return addresses->isEmpty() ? Result::Unknown : Result::Found;
}

}  // namespace rh
