#pragma once

#include <QList>
#include <QString>

// What the usage report and the feedback need to know of a network interface.
struct NetworkInterfaceDescription
{
    bool up = false;
    bool loopback = false;
    QString hardwareAddress; // as Qt gives it: bytes in hexadecimal joined by ":", or empty
};

// The hardware address of the first interface that is up, is not the loopback and has a six-byte
// address other than all zeros (a tunnel or a bridge waiting for its ports has none), written as
// two-digit upper-case hexadecimal bytes joined by "-" (00-1A-2B-3C-4D-5E); "mac not found" when
// no interface qualifies.
QString MacAddressOf(const QList<NetworkInterfaceDescription> &interfaces);

// The same for this machine's interfaces, in the order the system lists them.
QString GetMACAddress();
