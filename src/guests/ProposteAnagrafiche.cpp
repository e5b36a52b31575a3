/*
 * Answers two questions of a guest form from the archive: which stored guests follow a typed text
 * in field order, and which guest already holds the typed names. Both open the archive for the
 * single call and run their query through the shared error handler. An archive that cannot be
 * opened gives an empty list or key 0, so the caller can't tell it from finding no guest.
 */
#include "guests/ProposteAnagrafiche.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::guests {

ProposteAnagrafiche::ProposteAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<ProposteAnagrafiche::Voce> ProposteAnagrafiche::Proposte(Campo campo, const QString &testo) const
{
    QList<Voce> voci;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // Returned without fillers: the padding applies only to a list with at least one guest.
    if (!db)
        return voci;
    // The field's own index serves the range and the order, so that only the rows listed are read.
    static const QString query[] = {
        QStringLiteral("SELECT RagSociale, Indice FROM TabellaAnagrafiche WHERE RagSociale >= ? ORDER BY RagSociale"),
        QStringLiteral("SELECT Cognome, Nome, Indice FROM TabellaAnagrafiche WHERE Cognome >= ? ORDER BY Cognome"),
        QStringLiteral("SELECT Nome, Cognome, Indice FROM TabellaAnagrafiche WHERE Nome >= ? ORDER BY Nome"),
    };
    m_errori.step([&] {
        // Emptied inside the step, so that running it again would not list a guest twice.
        voci.clear();
        vm::db::Recordset rs = db->openRecordset(query[int(campo)] + vm::db::firstRowsClause(RigheLette), {testo});
        // The company name query returns two columns and the others three, which moves Indice from
        // column 1 to column 2.
        const bool unCampo = campo == Campo::RagSociale;
        for (; !rs.eof(); rs.moveNext()) {
            Voce v;
            if (unCampo) {
                v.testo = rs.value(0).toString();
            } else {
                const QString primo = rs.value(0).toString(), secondo = rs.value(1).toString();
                // The 3 is the length of " - ": "Rossi" and "Anna" need 5 + 3 + 4 = 12 characters.
                v.testo.reserve(primo.size() + 3 + secondo.size());
                v.testo.append(primo).append(QLatin1String(" - ")).append(secondo);
            }
            v.indice = std::int32_t(rs.value(unCampo ? 1 : 2).toLong());
            voci.append(v);
        }
    });
    // Three guests receive five fillers with key 0; eight or more stay as they are.
    if (!voci.isEmpty())
        while (voci.size() < VociMinime)
            voci.append(Voce{});
    return voci;
}

std::int32_t ProposteAnagrafiche::AnagraficaEsistente(const QString &ragSociale, const QString &cognome,
                                                      const QString &nome) const
{
    // Without this test three empty boxes would match the first guest stored without surname and
    // first name.
    if (ragSociale.isEmpty() && cognome.isEmpty() && nome.isEmpty())
        return 0;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            // A company name decides alone: surname and first name are then ignored, even when no
            // guest has that company name. Several matches give the lowest Indice.
            if (!ragSociale.isEmpty())
                return std::int32_t(db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ?"
                                                              " ORDER BY Indice"),
                                               {ragSociale})
                                        .toLong());
            // An empty box matches an empty or missing value; the columns keep the archive's collation.
            QString where = cognome.isEmpty() ? QStringLiteral("(Cognome IS NULL OR Cognome = '')") : QStringLiteral("Cognome = ?");
            where += nome.isEmpty() ? QStringLiteral(" AND (Nome IS NULL OR Nome = '')") : QStringLiteral(" AND Nome = ?");
            // Parameters are bound by position, surname first, and only for the conditions that
            // contain a "?". A surname with an empty first name gives one placeholder and one
            // parameter.
            vm::db::Params params;
            if (!cognome.isEmpty())
                params.push_back(cognome);
            if (!nome.isEmpty())
                params.push_back(nome);
            return std::int32_t(
                db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE ") + where + QStringLiteral(" ORDER BY Indice"),
                           params)
                    .toLong());
        },
        std::int32_t(0));
}

} // namespace vm::guests
