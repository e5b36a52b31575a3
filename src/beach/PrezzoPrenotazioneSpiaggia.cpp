/*
 * Prices a booking line from the rows of TabellaListinoSpiaggia that match its code, kind, list
 * and sector. The rows are read once into memory, and then one of two paths is taken: a single
 * season price, or a sum over the line's days, with a row chosen anew for each day. A price that
 * cannot be found is not an error but a warning text returned beside the price. The VAT rate is a
 * separate look-up on the same table.
 */
#include "beach/PrezzoPrenotazioneSpiaggia.h"

#include "db/Database.h"
#include "shared/Conversioni.h"

#include <vector>

namespace vm::beach {

namespace {

const QString kSottolineature(27, u'_');
const QString kStag = QStringLiteral("Stag.");

struct RigaPrezzoSpiaggia {
    std::optional<vm::DateTime> dal, al;
    double giorni = 0; // val(Giorni)
    bool stagione = false;
    double prezzo = 0;

    // Both ends count as valid days; a row with an empty Dal or Al is valid on none.
    bool valida(const vm::DateTime &d) const { return dal && al && *dal <= d && d <= *al; }
};

// val() of the old run time: the number the text begins with, blanks skipped; 0 without one.
double valGiorni(const QString &testo)
{
    QString cifre;
    // "7 giorni" gives 7 and "1.5.2" gives 1.5; "Stag." begins with no digit and gives 0.
    for (const QChar c : testo.trimmed()) {
        if (!c.isDigit() && !(c == u'.' && !cifre.contains(u'.')))
            break;
        cifre += c;
    }
    return cifre.toDouble();
}

} // namespace

QString PrezzoPrenotazioneSpiaggia::testoPrezzo(double valore)
{
    return QString::number(valore, 'g', 15).replace(u'.', u',');
}

QString PrezzoPrenotazioneSpiaggia::avvisoStagione()
{
    return kSottolineature + QStringLiteral("ATTENZIONE LISTINO PREZZI NON COMPLETO");
}

QString PrezzoPrenotazioneSpiaggia::avvisoGiorno(const vm::DateTime &giorno)
{
    return kSottolineature + QStringLiteral("ATTENZIONE PREZZO NON IMPOSTATO NEI LISTINI PER LA DATA: ") + giorno.toDateText();
}

PrezzoPrenotazioneSpiaggia::Prezzo PrezzoPrenotazioneSpiaggia::prezzo(const Richiesta &r,
                                                                      const PostiPrenotazioneSpiaggia::Stagione &stagione) const
{
    std::vector<RigaPrezzoSpiaggia> righe;
    vm::db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT Dal, Al, Giorni, Prezzo FROM TabellaListinoSpiaggia WHERE Codice = ?"
                                                             " AND Tipo = ? AND Listino = ? AND Settore = ? ORDER BY Indice"),
                                              {r.codice, r.tipo, r.listino, r.settore});
    for (; !rs.eof(); rs.moveNext()) {
        RigaPrezzoSpiaggia riga;
        if (!rs.value(0).isNull())
            riga.dal = rs.value(0).toDate().dateOnly();
        if (!rs.value(1).isNull())
            riga.al = rs.value(1).toDate().dateOnly();
        const QString giorni = rs.value(2).toString();
        riga.stagione = giorni.compare(kStag, Qt::CaseInsensitive) == 0;
        riga.giorni = valGiorni(giorni);
        riga.prezzo = rs.value(3).toDouble();
        righe.push_back(riga);
    }

    const vm::DateTime dal = r.dal.dateOnly(), al = r.al.dateOnly();
    if (stagione.coincide(dal, al)) {
        // Of several season rows, the one valid on the line's first day, else the first stored.
        const RigaPrezzoSpiaggia *scelta = nullptr;
        for (const auto &riga : righe)
            if (riga.stagione && (!scelta || (riga.valida(dal) && !scelta->valida(dal))))
                scelta = &riga;
        // The day rows are not tried in place of a missing season price.
        if (!scelta)
            return {QString(), avvisoStagione()};
        return {testoPrezzo(scelta->prezzo), QString()};
    }

    Prezzo esito;
    // Both ends are charged: 1 to 7 July are 6 days apart and count as 7.
    const double n = double(dal.daysTo(al) + 1);
    double totale = 0;
    for (vm::DateTime d = dal; d <= al; d = d.addDays(1)) {
        const RigaPrezzoSpiaggia *scelta = nullptr;
        // With >= the later of two rows with the same number of days wins, so the query's ORDER BY
        // Indice decides ties.
        for (const auto &riga : righe)
            if (!riga.stagione && riga.valida(d) && riga.giorni <= n && (!scelta || riga.giorni >= scelta->giorni))
                scelta = &riga;
        // A chosen row of zero days adds nothing and gives no warning, and the test keeps zero out
        // of the division below. A day without a row does not stop the sum; with several such days
        // the warning names the last.
        if (!scelta || scelta->giorni == 0) {
            if (!scelta)
                esito.avviso = avvisoGiorno(d);
            continue;
        }
        // A 10-day line whose days all fall on a 7-day row at 70 adds 10 a day, 100 in all.
        totale += scelta->prezzo / scelta->giorni;
    }
    esito.prezzoUnitario = testoPrezzo(totale);
    return esito;
}

// List and sector play no part here, so the lowest Indice of the code and kind decides.
double PrezzoPrenotazioneSpiaggia::iva(const QString &codice, const QString &tipo) const
{
    vm::db::Recordset rs = m_db.openRecordset(
        QStringLiteral("SELECT Iva FROM TabellaListinoSpiaggia WHERE Codice = ? AND Tipo = ? ORDER BY Indice"), {codice, tipo});
    return rs.eof() ? 0 : rs.value(0).toDouble();
}

} // namespace vm::beach
