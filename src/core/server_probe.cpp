#include "core/server_probe.h"

#include "core/db_failure.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QHostInfo>
#include <QTcpSocket>
#include <QtEndian>

namespace rh {

namespace {

constexpr quint16 kDefaultPort = 5432;

QString where(const DbSettings& s)
{
    return QStringLiteral("%1 (porta %2)").arg(s.host).arg(s.porta > 0 ? s.porta : kDefaultPort);
}

QString noAnswer(const DbSettings& s)
{
    return QStringLiteral("O servidor %1 não respondeu em %2.").arg(where(s), secondsText(s.connectTimeout));
}

QString reasonForState(const QString& state, const DbSettings& s)
{
    if (state == u"28P01")
        return QStringLiteral("A senha do usuário \"%1\" foi recusada pelo servidor.").arg(s.usuario);
    if (state == u"28000")
        return QStringLiteral("O servidor não permite o acesso do usuário \"%1\" (usuário inexistente ou sem "
                              "permissão de acesso a partir deste computador).").arg(s.usuario);
    if (state == u"3D000")
        return QStringLiteral("O banco de dados \"%1\" não existe no servidor.").arg(s.banco);
    if (state == u"53300")
        return QStringLiteral("O servidor atingiu o limite de conexões; tente novamente mais tarde.");
    if (state == u"57P03")
        return QStringLiteral("O servidor está iniciando ou sendo desligado; tente novamente em instantes.");
    return QStringLiteral("O servidor recusou a conexão (código %1).").arg(state);
}

// One message of the server: its type and body.
struct Message {
    char type = 0;
    QByteArray body;
};

class Wire {
public:
    Wire(QTcpSocket& socket, const QDeadlineTimer& deadline) : socket_(socket), deadline_(deadline) {}

    bool readExactly(qsizetype n, QByteArray* out)
    {
        while (buffer_.size() < n) {
            if (deadline_.hasExpired() || !socket_.waitForReadyRead(int(qMax<qint64>(1, deadline_.remainingTime()))))
                return false;
            buffer_ += socket_.readAll();
        }
        *out = buffer_.left(n);
        buffer_.remove(0, n);
        return true;
    }

    // False when the server said nothing more in time or closed.
    bool next(Message* m)
    {
        QByteArray head;
        if (!readExactly(5, &head))
            return false;
        m->type = head.at(0);
        const qint32 len = qFromBigEndian<qint32>(head.constData() + 1);
        if (len < 4 || len > 1 << 20)
            return false;
        return readExactly(len - 4, &m->body);
    }

    void send(char type, const QByteArray& body)
    {
        QByteArray msg;
        if (type)
            msg += type;
        char len[4];
        qToBigEndian<qint32>(qint32(body.size() + 4), len);
        msg += QByteArray(len, 4) + body;
        socket_.write(msg);
        socket_.waitForBytesWritten(int(qMax<qint64>(1, deadline_.remainingTime())));
    }

private:
    QTcpSocket& socket_;
    QDeadlineTimer deadline_;
    QByteArray buffer_;
};

QString fieldOf(const QByteArray& errorBody, char field)
{
    qsizetype i = 0;
    while (i < errorBody.size() && errorBody.at(i) != 0) {
        const char code = errorBody.at(i);
        const qsizetype end = errorBody.indexOf('\0', i + 1);
        if (end < 0)
            break;
        if (code == field)
            return QString::fromUtf8(errorBody.mid(i + 1, end - i - 1));
        i = end + 1;
    }
    return {};
}

QByteArray md5Hex(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex();
}

}  // namespace

QString postgresFailureReason(const DbSettings& s, const QString& driverText)
{
    const QString generic = QStringLiteral("O servidor de dados não aceitou a conexão.");
    // A socket file on this computer (no host): nothing more to ask.
    if (s.host.isEmpty() || s.host.startsWith(u'/'))
        return generic;
    const QDeadlineTimer deadline(qint64(qMax(1, s.connectTimeout)) * 1000);
    const QHostInfo host = QHostInfo::fromName(s.host);
    if (host.error() != QHostInfo::NoError || host.addresses().isEmpty())
        return QStringLiteral("O servidor \"%1\" é desconhecido: o nome não foi encontrado na rede.").arg(s.host);

    QTcpSocket socket;
    socket.connectToHost(host.addresses().first(), s.porta > 0 ? quint16(s.porta) : kDefaultPort);
    if (!socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
        switch (socket.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            return QStringLiteral("O servidor %1 recusou a conexão (serviço parado ou porta errada).").arg(where(s));
        case QAbstractSocket::SocketTimeoutError:
            return noAnswer(s);
        case QAbstractSocket::NetworkError:
            return QStringLiteral("O servidor %1 não pode ser alcançado pela rede.").arg(where(s));
        default:
            return QStringLiteral("Não foi possível conectar ao servidor %1.").arg(where(s));
        }
    }

    Wire wire(socket, deadline);
    QByteArray startup;
    char version[4];
    qToBigEndian<qint32>(196608, version);  // protocol 3.0
    startup += QByteArray(version, 4);
    startup += QByteArray("user") + '\0' + s.usuario.toUtf8() + '\0';
    startup += QByteArray("database") + '\0' + s.banco.toUtf8() + '\0';
    startup += '\0';
    wire.send(0, startup);

    Message m;
    while (wire.next(&m)) {
        if (m.type == 'E')
            return reasonForState(fieldOf(m.body, 'C'), s);
        if (m.type == 'Z')
            return generic;  // it takes the connection now
        if (m.type != 'R' || m.body.size() < 4)
            continue;
        const qint32 code = qFromBigEndian<qint32>(m.body.constData());
        if (code == 0)
            continue;  // authenticated: the server checks the rest next
        if (s.senha.isEmpty())
            return QStringLiteral("O servidor exige uma senha para o usuário \"%1\" e nenhuma foi informada.")
                .arg(s.usuario);
        if (code == 3) {
            wire.send('p', s.senha.toUtf8() + '\0');
        } else if (code == 5 && m.body.size() >= 8) {
            const QByteArray inner = md5Hex(s.senha.toUtf8() + s.usuario.toUtf8());
            wire.send('p', "md5" + md5Hex(inner + m.body.mid(4, 4)) + '\0');
        } else {
            // A challenge this check does not answer (SCRAM): the server
            // wants the password and turned down the one given, or the
            // user or the database. Its own words (English or Portuguese
            // server messages) settle which, when they are known.
            const QString t = driverText.toLower();
            if (t.contains(QLatin1String("password authentication failed"))
                || t.contains(QStringLiteral("autenticação do tipo senha falhou")))
                return reasonForState(QStringLiteral("28P01"), s);
            if (t.contains(QStringLiteral("\"%1\" does not exist").arg(s.banco.toLower()))
                || t.contains(QStringLiteral("\"%1\" não existe").arg(s.banco.toLower())))
                return reasonForState(QStringLiteral("3D000"), s);
            return QStringLiteral("O servidor recusou o usuário \"%1\", a senha informada ou o banco de dados \"%2\".")
                .arg(s.usuario, s.banco);
        }
    }
    if (socket.state() != QAbstractSocket::ConnectedState)
        return QStringLiteral("O servidor %1 fechou a conexão sem dizer o motivo.").arg(where(s));
    return noAnswer(s);
}

}  // namespace rh
