#pragma once
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace rh {

// The addresses of a host name, asked of the network's name service
// without waiting past a deadline. The system's resolver cannot be
// interrupted: when the deadline comes first, its answer is left to a
// thread of its own and dropped when it arrives.
class HostLookup {
public:
    enum class Result { Found, Unknown, TimedOut };
    // Asks the name service; an empty list for an unknown name.
    using Resolver = std::function<QList<QHostAddress>(const QString& name)>;

    // The system's resolver (getaddrinfo).
    static QList<QHostAddress> systemResolver(const QString& name);

    // A literal address is its own answer, asked of nobody.
    static Result lookUp(const QString& name, const QDeadlineTimer& deadline, QList<QHostAddress>* addresses,
                         const Resolver& resolver = &HostLookup::systemResolver);
};

}  // namespace rh
