#include "online/mac_address.h"

#include <QNetworkInterface>

using namespace Qt::StringLiterals;

QString MacAddressOf(const QList<NetworkInterfaceDescription> &interfaces)
{
    for (const NetworkInterfaceDescription &interface : interfaces) {
        if (!interface.up || interface.loopback)
            continue;
        const QStringList bytes = interface.hardwareAddress.split(u':');
        if (bytes.size() != 6)
            continue;
        bool valid = true;
        bool zero = true;
        QStringList written;
        for (const QString &byte : bytes) {
            bool ok = false;
            const uint value = byte.toUInt(&ok, 16);
            valid = valid && ok && byte.size() <= 2 && value <= 0xFF;
            zero = zero && value == 0;
            written.append(u"%1"_s.arg(value, 2, 16, QLatin1Char('0')).toUpper());
        }
        if (valid && !zero)
            return written.join(u'-');
    }
    return u"mac not found"_s;
}

QString GetMACAddress()
{
    QList<NetworkInterfaceDescription> descriptions;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        descriptions.append({flags.testFlag(QNetworkInterface::IsUp), flags.testFlag(QNetworkInterface::IsLoopBack),
                             interface.hardwareAddress()});
    }
    return MacAddressOf(descriptions);
}
