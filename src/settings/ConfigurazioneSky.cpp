/*
 * Writes the typed pay-TV settings into the archive that the pay-TV client reads. One call does it
 * all: the shared error routine is given the archive's path, the message for a failure and the
 * step to run on the database, and its answer is returned as it is.
 */
#include "settings/ConfigurazioneSky.h"

#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

namespace vm::settings {

ConfigurazioneSky::ConfigurazioneSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool ConfigurazioneSky::SalvaConfigurazioneSky(const ParametriSky &parametri) const
{
    return m_errori.write(m_stato.programma.PercorsoArchivioSky,
                          QStringLiteral("Attenzione, i parametri di connessione Sky non sono stati salvati."),
                          [&](const db::Database &db) {
                              // With the rows ordered by Indice, the one edited is that with the
                              // lowest Indice; later rows are left alone.
                              db::Recordset rs =
                                  db.openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioniSky ORDER BY Indice"));
                              // The Sky archive's one settings row, made when it has none yet.
                              if (rs.eof())
                                  rs.addNew();
                              else
                                  rs.edit();
                              // These assignments sit between addNew or edit and update, which
                              // stores them together.
                              rs.setValue(QStringLiteral("CodiceUtente"), parametri.CodiceUtente);
                              rs.setValue(QStringLiteral("CodiceHotel"), parametri.CodiceHotel);
                              rs.setValue(QStringLiteral("IDChiaveHotel"), parametri.IDChiaveHotel);
                              rs.setValue(QStringLiteral("DNS"), parametri.DNS);
                              rs.update();
                          });
}

} // namespace vm::settings
