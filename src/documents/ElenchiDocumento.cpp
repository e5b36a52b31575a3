/*
 * Supplies the document form with choices and defaults read from several archive tables. Each list
 * method opens the archive, fills a local result inside an error-handled step and returns it,
 * empty if the archive does not open. The paid mark is instead delegated to TerminiPagamento.
 */
#include "documents/ElenchiDocumento.h"

#include "documents/TerminiPagamento.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

// The reserved row that keeps a copy of the installation's letterhead: no company.
const char *const RigaRiservata = "Backup Configurazione";

} // namespace

ElenchiDocumento::ElenchiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QStringList ElenchiDocumento::Titoli() const
{
    QStringList titoli;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return titoli;
    m_errori.step([&] {
        titoli = db->distinctTexts({.table = QStringLiteral("Testate"), .field = QStringLiteral("Titolo"), .descending = true});
    });
    // An empty QString equals a null one, so this removes both kinds.
    titoli.removeAll(QString());
    return titoli;
}

QStringList ElenchiDocumento::TipiMultiAzienda() const
{
    QStringList tipi;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return tipi;
    m_errori.step([&] {
        tipi.clear();
        for (const QString &codice :
             db->columnTexts(QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> 0 AND CodiceAzienda <> ? "
                                            "ORDER BY CodiceAzienda"),
                             {QString::fromLatin1(RigaRiservata)})) {
            // Each company adds three entries in TipiBase order: code "A1" gives "Fattura\A1",
            // "Ricevuta Fiscale\A1" and "Preventivo\A1".
            for (const QString &tipo : TipiBase())
                tipi << tipo + u'\\' + codice;
        }
    });
    return tipi;
}

ElenchiDocumento::Coordinate ElenchiDocumento::CoordinateBancarie() const
{
    Coordinate coordinate;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return coordinate;
    // Must follow the order promised by Coordinate and hold as many names: the loop below is
    // bounded by the array's size and indexes this list with it.
    static const char *const campi[] = {"Banca", "Cab", "Abi", "Cin", "CC", "Iban", "Agenzia"};
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Banca, Cab, Abi, Cin, CC, Iban, Agenzia FROM Configurazioni ORDER BY Indice"));
        if (rs.eof())
            return;
        for (std::size_t i = 0; i < coordinate.size(); ++i)
            coordinate[i] = rs.value(QString::fromLatin1(campi[i])).toString();
    });
    return coordinate;
}

std::optional<bool> ElenchiDocumento::SegnaPagato(const QString &descrizione) const
{
    // A missing term is kept apart from an unpaid one: nullopt lets the caller leave the paid box
    // alone, while false clears it.
    const std::optional<TerminePagamento> termine = TerminiPagamento(m_stato, m_errori).Leggi(descrizione);
    if (!termine)
        return std::nullopt;
    return termine->SegnaPagato;
}

} // namespace vm::documents
