/*
 * Turns the search filters into an SQL condition and reads the arrived guests with it. condizione
 * gathers the condition text and its parameters side by side, and righe and conta both append them
 * to the same fixed WHERE, so the count matches the list as long as those two clauses stay alike.
 * valori and nomi read plain lists of texts and take no account of the filters. When the archive
 * does not open, righe and valori give an empty list and conta gives 0.
 */
#include "planning/ArriviElenco.h"

#include "planning/DataElenchi.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::planning {

namespace {

const QString TabellaArrivi = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni");

QString cellaArrivi(const vm::db::Value &v)
{
    // Null is tested before the kind, so a missing value gives an empty cell whatever its column.
    // Dates go through toDateText to show the day in the program's date form; the rest is shown as
    // its plain text.
    if (v.isNull())
        return {};
    if (v.kind() == vm::db::Value::Kind::Date)
        return v.toDate().toDateText();
    return v.toString();
}

} // namespace

ArriviElenco::ArriviElenco(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

// Every piece begins with " AND", so the result can only follow a WHERE that already has a
// condition. With nroArrivo 12 and comune "Roma" the text is " AND NroArrivo = ? AND Comune = ?"
// and the parameters are 12 and "Roma".
ArriviElenco::Condizione ArriviElenco::condizione(const Filtri &f)
{
    Condizione c;
    // Adds a piece and its value in one go: the question marks are matched by position, so text
    // and parameters must grow in the same order.
    const auto termine = [&c](const char *sql, vm::db::Value valore) {
        c.testo += QLatin1String(sql);
        c.parametri.push_back(std::move(valore));
    };
    if (f.nroArrivo != 0)
        termine(" AND NroArrivo = ?", f.nroArrivo);
    if (const auto dal = LeggiDataElenchi(f.dal))
        termine(" AND DataArrivo >= ?", dal->dateOnly());
    // The end day counts in full, even for an arrival stored with a time: "15/07/2025" becomes
    // DataArrivo < 16/07/2025.
    if (const auto al = LeggiDataElenchi(f.al))
        termine(" AND DataArrivo < ?", al->dateOnly().addDays(1));
    if (!f.ragSociale.isEmpty())
        termine(" AND RagSociale = ?", f.ragSociale);
    if (!f.cap.isEmpty())
        termine(" AND Cap = ?", f.cap);
    if (!f.comune.isEmpty())
        termine(" AND Comune = ?", f.comune);
    if (!f.provincia.isEmpty())
        termine(" AND Provincia = ?", f.provincia);
    // The company narrows the list only when multiAzienda is set; otherwise a code left in the
    // filter has no effect.
    if (f.multiAzienda && !f.codiceAzienda.isEmpty())
        termine(" AND CodiceAzienda = ?", f.codiceAzienda);
    return c;
}

QList<QStringList> ArriviElenco::righe(const Filtri &filtri) const
{
    QList<QStringList> out;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return out;
    const Condizione c = condizione(filtri);
    // The order of these fields is the order of the list's columns: Colonne, titoli, larghezze and
    // the index 5 used below for NroArrivo must change together with it.
    const QString sql = QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, IndiceCliente, DataArrivo, DataPartenza, NroArrivo,"
                                       " RagSociale, DataNascita, LuogoNascita, Comune, Provincia, TipoDocumento, NroDocumento,"
                                       " DataDocumento FROM ")
                        + TabellaArrivi + QStringLiteral(" WHERE Indice > 0 AND Arrivato = 1") + c.testo
                        + QStringLiteral(" ORDER BY DataArrivo DESC, IndicePrenotazioneAssociata, CapoGruppoFamiglia,"
                                         " OrdinamentoTipoAlloggiato");
    m_errori.step([&] {
        // Emptied inside the step, so that running the block again cannot list the same guests
        // twice.
        out.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, c.parametri); !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int col = 0; col < Colonne; ++col)
                riga << cellaArrivi(rs.value(col));
            // The arrival number as "#": nothing for 0.
            if (!rs.value(5).isNull() && rs.value(5).toDouble() == 0)
                riga[5].clear();
            out << riga;
        }
    });
    return out;
}

std::int64_t ArriviElenco::conta(const Filtri &filtri) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    const Condizione c = condizione(filtri);
    // The table and the fixed conditions repeat those of righe; a change to one has to be made in
    // the other, or the number no longer fits the rows.
    return m_errori.value(
        [&] {
            return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + TabellaArrivi + QStringLiteral(" WHERE Indice > 0 AND Arrivato = 1")
                                  + c.testo,
                              c.parametri)
                .toLong();
        },
        std::int64_t(0));
}

// The field name goes to the query as it is, not as a parameter, so callers pass a fixed column
// name.
QStringList ArriviElenco::valori(const QString &campo) const
{
    // Through an index of the field where the archive has one, one step a value; the list is kept
    // by the connection until the archive changes.
    QStringList out;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return out;
    m_errori.step([&] { out = db->distinctTexts({.table = TabellaArrivi, .field = campo}); });
    // An empty QString equals both a null and an empty text, so rows without a value leave no
    // blank choice.
    out.removeAll(QString());
    return out;
}

QStringList ArriviElenco::comuni() const
{
    return valori(QStringLiteral("Comune"));
}

QStringList ArriviElenco::province() const
{
    return valori(QStringLiteral("Provincia"));
}

// The condition is a starting point in the order, not a prefix match: names that sort after the
// typed text follow even when they do not begin with it.
QStringList ArriviElenco::nomi(const QString &testo) const
{
    // From the typed text followed by a blank on, as the registry sorts names.
    QStringList out = m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                           QStringLiteral("SELECT RagSociale FROM TabellaAnagrafiche WHERE RagSociale >= ?"
                                                          " ORDER BY RagSociale")
                                               + vm::db::firstRowsClause(99),
                                           {testo + u' '});
    // Three names found get five blanks, eight or more get none, and an empty result stays empty,
    // so a caller can still tell that nothing was found.
    while (!out.isEmpty() && out.size() < 8)
        out << QString();
    return out;
}

// One heading for each field of the SELECT in righe, in the same order: "Residenza" stands over
// Comune and "Rilasciato" over DataDocumento.
QStringList ArriviElenco::titoli()
{
    return {QStringLiteral("Indice"),      QStringLiteral("IndicePrenotazioneAssociata"), QStringLiteral("IndiceCliente"),
            QStringLiteral("Data Arrivo"), QStringLiteral("Data Part."),                  QStringLiteral("N°Arr."),
            QStringLiteral("Rag. Sociale"), QStringLiteral("Data di N."),                  QStringLiteral("Luogo di Nascita"),
            QStringLiteral("Residenza"),   QStringLiteral("Pr."),                         QStringLiteral("Tipo Doc."),
            QStringLiteral("Nro Doc."),    QStringLiteral("Rilasciato")};
}

// One width for each column of titoli; the three zeros hide the key columns, which are still
// present in every row.
QList<int> ArriviElenco::larghezze()
{
    return {0, 0, 0, 1050, 1050, 700, 2600, 1000, 1800, 1800, 500, 1800, 1300, 1100};
}

} // namespace vm::planning
