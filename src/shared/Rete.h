#pragma once

#include <QString>

namespace vm::shared {

// The computer's name and local address, as the configuration form's "Mostra Dati Computer"
// shows them.

// The host name, or "".
QString NomeComputer();
// The computer's first IPv4 address in dotted form (one of the network, else the loopback one),
// or "".
QString IndirizzoIpPrivato();

} // namespace vm::shared
