/*
 * Copies, deletes and looks up whole years of the beach price list, and stores the two bounds of
 * the season. The year test is one SQL fragment with two bound dates, shared by the read, the copy
 * and the deletion, so that they agree on which rows belong to a year. The three writing methods
 * ask consentito first and then work in a lambda handed to the error handler's write. What the
 * lambda finds out travels back in a captured esito, which counts only when the write reports
 * success.
 */
#include "beach/AnniListinoSpiaggia.h"

#include "beach/ListinoSpiaggia.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

namespace vm::beach {

namespace {

// Rows whose Dal lies in the year, as bound parameters.
const QString kDellAnno = QStringLiteral(" FROM TabellaListinoSpiaggia WHERE Dal >= ? AND Dal < ?");

// The values for the two placeholders of kDellAnno, in their order. For 2024 they are 01/01/2024
// and 01/01/2025, the second excluded, so a Dal on 31/12/2024 still counts even with a time of
// day. A row with a null Dal satisfies neither comparison and belongs to no year.
vm::db::Params anno(int a)
{
    return {vm::DateTime::fromDate(a, 1, 1), vm::DateTime::fromDate(a + 1, 1, 1)};
}

} // namespace

AnniListinoSpiaggia::AnniListinoSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

// Asked at the start of copia, cancella and salvaStagione, before the archive is touched, and
// answered from the shared state as it is at that moment. presente only reads and does not ask it.
bool AnniListinoSpiaggia::consentito() const
{
    return shared::ControlloPermessi(m_stato).consente(shared::ControlloPermessi::Area::Listini, shared::ControlloPermessi::Azione::Modifica);
}

bool AnniListinoSpiaggia::presente(int a) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // The order of the two operands matters: the lambda dereferences db, so it may run only once
    // the archive is known to be open.
    return db && m_errori.test([&] { return !db->openRecordset(QStringLiteral("SELECT Indice") + kDellAnno, anno(a)).eof(); });
}

vm::DateTime AnniListinoSpiaggia::nellAnno(const vm::DateTime &data, int a)
{
    // 29 February is the only day that can be missing from another year, so no other day is
    // adjusted. 29/02/2024 moved to 2025 gives 28/02/2025, and moved to 2028 it stays 29/02. The
    // reverse is not done: 28/02/2025 moved to 2028 stays the 28th, although that year has a 29th.
    int giorno = data.day();
    if (data.month() == 2 && giorno == 29 && !vm::DateTime::isValidDate(a, 2, 29))
        giorno = 28;
    return vm::DateTime::fromDate(a, data.month(), giorno);
}

AnniListinoSpiaggia::Esito AnniListinoSpiaggia::copia(int da, int a)
{
    if (!consentito())
        return Esito::Negato;
    Esito esito = Esito::Eseguito;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il listino non è stato duplicato."),
                                      [&](const vm::db::Database &db) {
                                          // Set again inside the lambda, so that the result
                                          // depends on this run alone.
                                          esito = Esito::Eseguito;
                                          vm::db::Recordset sorgente = db.openRecordset(QStringLiteral("SELECT *") + kDellAnno
                                                                                            + QStringLiteral(" ORDER BY Indice"),
                                                                                        anno(da));
                                          // Tested before the deletion below: an empty source year
                                          // must leave the target year's rows where they are. The
                                          // plain return ends the work with AnnoVuoto in esito.
                                          if (sorgente.eof()) {
                                              esito = Esito::AnnoVuoto;
                                              return;
                                          }
                                          db.execute(QStringLiteral("DELETE") + kDellAnno, anno(a));
                                          // Opened to add rows, not to read any: the condition on
                                          // Indice is there to select none, while the recordset
                                          // still has the table's columns.
                                          vm::db::Recordset nuove =
                                              db.openRecordset(QStringLiteral("SELECT * FROM TabellaListinoSpiaggia WHERE Indice = -1"));
                                          for (; !sorgente.eof(); sorgente.moveNext()) {
                                              nuove.addNew();
                                              // The columns are copied by name and Indice is left
                                              // out, so a copy does not carry the key of its
                                              // source row. A column added to the table is not
                                              // copied until it is named here.
                                              for (const char *campo : {"Listino", "Codice", "Descrizione", "Prezzo", "Iva", "Giorni",
                                                                        "Settore", "Tipo"})
                                                  nuove.setValue(QString::fromLatin1(campo), sorgente.value(QString::fromLatin1(campo)));
                                              for (const char *campo : {"Dal", "Al"}) {
                                                  // A null date is passed on as null; only a real date
                                                  // goes through nellAnno.
                                                  const vm::db::Value v = sorgente.value(QString::fromLatin1(campo));
                                                  nuove.setValue(QString::fromLatin1(campo),
                                                                 v.isNull() ? v : vm::db::Value(nellAnno(v.toDate(), a)));
                                              }
                                              nuove.update();
                                          }
                                      });
    // When the write was not carried out, whatever the lambda left in esito is dropped, as it
    // would describe changes that are not in the archive.
    return fatto ? esito : Esito::NonEseguito;
}

AnniListinoSpiaggia::Esito AnniListinoSpiaggia::cancella(int a)
{
    if (!consentito())
        return Esito::Negato;
    Esito esito = Esito::Eseguito;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il listino non è stato cancellato."),
                                      [&](const vm::db::Database &db) {
                                          // The number of deleted rows decides the outcome: a year
                                          // with nothing to delete is reported as AnnoVuoto, not
                                          // as a failure.
                                          esito = db.execute(QStringLiteral("DELETE") + kDellAnno, anno(a)) > 0 ? Esito::Eseguito
                                                                                                                : Esito::AnnoVuoto;
                                      });
    return fatto ? esito : Esito::NonEseguito;
}

bool AnniListinoSpiaggia::giornoStagionale(const QString &testo, int annoRiferimento)
{
    // The reference year matters for one text: 29/02 forms a date with 2024 but not with 2025.
    return ListinoSpiaggia::data(testo, annoRiferimento).has_value();
}

AnniListinoSpiaggia::Esito AnniListinoSpiaggia::salvaStagione(const QString &dal, const QString &al)
{
    if (!consentito())
        return Esito::Negato;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il periodo stagionale non è stato salvato."),
                                      [&](const vm::db::Database &db) {
                                          vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
                                          // The archive's one settings row, made when it has none yet: no record of a form is
                                          // added again here.
                                          if (rs.eof())
                                              rs.addNew();
                                          else
                                              rs.edit();
                                          rs.setValue(QStringLiteral("StagionaleDal"), dal);
                                          rs.setValue(QStringLiteral("StagionaleAl"), al);
                                          rs.update();
                                      });
    if (!fatto)
        return Esito::NonEseguito;
    // The shared state follows only after the write has succeeded; after a failure it keeps the
    // old bounds, so memory and archive do not drift apart.
    m_stato.configurazione.StagionaleDal = dal;
    m_stato.configurazione.StagionaleAl = al;
    return Esito::Eseguito;
}

} // namespace vm::beach
