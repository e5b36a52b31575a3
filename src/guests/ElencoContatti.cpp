/*
 * Reads the contact registry in pages, counts it, offers the values of its filters and lays out
 * its printout. A page starts after the key of the last row read, which holds the values of the
 * order's terms and then Indice, and not after a number of rows. Righe joins the filter, the
 * condition past that key and the ordering into one statement; the terms, the key and the columns
 * read must therefore agree. Bound values are pushed in the order in which their markers stand in
 * the text.
 */
#include "guests/ElencoContatti.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <optional>

namespace vm::guests {

namespace {

// The filter's condition from fixed texts; the values are bound. For the pages of the list the
// key's condition is left to the rows the order's index gives: through the key's own index the
// rows would be read whole and sorted for each page.
QString condizione(const ElencoContatti::Filtro &filtro, vm::db::Params &params, bool perPagine = false)
{
    // Both forms keep the same rows; the sum only stops the engine from choosing the index on
    // Indice.
    QString where = perPagine ? QStringLiteral(" WHERE Indice + 0 > 0") : QStringLiteral(" WHERE Indice > 0");
    if (!filtro.provincia.isEmpty()) {
        where += QStringLiteral(" AND Provincia = ?");
        params.push_back(filtro.provincia);
    }
    if (!filtro.comune.isEmpty()) {
        where += QStringLiteral(" AND Comune = ?");
        params.push_back(filtro.comune);
    }
    return where;
}

// What the list is ordered by, before Indice: the field of the order, or the code's number and text.
QStringList terminiOrdine(const ElencoContatti::Filtro &filtro)
{
    // For codes the number comes first, so that 2 precedes 10; the text then separates codes of
    // equal number, such as 7 and 07.
    switch (filtro.ordine) {
    case ElencoContatti::Ordine::Codice: return {QStringLiteral("val(CodiceAnagrafica)"), QStringLiteral("CodiceAnagrafica")};
    case ElencoContatti::Ordine::Comune: return {QStringLiteral("Comune")};
    case ElencoContatti::Ordine::Provincia: return {QStringLiteral("Provincia")};
    case ElencoContatti::Ordine::RagioneSociale: break;
    }
    return {QStringLiteral("RagSociale")};
}

// Where the values of the order's terms stand in the rows read: the columns of the list, then
// the code's number.
int colonnaTermine(const QString &termine)
{
    // Must follow the SELECT in Righe column by column, and spell each term exactly as
    // terminiOrdine does: a term not found gives -1, which is no column.
    static const QStringList colonne{QStringLiteral("Indice"), QStringLiteral("CodiceAnagrafica"), QStringLiteral("RagSociale"),
                                     QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("Comune"),
                                     QStringLiteral("Provincia"), QStringLiteral("Telefono"), QStringLiteral("Cellulare"),
                                     QStringLiteral("val(CodiceAnagrafica)")};
    return int(colonne.indexOf(termine));
}

// The rows after the key on the terms from `da` on (Indice the last), in the order's direction:
// Null comes before every value, so after it when descending.
QString dopoChiave(const QStringList &termini, const std::vector<vm::db::Value> &chiave, std::size_t da, bool decrescente,
                   vm::db::Params &params)
{
    // With all terms equal, Indice decides. It is the last value of the key, so `chiave` holds one
    // value more than there are terms.
    if (da == std::size_t(termini.size())) {
        params.push_back(chiave.back());
        return decrescente ? QStringLiteral("Indice < ?") : QStringLiteral("Indice > ?");
    }
    const QString &t = termini[qsizetype(da)];
    const vm::db::Value &v = chiave[da];
    QString oltre; // past the value on this term
    if (v.isNull()) {
        // Ascending, any value lies past Null; descending, nothing does, and the empty text leaves
        // only the branch for equal terms.
        oltre = decrescente ? QString() : t + QStringLiteral(" IS NOT NULL");
    } else {
        oltre = decrescente ? QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(t) : t + QStringLiteral(" > ?");
        params.push_back(v);
    }
    QString uguale = v.isNull() ? t + QStringLiteral(" IS NULL") : t + QStringLiteral(" = ?");
    if (!v.isNull())
        params.push_back(v);
    // The recursion comes after both pushes because its markers stand last in the text. For the
    // key ("Rossi", 12) ascending, the result is (RagSociale > ? OR (RagSociale = ? AND Indice >
    // ?)), bound to Rossi, Rossi, 12.
    const QString resto = dopoChiave(termini, chiave, da + 1, decrescente, params);
    const QString pari = QStringLiteral("(%1 AND %2)").arg(uguale, resto);
    return oltre.isEmpty() ? pari : QStringLiteral("(%1 OR %2)").arg(oltre, pari);
}

// Indice at the end gives rows with equal terms a fixed sequence, without which a page could
// repeat or skip some. It takes the same direction as the terms, as dopoChiave expects.
QString ordinamento(const QStringList &termini, bool decrescente)
{
    const QString verso = decrescente ? QStringLiteral(" DESC") : QString();
    QStringList voci;
    for (const QString &t : termini)
        voci << t + verso;
    voci << QStringLiteral("Indice") + verso;
    return QStringLiteral(" ORDER BY ") + voci.join(QStringLiteral(", "));
}

} // namespace

ElencoContatti::ElencoContatti(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Takes the texts of testiOrdine, compared exactly; "Ragione Sociale" and any unknown text fall to
// the last return, so a text changed there must change here too.
ElencoContatti::Ordine ElencoContatti::ordineDaTesto(const QString &testo)
{
    if (testo == QLatin1String("Codice"))
        return Ordine::Codice;
    if (testo == QLatin1String("Comune"))
        return Ordine::Comune;
    if (testo == QLatin1String("Provincia"))
        return Ordine::Provincia;
    return Ordine::RagioneSociale;
}

QStringList ElencoContatti::testiOrdine()
{
    return {QStringLiteral("Codice"), QStringLiteral("Ragione Sociale"), QStringLiteral("Comune"), QStringLiteral("Provincia")};
}

QList<QStringList> ElencoContatti::Righe(const Filtro &filtro) const
{
    // A count of 0 means no limit, so both parts of the order are read to their end.
    return Righe(filtro, std::nullopt, 0).righe;
}

ElencoContatti::Pagina ElencoContatti::Righe(const Filtro &filtro, const std::optional<Posizione> &dopo, int quante) const
{
    Pagina pagina;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return pagina;
    const QStringList termini = terminiOrdine(filtro);
    const QString &primo = termini.front();
    // The rows with the first term Null and those with a value, each read on its own, in the
    // order's sequence: with a value after a value by the index of the order, from that value on.
    enum class Parte { Nulli, Valori };
    const Parte prima = filtro.decrescente ? Parte::Valori : Parte::Nulli;
    const Parte dopoPrima = filtro.decrescente ? Parte::Nulli : Parte::Valori;
    const QString colonne = QStringLiteral("SELECT Indice, CodiceAnagrafica, RagSociale, Indirizzo, Cap, Comune, Provincia, Telefono,"
                                           " Cellulare, val(CodiceAnagrafica) FROM TabellaAnagrafiche");
    m_errori.step([&] {
        pagina = Pagina();
        // A key resumes in the part its first value belongs to: Null in the Null rows, a value
        // among the values. Without a key the reading starts with the part that comes first in
        // this direction.
        Parte parte = dopo && !dopo->chiave.front().isNull() ? Parte::Valori : dopo ? Parte::Nulli : prima;
        std::optional<Posizione> da = dopo;
        for (;;) {
            vm::db::Params params;
            QString sql = colonne + condizione(filtro, params, true);
            if (parte == Parte::Nulli) {
                sql += QStringLiteral(" AND ") + primo + QStringLiteral(" IS NULL");
            } else {
                sql += QStringLiteral(" AND ") + primo + QStringLiteral(" IS NOT NULL");
                if (da) {
                    // Repeats in simple form what dopoChiave says more strictly, to give the index
                    // a starting point. It must include equality, since rows with the same first
                    // term and a further Indice are still to come.
                    sql += QStringLiteral(" AND ") + primo + (filtro.decrescente ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"));
                    params.push_back(da->chiave.front());
                }
            }
            if (da)
                sql += QStringLiteral(" AND ") + dopoChiave(termini, da->chiave, 0, filtro.decrescente, params);
            // What the first part left open: of 50 rows wanted with 20 found there, the second
            // part is asked for 30.
            const int resto = quante > 0 ? quante - int(pagina.righe.size()) : 0;
            sql += ordinamento(termini, filtro.decrescente) + (quante > 0 ? vm::db::firstRowsClause(resto) : QString());
            int lette = 0;
            for (vm::db::Recordset rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext(), ++lette) {
                QStringList riga;
                for (int c = 0; c < ColonneElenco; ++c)
                    riga << rs.value(c).toString();
                pagina.righe << riga;
                Posizione ultima;
                // The key keeps the values as read, not the texts of the cells, because dopoChiave
                // has to tell Null from an empty text.
                for (const QString &t : termini)
                    ultima.chiave.push_back(rs.value(colonnaTermine(t)));
                ultima.chiave.push_back(rs.value(0));
                pagina.ultima = std::move(ultima);
            }
            // A full page stops without looking further, even if its last row was the last of all;
            // the next call then finds no row and sets `finita`.
            if (quante > 0 && lette == resto)
                return;
            if (parte == dopoPrima) {
                pagina.finita = true;
                return;
            }
            // The key lies in the part just finished, so the other part is read from its
            // beginning.
            parte = dopoPrima;
            da.reset();
        }
    });
    // An empty page hands back the position it was asked for, so that the caller can go on from
    // there.
    if (!pagina.ultima)
        pagina.ultima = dopo;
    return pagina;
}

int ElencoContatti::Conta(const Filtro &filtro) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    vm::db::Params params;
    // Without a filter, the registry's rows less those without a key above 0: the engine counts a
    // whole table from its pages, not from each of its rows.
    const QString sql = filtro.provincia.isEmpty() && filtro.comune.isEmpty()
                            ? QStringLiteral("SELECT (SELECT count(*) FROM TabellaAnagrafiche) - (SELECT count(*) FROM TabellaAnagrafiche"
                                             " WHERE Indice <= 0) - (SELECT count(*) FROM TabellaAnagrafiche WHERE Indice IS NULL)")
                            : QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche") + condizione(filtro, params);
    // The unfiltered statement has no markers and `params` stays empty. With 1000 rows, one at
    // Indice 0 and two at Null, it gives 997, as `Indice > 0` would. A failed query counts as 0.
    return m_errori.value([&] { return int(db->scalar(sql, params).toLong()); }, 0);
}

QStringList ElencoContatti::valoriDistinti(const QString &campo) const
{
    QStringList valori;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return valori;
    m_errori.step([&] { valori = db->distinctTexts({.table = QStringLiteral("TabellaAnagrafiche"), .field = campo}); });
    // Drops empty texts before the padding adds its own, so a field with no filled value gives an
    // empty list rather than blank entries.
    valori.removeAll(QString());
    if (!valori.isEmpty())
        while (valori.size() < VociMinimeFiltri)
            valori << QString();
    return valori;
}

QStringList ElencoContatti::Comuni() const
{
    return valoriDistinti(QStringLiteral("Comune"));
}

QStringList ElencoContatti::Province() const
{
    return valoriDistinti(QStringLiteral("Provincia"));
}

// One printed line from the cells of a grid row. A column of width 0 is left out, and a cell
// missing from `celle` prints as blanks. Text is padded or cut to the column: at 5 characters "Bo"
// takes three blanks and "Rossini" becomes "Rossi", each followed by the bar.
QString ElencoContatti::lineaGriglia(const QStringList &celle, const QList<int> &larghezze)
{
    QString linea;
    for (qsizetype c = 0; c < larghezze.size(); ++c) {
        if (larghezze[c] == 0)
            continue;
        const int caratteri = larghezze[c] / TwipsPerCarattere;
        linea += celle.value(c).left(100).leftJustified(caratteri, u' ', true) + u'|';
    }
    return linea;
}

// The first row of `righeGriglia` is taken as the headings and gets a rule beneath it. `totale` is
// printed as given and not counted from the rows; the lines for province and town appear only when
// they are filled.
QStringList ElencoContatti::righeStampa(const QList<QStringList> &righeGriglia, const QList<int> &larghezze,
                                        const vm::DateTime &oggi, const QString &provincia, const QString &comune,
                                        const QString &totale)
{
    const QString trattini(LunghezzaLinea, u'-');
    QStringList righe;
    righe << QStringLiteral("Data di Stampa: ") + oggi.toDateText();
    if (!provincia.isEmpty())
        righe << QStringLiteral("Provincia: ") + provincia;
    if (!comune.isEmpty())
        righe << QStringLiteral("Comune: ") + comune;
    righe << QString() << trattini;
    for (qsizetype r = 0; r < righeGriglia.size(); ++r) {
        righe << lineaGriglia(righeGriglia[r], larghezze);
        if (r == 0)
            righe << trattini;
    }
    righe << trattini << QString() << QStringLiteral("Totale Anagrafiche: ") + totale;
    return righe;
}

} // namespace vm::guests
