/*
 * Resolves a host name, by default this machine's own, to one address or to an error text for the
 * user. The lookup blocks the calling thread until the resolver answers.
 */
#include "HostAddress.h"

#include <QHostAddress>
#include <QHostInfo>

using namespace Qt::StringLiterals;

HostAddress HostAddress::lookUp()
{
    return lookUp(QHostInfo::localHostName());
}

HostAddress HostAddress::lookUp(const QString& hostName)
{
    HostAddress result;
    result.hostName = hostName;
    if (hostName.isEmpty()) {
        result.error = u"Bilgisayar adı alınamadı."_s;
        return result;
    }
    const QHostInfo info = QHostInfo::fromName(hostName);
    const QList<QHostAddress> addresses = info.addresses();
    if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
        result.error = u"\"%1\" bilgisayar adının adresi bulunamadı."_s.arg(hostName);
        return result;
    }
    // The resolver may list IPv6 first, so the whole list is searched for IPv4 before its first
    // entry is accepted.
    for (const QHostAddress& a : addresses) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            result.address = a.toString();
            return result;
        }
    }
    result.address = addresses.first().toString();
    return result;
}
