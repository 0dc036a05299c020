#include "core/server_probe.h"

#include "core/db_failure.h"
#include "core/host_lookup.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QtEndian>

namespace rh {

namespace {

constexpr quint16 kDefaultPort = 5432;
constexpr qint32 kProtocol30 = 196608;
constexpr qint32 kSslRequest = 80877103;

quint16 portOf(const DbSettings& s)
{
    return s.porta > 0 ? quint16(s.porta) : kDefaultPort;
}

QString where(const DbSettings& s)
{
    return QStringLiteral("%1 (porta %2)").arg(s.host).arg(portOf(s));
}

QString noAnswer(const DbSettings& s)
{
    return QStringLiteral("O servidor %1 não respondeu em %2.").arg(where(s), secondsText(s.connectTimeout));
}

QString notPostgres(const DbSettings& s)
{
    return QStringLiteral("O servidor %1 não fala o protocolo do PostgreSQL: outro serviço atende nesse endereço e "
                          "porta.").arg(where(s));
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

// The text between the quotes that follow `lead` in `text`.
QString quotedAfter(const QString& text, const QString& lead)
{
    const qsizetype at = text.indexOf(lead, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype open = text.indexOf(u'"', at + lead.size());
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// Why an encrypted connection was not made, from the client library's
// text; empty when the text is about something else.
QString sslReason(const QString& driverText, const DbSettings& s)
{
    const QString t = driverText.toLower();
    if (t.contains(QLatin1String("server does not support ssl, but ssl was required")))
        return QStringLiteral("O servidor %1 não aceita conexões criptografadas (SSL), que a configuração exige "
                              "(SSL_Modo=%2).").arg(where(s), s.sslMode);
    if (t.contains(QLatin1String("does not match host name"))) {
        const QString owner = quotedAfter(driverText, QStringLiteral("server certificate for"));
        return QStringLiteral("O certificado do servidor foi recusado: ele foi emitido para \"%1\", não para \"%2\" "
                              "(o Host do arquivo de configuração).").arg(owner, s.host);
    }
    if (t.contains(QLatin1String("root certificate file"))) {
        const QString file = quotedAfter(driverText, QStringLiteral("root certificate file"));
        if (t.contains(QLatin1String("does not exist")))
            return QStringLiteral("O arquivo da autoridade certificadora \"%1\" não existe (SSL_CA).").arg(file);
        return QStringLiteral("O arquivo da autoridade certificadora \"%1\" não pôde ser lido (SSL_CA).").arg(file);
    }
    if (t.contains(QLatin1String("certificate verify failed")))
        return s.sslCa.isEmpty()
                   ? QStringLiteral("O certificado do servidor %1 foi recusado: não foi assinado por uma autoridade "
                                    "certificadora conhecida, ou está vencido.").arg(where(s))
                   : QStringLiteral("O certificado do servidor %1 foi recusado: não foi assinado pela autoridade "
                                    "certificadora do arquivo \"%2\" (SSL_CA), ou está vencido.").arg(where(s), s.sslCa);
    if (t.contains(QLatin1String("ssl error")) || t.contains(QLatin1String("ssl connection")))
        return QStringLiteral("A conexão criptografada (SSL) com o servidor %1 falhou.").arg(where(s));
    return {};
}

// The reasons the driver's own text gives: the client library's messages
// (English) and the server's (English or Portuguese, as the server is set).
// Empty when the text says nothing this program knows.
QString reasonFromDriverText(const QString& driverText, const DbSettings& s)
{
    const QString t = driverText.toLower();
    if (t.isEmpty())
        return {};
    const auto has = [&t](const QString& piece) { return t.contains(piece); };
    if (has(QStringLiteral("password authentication failed")) || has(QStringLiteral("autenticação do tipo senha falhou")))
        return reasonForState(QStringLiteral("28P01"), s);
    if (has(QStringLiteral("no password supplied")))
        return QStringLiteral("O servidor exige uma senha para o usuário \"%1\" e nenhuma foi informada (nem no "
                              "arquivo de configuração, nem no arquivo de senhas do PostgreSQL).").arg(s.usuario);
    const QString db = QStringLiteral("\"%1\"").arg(s.banco.toLower());
    if (has(QStringLiteral("database ") + db + QStringLiteral(" does not exist"))
        || has(QStringLiteral("banco de dados ") + db + QStringLiteral(" não existe")))
        return reasonForState(QStringLiteral("3D000"), s);
    const QString user = QStringLiteral("role \"%1\" ").arg(s.usuario.toLower());
    if (has(QStringLiteral("pg_hba.conf")) || has(user + QStringLiteral("does not exist"))
        || has(user + QStringLiteral("não existe")))
        return reasonForState(QStringLiteral("28000"), s);
    if (has(QStringLiteral("too many clients")) || has(QStringLiteral("muitos clientes")))
        return reasonForState(QStringLiteral("53300"), s);
    if (has(QStringLiteral("database system is starting up")) || has(QStringLiteral("database system is shutting down"))
        || has(QStringLiteral("banco de dados está iniciando")) || has(QStringLiteral("banco de dados está desligando")))
        return reasonForState(QStringLiteral("57P03"), s);
    if (const QString why = sslReason(driverText, s); !why.isEmpty())
        return why;
    if (has(QStringLiteral("could not translate host name")))
        return QStringLiteral("O servidor \"%1\" é desconhecido: o nome não foi encontrado na rede.").arg(s.host);
    if (has(QStringLiteral("invalid response to ssl negotiation"))
        || has(QStringLiteral("expected authentication request from server")))
        return notPostgres(s);
    return {};
}

// One message of the server: its type and body.
struct Message {
    char type = 0;
    QByteArray body;
};

// The server's side of the conversation, read without waiting past the
// deadline.
class Wire {
public:
    enum class Read { Ok, Silent, Closed, Garbled };

    Wire(QTcpSocket& socket, const QDeadlineTimer& deadline) : socket_(socket), deadline_(deadline) {}

    Read readExactly(qsizetype n, QByteArray* out)
    {
        while (buffer_.size() < n) {
            if (deadline_.hasExpired() || !socket_.waitForReadyRead(int(qMax<qint64>(1, deadline_.remainingTime()))))
                return socket_.state() == QAbstractSocket::ConnectedState ? Read::Silent : Read::Closed;
            buffer_ += socket_.readAll();
        }
        *out = buffer_.left(n);
        buffer_.remove(0, n);
        return Read::Ok;
    }

    // Whether the server sent more than was read, within a short moment.
    bool saidMore()
    {
        if (buffer_.isEmpty() && !deadline_.hasExpired())
            socket_.waitForReadyRead(int(qMin<qint64>(200, qMax<qint64>(1, deadline_.remainingTime()))));
        buffer_ += socket_.readAll();
        return !buffer_.isEmpty();
    }

    // A message of the start of a session; anything else is no
    // PostgreSQL server.
    Read next(Message* m)
    {
        QByteArray head;
        const Read r = readExactly(5, &head);
        if (r != Read::Ok)
            return r;
        m->type = head.at(0);
        const qint32 len = qFromBigEndian<qint32>(head.constData() + 1);
        if (!QByteArrayView("REKNSZv").contains(m->type) || len < 4 || len > 65536)
            return Read::Garbled;
        return readExactly(len - 4, &m->body);
    }

    void send(const QByteArray& payload)
    {
        char len[4];
        qToBigEndian<qint32>(qint32(payload.size() + 4), len);
        socket_.write(QByteArray(len, 4) + payload);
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

QByteArray int32(qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    return QByteArray(b, 4);
}

// Connects to the first address that takes the connection before the
// deadline; the reason in the system's words when none does.
QString connectTo(QTcpSocket& socket, const QList<QHostAddress>& addresses, const DbSettings& s,
                  const QDeadlineTimer& deadline)
{
    QAbstractSocket::SocketError error = QAbstractSocket::SocketTimeoutError;
    for (const QHostAddress& address : addresses) {
        if (deadline.hasExpired())
            break;
        socket.abort();
        socket.connectToHost(address, portOf(s));
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            return {};
        error = socket.error();
    }
    switch (error) {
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

// The server closed the connection: the driver's text may say why.
QString closedText(const DbSettings& s, const QString& told)
{
    return told.isEmpty() ? QStringLiteral("O servidor %1 fechou a conexão sem dizer o motivo.").arg(where(s)) : told;
}

// The start of a session in clear text: who is asking for which database,
// and what the server says to that before it asks for the password.
QString startWithoutEncryption(Wire& wire, const DbSettings& s, const QString& told)
{
    QByteArray startup = int32(kProtocol30);
    startup += QByteArray("user") + '\0' + s.usuario.toUtf8() + '\0';
    startup += QByteArray("database") + '\0' + s.banco.toUtf8() + '\0';
    startup += '\0';
    wire.send(startup);

    Message m;
    for (;;) {
        switch (wire.next(&m)) {
        case Wire::Read::Silent:
            return noAnswer(s);
        case Wire::Read::Closed:
            return closedText(s, told);
        case Wire::Read::Garbled:
            return notPostgres(s);
        case Wire::Read::Ok:
            break;
        }
        if (m.type == 'E')
            return reasonForState(fieldOf(m.body, 'C'), s);
        if (m.type == 'Z')  // it takes the connection now
            return told.isEmpty() ? QStringLiteral("O servidor de dados não aceitou a conexão.") : told;
        if (m.type != 'R' || m.body.size() < 4)
            continue;
        if (qFromBigEndian<qint32>(m.body.constData()) == 0)
            continue;  // authenticated: the server checks the rest next
        // It asks for the password: the driver's text says what became of
        // the one the driver gave.
        if (!told.isEmpty())
            return told;
        return QStringLiteral("O servidor recusou o usuário \"%1\", a senha informada ou o banco de dados \"%2\".")
            .arg(s.usuario, s.banco);
    }
}

}  // namespace

QString postgresFailureReason(const DbSettings& s, const QString& driverText)
{
    const QString told = reasonFromDriverText(driverText, s);
    const QString generic = told.isEmpty() ? QStringLiteral("O servidor de dados não aceitou a conexão.") : told;
    // A socket file on this computer (no host): nothing more to ask.
    if (s.host.isEmpty() || s.host.startsWith(u'/'))
        return generic;
    const QDeadlineTimer deadline(qint64(qMax(1, s.connectTimeout)) * 1000);
    QList<QHostAddress> addresses;
    switch (HostLookup::lookUp(s.host, deadline, &addresses)) {
    case HostLookup::Result::Unknown:
        return QStringLiteral("O servidor \"%1\" é desconhecido: o nome não foi encontrado na rede.").arg(s.host);
    case HostLookup::Result::TimedOut:
        return QStringLiteral("O nome do servidor \"%1\" não foi encontrado em %2: o serviço de nomes da rede não "
                              "respondeu.").arg(s.host, secondsText(s.connectTimeout));
    case HostLookup::Result::Found:
        break;
    }
    QTcpSocket socket;
    const QString unreachable = connectTo(socket, addresses, s, deadline);
    if (!unreachable.isEmpty())
        return unreachable;

    // What the server says before it asks who is there. Nothing of the
    // password leaves this program here: a server that asks for it gets no
    // answer (so a wrong password counts once, on the driver's connection),
    // and a server that takes encrypted connections is told nothing in
    // clear text; the driver's text then gives the reason.
    Wire wire(socket, deadline);
    // Asked first, as the driver asks, unless the configuration turns
    // encryption off.
    if (s.sslMode == u"disable")
        return startWithoutEncryption(wire, s, told);
    wire.send(int32(kSslRequest));
    QByteArray answer;
    switch (wire.readExactly(1, &answer)) {
    case Wire::Read::Silent:
        return noAnswer(s);
    case Wire::Read::Closed:
        return closedText(s, told);
    default:
        break;
    }
    if (answer != "S" && answer != "N")
        return notPostgres(s);
    if (wire.saidMore())
        return notPostgres(s);
    if (answer == "S")
        return generic;
    if (s.sslMode == u"require" || s.sslMode.startsWith(QLatin1String("verify")))
        return sslReason(QStringLiteral("server does not support SSL, but SSL was required"), s);
    return startWithoutEncryption(wire, s, told);
}

}  // namespace rh
