/*
 * Works out which marked deposits a deposits' document billed, by reading its stored lines back
 * and comparing them with the booking's movements. Fatturati first makes sure that the lines are a
 * title and deposit lines and that the title names the linked booking. It then either matches each
 * deposit line to a movement or, for a title alone, looks for a run of deposits that adds up to
 * the title's total. Amounts are compared in whole cents, so sums and equality are exact. Sciogli
 * takes the resulting list, which has to be worked out while the header and lines are still
 * stored.
 */
#include "documents/AccontiDocumento.h"

#include "documents/Arrotondamenti.h"

#include "db/Database.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vm::documents {

namespace {

// These two texts are compared with stored descriptions character by character, spaces included:
// changing either one stops documents already stored from being recognised.
const QString TitoloAccontiDocumento = QStringLiteral("Acconto Prenotazione N° ");
const QString PrimaDiUnAccontoDocumento = QStringLiteral(" - ");

struct AccontoMarcato {
    std::int32_t indice = 0;
    QString giorno; // dd/MM/yyyy, as the document's line names it
    QString descrizione;
    std::int64_t centesimi = 0;
};

struct RigaAccontoDocumento {
    QString descrizione;
    std::int64_t centesimi = 0;
    bool titolo = false;
};

// The document's lines when they are deposit lines alone, the title first; nothing otherwise.
std::optional<std::vector<RigaAccontoDocumento>> righeDiAcconti(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    // The order by line number matters: the title has to be met before any deposit line, and the
    // callers take the first element as the title.
    const vm::db::RowBlock righe =
        db.readRows(QStringLiteral("SELECT Descrizione, PrezzoIvaInclusa FROM Righe WHERE ") + ChiaveDocumento::condizione()
                        + QStringLiteral(" ORDER BY RigaDoc"),
                    chiave.parametri());
    std::vector<RigaAccontoDocumento> lette;
    for (std::size_t r = 0; r < righe.rows(); ++r) {
        const QString descrizione = righe.row(r)[0].toString();
        const std::int64_t centesimi = InCentesimi(righe.row(r)[1].isNull() ? 0.0 : righe.row(r)[1].toDouble());
        // An empty line without an amount is passed over, so a blank row does not disqualify the
        // document. A blank description with an amount goes on to the test below and ends the
        // reading.
        if (descrizione.trimmed().isEmpty() && centesimi == 0)
            continue;
        const bool titolo = descrizione.startsWith(TitoloAccontiDocumento);
        // A deduction (the closing document's) or any other line: not a deposits' document.
        if ((!titolo && !descrizione.startsWith(PrimaDiUnAccontoDocumento)) || centesimi < 0 || (!titolo && lette.empty()))
            return std::nullopt;
        lette.push_back({descrizione, centesimi, titolo});
    }
    // From here on the list has at least one element and its first is a title, which is what lets
    // Fatturati call front() without a test of its own.
    if (lette.empty())
        return std::nullopt;
    return lette;
}

QString testoAcconto(const AccontoMarcato &a)
{
    // A deposit of 02/12/2024 described "Caparra" gives " - 02/12/2024 : Caparra". A movement
    // without a date leaves the day's place empty and keeps the separators.
    return PrimaDiUnAccontoDocumento + a.giorno + QStringLiteral(" : ") + a.descrizione;
}

// The marked deposits a document's lines name, each taken once; `presi` grows with them.
void presiDalleRighe(const std::vector<RigaAccontoDocumento> &righe, const std::vector<AccontoMarcato> &marcati,
                     std::vector<bool> &presi, QList<std::int32_t> *acconti)
{
    for (const RigaAccontoDocumento &riga : righe) {
        if (riga.titolo)
            continue;
        // Each line takes one deposit and stops there. Two deposits alike in day, text and amount
        // are therefore matched by two lines, the first line taking the first deposit and the
        // second line the next. `presi` must have one element for each of `marcati`.
        for (std::size_t a = 0; a < marcati.size(); ++a)
            if (!presi[a] && marcati[a].centesimi == riga.centesimi && testoAcconto(marcati[a]) == riga.descrizione) {
                presi[a] = true;
                if (acconti)
                    *acconti << marcati[a].indice;
                break;
            }
    }
}

bool dettagliato(const std::vector<RigaAccontoDocumento> &righe)
{
    return std::any_of(righe.begin(), righe.end(), [](const RigaAccontoDocumento &r) { return !r.titolo; });
}

} // namespace

QList<std::int32_t> AccontiDocumento::Fatturati(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    // The queries below name both tables, so an archive without either one gives an empty list
    // before they run.
    if (!db.tableExists(QStringLiteral("TabellaMovimenti")) || !db.tableExists(QStringLiteral("TabellaPrenotazioni")))
        return {};
    const vm::db::RowBlock testata = db.readRows(
        QStringLiteral("SELECT IndiceDocumentoCollegato FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
    if (testata.rows() == 0 || testata.row(0)[0].isNull())
        return {};
    const std::int64_t prenotazione = testata.row(0)[0].toLong();
    const std::optional<std::vector<RigaAccontoDocumento>> righe = righeDiAcconti(db, chiave);
    if (!righe)
        return {};
    // The title names the booking the document is linked to.
    const vm::db::RowBlock scheda = db.readRows(
        QStringLiteral("SELECT NumeroPrenotazione, DataPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {prenotazione});
    if (scheda.rows() == 0)
        return {};
    // The title is rebuilt from the booking as it stands now and must equal the stored one
    // exactly: booking 3 of 01/12/2024 gives "Acconto Prenotazione N° 3 del 01/12/2024".
    const QString titolo = TitoloAccontiDocumento + QString::number(scheda.row(0)[0].toLong()) + QStringLiteral(" del ")
                           + (scheda.row(0)[1].isNull() ? QString() : scheda.row(0)[1].toDate().toDateText());
    if (righe->front().descrizione != titolo)
        return {};

    // Ordered by day and then by index: the search for the title's total further down takes
    // neighbours in this order.
    const vm::db::RowBlock letti = db.readRows(
        QStringLiteral("SELECT Indice, Data, Descrizione, Dare FROM TabellaMovimenti WHERE Tipo = 'Acconto' "
                       "AND IndicePrenotazioneAssociata = ? AND COALESCE(EffettuataFatturaRicevuta, 0) <> 0 ORDER BY Data, Indice"),
        {prenotazione});
    std::vector<AccontoMarcato> marcati;
    for (std::size_t r = 0; r < letti.rows(); ++r) {
        const std::span<const vm::db::Value> riga = letti.row(r);
        marcati.push_back({std::int32_t(riga[0].toLong()), riga[1].isNull() ? QString() : riga[1].toDate().toDateText(),
                           riga[2].toString(), InCentesimi(riga[3].isNull() ? 0.0 : riga[3].toDouble())});
    }
    std::vector<bool> presi(marcati.size(), false);
    QList<std::int32_t> acconti;
    // With at least one deposit line the lines decide alone. A line that matches no marked deposit
    // adds nothing, and the title's total is not tried in its place.
    if (dettagliato(*righe)) {
        presiDalleRighe(*righe, marcati, presi, &acconti);
        return acconti;
    }

    // Not detailed: the deposits the booking's other deposits' documents name are theirs.
    const vm::db::RowBlock altri =
        db.readRows(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc FROM Testate WHERE IndiceDocumentoCollegato = ?"), {prenotazione});
    for (std::size_t r = 0; r < altri.rows(); ++r) {
        const ChiaveDocumento altro{altri.row(r)[0].toString(), altri.row(r)[1].toDate(), std::int32_t(altri.row(r)[2].toLong())};
        // The document being examined is linked to the booking too, so this query returns it among
        // the others.
        if (altro.TipoDoc == chiave.TipoDoc && altro.DataDoc.dayNumber() == chiave.DataDoc.dayNumber() && altro.NroDoc == chiave.NroDoc)
            continue;
        // No list is passed, so these deposits are ruled out as candidates without being reported.
        // Another document with a title alone names no deposit and rules out none.
        if (const auto sue = righeDiAcconti(db, altro); sue && sue->front().descrizione == titolo)
            presiDalleRighe(*sue, marcati, presi, nullptr);
    }
    // The title's total: the deposits not billed yet when it was made, a run of them in the
    // order they are listed; the last such run.
    const std::int64_t totale = righe->front().centesimi;
    // Positions in `marcati`, still in date order. A run is made of neighbours in this list, so it
    // can step over deposits that another document names.
    std::vector<std::size_t> liberi;
    for (std::size_t a = 0; a < marcati.size(); ++a)
        if (!presi[a])
            liberi.push_back(a);
    // `fine` is the end of the run, itself excluded, and starts from the latest deposit; `inizio`
    // walks back from it. With 5000, 3000 and 2000 cents and a total of 8000, the first pass sums
    // 2000, 5000, 10000 and stops; the second sums 3000, 8000 and gives the first two deposits.
    for (std::size_t fine = liberi.size(); fine > 0; --fine) {
        std::int64_t somma = 0;
        for (std::size_t inizio = fine; inizio > 0; --inizio) {
            somma += marcati[liberi[inizio - 1]].centesimi;
            if (somma > totale)
                break;
            // A title with a total of 0 matches nothing, even where a marked deposit has no
            // amount.
            if (somma == totale && totale > 0) {
                for (std::size_t k = inizio - 1; k < fine; ++k)
                    acconti << marcati[liberi[k]].indice;
                return acconti;
            }
        }
    }
    // No run makes the total: the list is empty, and Sciogli then changes nothing.
    return acconti;
}

void AccontiDocumento::Sciogli(const vm::db::Database &db, const QList<std::int32_t> &acconti)
{
    for (const std::int32_t indice : acconti)
        db.execute(QStringLiteral("UPDATE TabellaMovimenti SET EffettuataFatturaRicevuta = 0 WHERE Indice = ?"), {indice});
}

} // namespace vm::documents
