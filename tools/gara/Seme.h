#pragma once

#include <QString>

namespace vm::gara {

// The archive of a race: made by the creation run in `cartella`, with the booking of Scena stored
// by the booking's own save. Its path; empty, with `errore` told, when it could not be made.
QString preparaArchivio(const QString &cartella, QString &errore);

} // namespace vm::gara
