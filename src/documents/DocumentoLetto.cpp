/*
 * Takes snapshots of a document's header and lines, and judges a later reading against the first.
 * The header decides first; the lines count only when it is unchanged.
 */
#include "documents/DocumentoLetto.h"

namespace vm::documents {

DocumentoLetto DocumentoLetto::leggi(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    DocumentoLetto letto;
    letto.m_testata = shared::RigheCaricate::leggi(db, {QStringLiteral("Testate"), ChiaveDocumento::condizione(), chiave.parametri()});
    letto.m_righe = shared::RigheCaricate::leggi(
        db, {QStringLiteral("Righe"), ChiaveDocumento::condizione(), chiave.parametri(), QStringLiteral("IndiceRiga")});
    return letto;
}

DocumentoLetto DocumentoLetto::rileggi(const vm::db::Database &db) const
{
    DocumentoLetto ora;
    ora.m_testata = m_testata.rileggi(db);
    ora.m_righe = m_righe.rileggi(db);
    return ora;
}

DocumentoLetto::Stato DocumentoLetto::stato(const DocumentoLetto &ora, const QStringList &colonne) const
{
    // Must come before the comparison, because constFirst() needs a header key to exist.
    if (!registrato())
        return Stato::Invariata;
    const Stato testata = m_testata.statoSu(ora.m_testata, m_testata.chiavi().constFirst(), colonne);
    if (testata != Stato::Invariata)
        return testata;
    // A line deleted elsewhere also ends here as Modificata: Cancellata can come only from the
    // header.
    if (m_righe.primaDifferenza(ora.m_righe).stato != Stato::Invariata || !m_righe.aggiunte(ora.m_righe).isEmpty())
        return Stato::Modificata;
    return Stato::Invariata;
}

} // namespace vm::documents
