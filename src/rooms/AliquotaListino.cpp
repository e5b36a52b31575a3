#include "rooms/AliquotaListino.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

namespace vm::rooms {

double AliquotaListino::leggi(const QString &testo)
{
    QString virgola = testo;
    virgola.replace(u'.', u',');
    try {
        return shared::ConvertiInNumero(virgola);
    } catch (const shared::ErroreEsecuzione &) {
        return 0; // digits beyond any number: no rate
    }
}

} // namespace vm::rooms
