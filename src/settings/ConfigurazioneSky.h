#pragma once

#include <QString>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// The connection settings of the pay-TV link as typed, passed unchanged to the pay-TV client,
// which reads them in the first row of TabellaConfigurazioniSky of the pay-TV archive.
struct ParametriSky {
    QString CodiceUtente;
    QString CodiceHotel;
    QString IDChiaveHotel;
    QString DNS;
};

class ConfigurazioneSky
{
public:
    ConfigurazioneSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // SalvaConfigurazioneSky: the four settings into the first row of the pay-TV archive at
    // PercorsoArchivioSky (the row is added when the table has none); the row's other fields,
    // which belong to the exchange with the client, stay as they are. Run by every save of the
    // settings, the link on or off. Failures go to the shared error routine; given up, the row
    // stays as it was and the operator is told. False when nothing was written.
    bool SalvaConfigurazioneSky(const ParametriSky &parametri) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::settings
