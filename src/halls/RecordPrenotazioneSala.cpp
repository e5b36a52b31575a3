/*
 * Converts a hall booking between its declared tables, typed row records and the text cells of the
 * window's grids. Column tables drive both directions: righe turns cells into records through
 * daCella, and riga turns records into cells through inCella, so one table entry serves reading
 * and showing alike. griglia builds on riga, adding the booking's key and the filter on the type
 * of extra. The declarations are built once and shared by reference, and the customer's card has a
 * declaration of its own, separate from the booking's.
 */
#include "halls/RecordPrenotazioneSala.h"

#include "halls/PrenotazioniSale.h"

#include "rooms/LetturaCampi.h"

#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"

#include <QTime>

namespace vm::halls {

namespace {

using shared::RigaRecord;
using shared::RuoloColonna;
using shared::TabellaRecord;
using shared::TipoValore;
using vm::db::Value;

// How a grid cell shows its value and gives it back.
enum class Cella {
    Chiave,  // a key or a whole number: "" for none
    Intero,  // a whole number: "0" for none
    Testo,
    Data,    // dd/mm/yyyy
    Ora,     // HH.MM, "" for none
    Pasti,   // a count of meals: "" for none
    Importo, // money
    Numero,  // a number as the program writes it
    Aliquota // the same, "" for none
};

// The key's entry must come first in each table: righe and riga take entry 0 as the row's key and
// start their loops at 1, so the null column name is never used.
struct ColonnaGriglia {
    int cella;            // the grid's column
    const char *colonna;  // the declared column; nullptr for the key
    Cella tipo;
};

// The column names must match those declared for the same part in dichiarato. The grid's link to
// the booking is left out on purpose: griglia fills it and righe does not read it back.
const ColonnaGriglia kSale[] = {
    {ColonneSale::Indice, nullptr, Cella::Chiave},
    {ColonneSale::IndiceRiga, "IndiceRiga", Cella::Chiave},
    {ColonneSale::Listino, "Listino", Cella::Testo},
    {ColonneSale::CodiceTipologia, "CodiceTipologia", Cella::Testo},
    {ColonneSale::NroPersoneSala, "NroPersoneSala", Cella::Chiave},
    {ColonneSale::Evento, "Evento", Cella::Testo},
    {ColonneSale::Dal, "Dal", Cella::Data},
    {ColonneSale::Al, "Al", Cella::Data},
    {ColonneSale::DaOra, "DaOra", Cella::Ora},
    {ColonneSale::AOra, "AOra", Cella::Ora},
    {ColonneSale::NroPersonePrenotazioneSala, "NroPersonePrenotazioneSala", Cella::Chiave},
    {ColonneSale::Colazioni, "Colazioni", Cella::Pasti},
    {ColonneSale::PrezzoColazione, "PrezzoColazione", Cella::Importo},
    {ColonneSale::Pranzi, "Pranzi", Cella::Pasti},
    {ColonneSale::PrezzoPranzo, "PrezzoPranzo", Cella::Importo},
    {ColonneSale::Cene, "Cene", Cella::Pasti},
    {ColonneSale::PrezzoCena, "PrezzoCena", Cella::Importo},
    {ColonneSale::Avere, "Avere", Cella::Importo},
    {ColonneSale::Iva, "Iva", Cella::Aliquota},
};

// The grid's type column holds TipoAccessorio, because Tipo in this table is the fixed value that
// tells extras from hall rows and deposits. The price column holds Avere.
const ColonnaGriglia kAccessori[] = {
    {ColonneAccessori::Indice, nullptr, Cella::Chiave},
    {ColonneAccessori::IndiceRiga, "IndiceRiga", Cella::Chiave},
    {ColonneAccessori::IndiceAccessorio, "IndiceAccessorio", Cella::Intero},
    {ColonneAccessori::Data, "Data", Cella::Data},
    {ColonneAccessori::Tipo, "TipoAccessorio", Cella::Testo},
    {ColonneAccessori::Descrizione, "Descrizione", Cella::Testo},
    {ColonneAccessori::Qta, "Qta", Cella::Numero},
    {ColonneAccessori::Prezzo, "Avere", Cella::Importo},
    {ColonneAccessori::Iva, "Iva", Cella::Numero},
};

const ColonnaGriglia kRiferimenti[] = {
    {ColonneRiferimenti::Indice, nullptr, Cella::Chiave},
    {ColonneRiferimenti::IndiceRiga, "IndiceRiga", Cella::Chiave},
    {ColonneRiferimenti::Contatto, "Contatto", Cella::Testo},
    {ColonneRiferimenti::Telefono, "Telefono", Cella::Testo},
};

// quante counts the mapped columns, larghezza all the columns of the grid; the unmapped ones, such
// as legame, stay empty in riga.
struct Griglia {
    const ColonnaGriglia *colonne;
    size_t quante;
    int legame; // the grid's column of the booking's key
    int larghezza;
};

Griglia grigliaDi(RecordPrenotazioneSala::Parte parte)
{
    switch (parte) {
    case RecordPrenotazioneSala::Sale: return {kSale, std::size(kSale), ColonneSale::IndicePrenotazioneAssociata, ColonneSale::Colonne};
    case RecordPrenotazioneSala::Accessori:
        return {kAccessori, std::size(kAccessori), ColonneAccessori::IndicePrenotazioneAssociata, ColonneAccessori::Colonne};
    case RecordPrenotazioneSala::Riferimenti:
    case RecordPrenotazioneSala::Acconti: break;
    }
    // Deposits have no grid of their own and would get the contacts' layout, whose columns their
    // declaration lacks, so pass only the three grid parts.
    return {kRiferimenti, std::size(kRiferimenti), ColonneRiferimenti::IndicePrenotazioneAssociata, ColonneRiferimenti::Colonne};
}

// A date or time that cannot be read becomes a null value rather than a default one. Chiave and
// Intero are read alike and differ only when shown.
Value daCella(Cella tipo, const QString &testo)
{
    switch (tipo) {
    case Cella::Chiave:
    case Cella::Intero: return static_cast<long long>(rooms::LetturaCampi::intero(testo));
    case Cella::Testo: return testo;
    case Cella::Data: {
        const std::optional<vm::DateTime> d = shared::LeggiData(testo);
        return d ? Value(d->dateOnly()) : Value();
    }
    case Cella::Ora: {
        const std::optional<int> s = shared::AvailabilityRules::hourOf(testo);
        // hourOf gives seconds from midnight, so 14.30 is 52200; the time is stored on day 0, with
        // no calendar date of its own.
        return s ? Value(vm::DateTime::fromDays(0, *s)) : Value();
    }
    case Cella::Pasti:
    case Cella::Importo:
    case Cella::Numero:
    case Cella::Aliquota: return shared::ConvertiInNumero(testo);
    }
    return {};
}

// Not an exact inverse of daCella: a null and a 0 count of meals both show as an empty cell, and a
// null whole number shows as "0". For Chiave and Aliquota only null is empty, so a stored 0 key is
// shown as "0".
QString inCella(Cella tipo, const Value &v)
{
    switch (tipo) {
    case Cella::Chiave: return v.isNull() ? QString() : QString::number(v.toLong());
    case Cella::Intero: return QString::number(v.toLong());
    case Cella::Testo: return v.toString();
    case Cella::Data: return v.isNull() ? QString() : v.toDate().toDateText();
    case Cella::Ora: {
        if (v.isNull())
            return QString();
        // Seconds are dropped and both parts padded to two digits: 9:05:40 shows as "09.05".
        const QTime t = v.toDate().toQTime();
        return QStringLiteral("%1.%2").arg(t.hour(), 2, 10, QLatin1Char('0')).arg(t.minute(), 2, 10, QLatin1Char('0'));
    }
    case Cella::Pasti: return v.toDouble() == 0 ? QString() : PrenotazioniSale::testoNumero(v.toDouble());
    case Cella::Importo: return shared::FormattaValuta(v.toDouble());
    case Cella::Numero: return PrenotazioniSale::testoNumero(v.toDouble());
    case Cella::Aliquota: return v.isNull() ? QString() : PrenotazioniSale::testoNumero(v.toDouble());
    }
    return {};
}

// The order must be that of the values listed in cliente, which pairs the two by position.
const char *const kCampiCliente[] = {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap",
                                     "Comune",           "Provincia",  "Piva", "CodiceFiscale", "Note"};
// Card columns that the booking does not supply; nuovoCliente sets them to empty text, while
// cliente leaves them unset.
const char *const kVuotiNuovo[] = {"Cellulare",    "Telefono", "Fax",         "Web",          "Email",
                                   "TipoDocumento", "NroDocumento", "LuogoNascita", "Cittadinanza", "Nazione"};

} // namespace

// The order of the parts must follow the values of Parte, because righe uses the part as an index
// into them. Three parts live in the same table and are told apart only by the fixed value of
// Tipo, so each needs its own condition to keep from taking the others' rows.
const shared::RecordDichiarato &RecordPrenotazioneSala::dichiarato()
{
    static const shared::RecordDichiarato record(
        TabellaRecord(QStringLiteral("TabellaPrenotazioniSale"))
            .proprie(TipoValore::Intero, {"NumeroPrenotazione", "IndiceCliente"})
            .proprie(TipoValore::Data, {"DataPrenotazione"})
            .proprie(TipoValore::Numero, {"Abbuono"})
            .proprie(TipoValore::Testo, {"NotePrenotazione", "Stato", "CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo",
                                         "Cap", "Comune", "Provincia", "Piva", "CodiceFiscale", "NoteCliente", "CodiceAzienda"})
            .colonne(RuoloColonna::Calcolata, TipoValore::Numero, {"TotaleAcconto", "Totale"}),
        {TabellaRecord(QStringLiteral("TabellaMovimentiSale"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QStringLiteral("Accessori"))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Intero, {"IndiceAccessorio"})
             .proprie(TipoValore::Data, {"Data"})
             .proprie(TipoValore::Testo, {"TipoAccessorio", "Descrizione"})
             .proprie(TipoValore::Numero, {"Qta", "Avere", "Iva"}),
         TabellaRecord(QStringLiteral("TabellaRiferimentiPrenotazioneSale"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Testo, {"Contatto", "Telefono"}),
         TabellaRecord(QStringLiteral("TabellaMovimentiSale"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QStringLiteral("PrenotazioneSala"))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Testo, {"Listino", "CodiceTipologia", "Evento"})
             .proprie(TipoValore::Intero, {"NroPersoneSala", "NroPersonePrenotazioneSala"})
             .proprie(TipoValore::Data, {"Dal", "Al", "DaOra", "AOra"})
             .proprie(TipoValore::Numero, {"Colazioni", "PrezzoColazione", "Pranzi", "PrezzoPranzo", "Cene", "PrezzoCena", "Avere", "Iva"}),
         // The deposits window's: never written by the save, part of what a delete compares.
         TabellaRecord(QStringLiteral("TabellaMovimentiSale"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QStringLiteral("Acconto"))});
    return record;
}

// Every column is declared as text, from the same two lists that cliente and nuovoCliente write
// from, so a column added to either list is declared here as well.
const TabellaRecord &RecordPrenotazioneSala::scheda()
{
    // Built inside a lambda so that the loops run once, on first use, and the shared result stays
    // const.
    static const TabellaRecord t = [] {
        TabellaRecord s(QStringLiteral("TabellaAnagrafiche"));
        for (const char *c : kCampiCliente)
            s.proprie(TipoValore::Testo, {c});
        for (const char *c : kVuotiNuovo)
            s.proprie(TipoValore::Testo, {c});
        return s;
    }();
    return t;
}

// Makes one record per grid row, in grid order: the key from entry 0, then each mapped column
// converted by its kind. The link to the booking is not copied into the records.
QList<RigaRecord> RecordPrenotazioneSala::righe(Parte parte, const QList<QStringList> &griglia)
{
    const TabellaRecord &t = dichiarato().parti()[size_t(parte)];
    const Griglia g = grigliaDi(parte);
    QList<RigaRecord> out;
    for (const QStringList &r : griglia) {
        // value() gives empty text for a cell beyond the end of a short row, where plain indexing
        // would be out of range.
        RigaRecord riga(t, rooms::LetturaCampi::intero(r.value(g.colonne[0].cella)));
        for (size_t c = 1; c < g.quante; ++c)
            riga.imposta(QString::fromLatin1(g.colonne[c].colonna), daCella(g.colonne[c].tipo, r.value(g.colonne[c].cella)));
        out << riga;
    }
    return out;
}

// Returns a row of the grid's full width with the link to the booking still empty, since a row
// record is not asked for its booking; griglia fills it in.
QStringList RecordPrenotazioneSala::riga(Parte parte, const RigaRecord &r)
{
    const Griglia g = grigliaDi(parte);
    QStringList celle;
    // All cells must exist before the assignments below, which go by grid column and not in
    // sequence.
    for (int c = 0; c < g.larghezza; ++c)
        celle << QString();
    celle[g.colonne[0].cella] = QString::number(r.chiave());
    for (size_t c = 1; c < g.quante; ++c)
        celle[g.colonne[c].cella] = inCella(g.colonne[c].tipo, r[QString::fromLatin1(g.colonne[c].colonna)]);
    return celle;
}

QList<QStringList> RecordPrenotazioneSala::griglia(const shared::RecordLetto &letto, Parte parte, const QString &tipoSel)
{
    QList<QStringList> out;
    if (!letto.letto())
        return out;
    // A booking not saved yet has key 0, and its rows show an empty link instead of "0".
    const QString legame = letto.chiave() == 0 ? QString() : QString::number(letto.chiave());
    for (const RigaRecord &r : letto.righe(parte)) {
        // The filter touches extras only, and an empty tipoSel keeps them all. It uses the same
        // comparison as accessoriNascosti, so every extra is either shown here or counted there,
        // never both.
        if (parte == Accessori && !tipoSel.isEmpty() && !TabellaRecord::stessoValore(r[QStringLiteral("TipoAccessorio")], tipoSel))
            continue;
        QStringList celle = riga(parte, r);
        celle[grigliaDi(parte).legame] = legame;
        out << celle;
    }
    return out;
}

// Adds up the extras that griglia leaves out for the same tipoSel. With a filter on A and rows A
// 10, B 25 and B 5, the result is 30. Avere is summed as stored, without multiplying it by Qta.
double RecordPrenotazioneSala::accessoriNascosti(const shared::RecordLetto &letto, const QString &tipoSel)
{
    double somma = 0;
    if (!letto.letto() || tipoSel.isEmpty())
        return somma;
    for (const RigaRecord &r : letto.righe(Accessori))
        if (!TabellaRecord::stessoValore(r[QStringLiteral("TipoAccessorio")], tipoSel))
            somma += r[QStringLiteral("Avere")].toDouble();
    return somma;
}

// Builds the text that names the booking in a conflict, such as "la prenotazione N° 12". The
// stored number comes first; numeroMostrato is used only when the header has no number for that
// key.
shared::AltraPostazione::Record RecordPrenotazioneSala::nome(const shared::RigheCaricate &testata, std::int64_t chiave,
                                                           const QString &numeroMostrato)
{
    const Value numero = testata.valore(chiave, QStringLiteral("NumeroPrenotazione"));
    return {QStringLiteral("la prenotazione N° ") + (numero.isNull() ? numeroMostrato : QString::number(numero.toLong()))};
}

// Fills the card with the customer's data as held by the booking, under the card's own key. Only
// the columns of kCampiCliente are set.
RigaRecord RecordPrenotazioneSala::cliente(const ClienteSala &c)
{
    RigaRecord r(scheda(), rooms::LetturaCampi::intero(c.indiceCliente));
    // Must hold one value for each name in kCampiCliente, in the same order: the loop is bounded
    // by the names, so a missing value would be read past the end and a swapped one stored in the
    // wrong column.
    const QString valori[] = {c.codiceAnagrafica, c.ragSociale, c.nome,      c.cognome, c.indirizzo,    c.cap,
                              c.comune,           c.provincia,  c.piva,      c.codiceFiscale, c.note};
    for (size_t i = 0; i < std::size(kCampiCliente); ++i)
        r.imposta(QString::fromLatin1(kCampiCliente[i]), valori[i]);
    return r;
}

// Starts from the same card as cliente, then gives the remaining declared columns an explicit
// empty text, so that no column of a new card is left unset.
RigaRecord RecordPrenotazioneSala::nuovoCliente(const ClienteSala &c)
{
    RigaRecord r = cliente(c);
    for (const char *campo : kVuotiNuovo)
        r.imposta(QString::fromLatin1(campo), QString());
    return r;
}

} // namespace vm::halls
