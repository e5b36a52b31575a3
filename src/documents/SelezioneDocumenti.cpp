/*
 * Turns the filter fields of a form into one SQL condition with its parameters, and runs every
 * query on Testate from that same pair. Counting, listing, reading and the membership test
 * therefore agree on which documents are selected. An empty field adds neither a condition nor a
 * parameter.
 */
#include "documents/SelezioneDocumenti.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::documents {

SelezioneDocumenti SelezioneDocumenti::daCampi(const QString &tipo, const QString &daData, const QString &aData,
                                               const QString &daNro, const QString &aNro, const QString &ragSociale)
{
    SelezioneDocumenti s;
    // Trimming only decides whether the field is blank; the text is kept as typed, and so compared
    // with its outer spaces.
    if (!tipo.trimmed().isEmpty())
        s.TipoDoc = tipo;
    s.DaData = shared::LeggiData(daData);
    s.AData = shared::LeggiData(aData);
    // 0 stands for no limit, so a negative number is raised to it and drops out of the condition.
    s.DaNro = std::max(Numero(daNro), 0.0);
    s.ANro = std::max(Numero(aNro), 0.0);
    if (!ragSociale.trimmed().isEmpty())
        s.RagSociale = ragSociale;
    return s;
}

QString SelezioneDocumenti::condizione() const
{
    // This first test is present in every selection, so each further one can simply be appended
    // with AND.
    QString c = QStringLiteral("NroDoc > 0");
    if (!TipoDoc.isEmpty())
        c += QStringLiteral(" AND TipoDoc = ?");
    if (DaData)
        c += QStringLiteral(" AND DataDoc >= ?");
    if (AData)
        c += QStringLiteral(" AND DataDoc < ?"); // the whole last day
    if (DaNro > 0)
        c += QStringLiteral(" AND NroDoc >= ?");
    if (ANro > 0)
        c += QStringLiteral(" AND NroDoc <= ?");
    if (!RagSociale.isEmpty())
        c += QStringLiteral(" AND RagSociale = ?");
    return c;
}

// Repeats the tests of `condizione` in the same order, because the placeholders are filled by
// position: a filter changed in one must change in the other.
vm::db::Params SelezioneDocumenti::parametri() const
{
    vm::db::Params p;
    if (!TipoDoc.isEmpty())
        p.push_back(TipoDoc);
    if (DaData)
        p.push_back(DaData->dateOnly());
    // A last day of 31/01/2025 becomes "before 01/02/2025", which also takes in documents stored
    // with a time on the 31st.
    if (AData)
        p.push_back(AData->dateOnly().addDays(1));
    if (DaNro > 0)
        p.push_back(DaNro);
    if (ANro > 0)
        p.push_back(ANro);
    if (!RagSociale.isEmpty())
        p.push_back(RagSociale);
    return p;
}

// Sorted by type, date and number, so the keys come in a fixed order whatever the filters.
std::vector<ChiaveDocumento> SelezioneDocumenti::chiavi(const vm::db::Database &db) const
{
    std::vector<ChiaveDocumento> out;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc FROM Testate WHERE ") + condizione()
                                                     + QStringLiteral(" ORDER BY TipoDoc, DataDoc, NroDoc"),
                                                 parametri());
         !rs.eof(); rs.moveNext())
        out.push_back({rs.value(0).toString(), rs.value(1).toDate(), std::int32_t(rs.value(2).toLong())});
    return out;
}

int SelezioneDocumenti::conta(const vm::db::Database &db) const
{
    return int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + condizione(), parametri()).toLong());
}

shared::RigheCaricate SelezioneDocumenti::leggi(const vm::db::Database &db) const
{
    return shared::RigheCaricate::leggi(db, {QStringLiteral("Testate"), condizione(), parametri()});
}

// Asks the archive whether the document meets both the selection and its own key. The selection's
// parameters come first and the key's after them, as the two conditions are joined.
bool SelezioneDocumenti::comprende(const vm::db::Database &db, const ChiaveDocumento &chiave) const
{
    vm::db::Params p = parametri();
    const vm::db::Params k = chiave.parametri();
    p.insert(p.end(), k.begin(), k.end());
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + condizione() + QStringLiteral(" AND ")
                         + ChiaveDocumento::condizione(),
                     p)
               .toLong()
           > 0;
}

QString SelezioneDocumenti::TestoConteggio(int documenti)
{
    return documenti > 0 ? QStringLiteral("Documenti Selezionati: ") + QString::number(documenti)
                         : QStringLiteral("Nessun Documento Selezionato");
}

// The text is a starting point and not a prefix to match: the names run on in order from the first
// one not below it, so names beginning differently can follow.
QStringList SelezioneDocumenti::NomiAnagrafica(const vm::db::Database &db, const QString &testo)
{
    return db.columnTexts(QStringLiteral("SELECT RagSociale FROM TabellaAnagrafiche WHERE RagSociale >= ? "
                                         "ORDER BY RagSociale")
                              + vm::db::firstRowsClause(99),
                          {testo});
}

} // namespace vm::documents
