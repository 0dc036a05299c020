#pragma once
#include <QDateTime>
#include <QString>

namespace rh {

// Who writes through a connection, for the change history: the RH user and
// company of the session, the workstation, the program ("rh" or "rh-cli")
// and the moment, read from the context's clock when a change is recorded.
struct ChangeAuthor {
    QString usuario;
    QString empresa;
    QString estacao;
    QString programa;
    QDateTime momento;
};

}  // namespace rh
