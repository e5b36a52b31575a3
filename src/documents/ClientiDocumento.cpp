/*
 * Reads customers from the guests' registry for the document header. Proposte passes the typed
 * text to the shared registry search and keeps only the names; DaAnagrafica then fetches the row
 * of one exact name. Both work through the error handler and keep nothing between calls.
 */
#include "documents/ClientiDocumento.h"

#include "guests/ProposteAnagrafiche.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

// Keeps Null apart from an empty text: the first gives nothing, the second an empty string.
std::optional<QString> testo(const vm::db::Recordset &rs, const char *campo)
{
    const vm::db::Value &v = rs.value(QString::fromLatin1(campo));
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

ClientiDocumento::ClientiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QStringList ClientiDocumento::Proposte(const QString &testo) const
{
    QStringList nomi;
    const auto voci = guests::ProposteAnagrafiche(m_stato, m_errori).Proposte(guests::ProposteAnagrafiche::Campo::RagSociale, testo);
    for (const auto &voce : voci)
        nomi << voce.testo;
    // Three names found get five empty entries; eight or more get none.
    while (nomi.size() < VociMinime)
        nomi << QString();
    return nomi;
}

std::optional<ClientiDocumento::Cliente> ClientiDocumento::DaAnagrafica(const QString &ragSociale) const
{
    // An archive that does not open gives the same empty result as a name not found.
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Cliente> cliente;
    m_errori.step([&] {
        cliente.reset();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT RagSociale, Indirizzo, Cap, Comune, Provincia, Piva, CodiceFiscale, Indice, CodiceAnagrafica "
                           "FROM TabellaAnagrafiche WHERE RagSociale = ? ORDER BY Indice"),
            {ragSociale});
        if (rs.eof())
            return;
        // Rows come by rising Indice, so of two namesakes with 4 and 9 the one with 9 is taken.
        rs.moveLast();
        Cliente c;
        c.RagSociale = testo(rs, "RagSociale");
        c.Indirizzo = testo(rs, "Indirizzo");
        c.Cap = testo(rs, "Cap");
        c.Comune = testo(rs, "Comune");
        c.Provincia = testo(rs, "Provincia");
        c.Piva = testo(rs, "Piva");
        c.CodiceFiscale = testo(rs, "CodiceFiscale");
        c.Indice = rs.value(QStringLiteral("Indice")).toString();
        c.CodiceAnagrafica = testo(rs, "CodiceAnagrafica");
        // Assigned once every field is read, so a failure halfway leaves no partial customer.
        cliente = c;
    });
    return cliente;
}

} // namespace vm::documents
