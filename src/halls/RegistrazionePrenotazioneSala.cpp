/*
 * Checks a hall booking and writes it, with its customer's card, in one database operation.
 * controlla() turns the window's texts into typed values and leaves them in p.valori; registra()
 * takes those, or reads them itself when they are absent. Inside the write, one hook repeats the
 * checks that depend on other workstations and writes the customer's card, and a second one works
 * out the totals and reads the booking back. The lambdas hand their outcome to registra() through
 * local variables, and registra() changes `p` only once the write has succeeded.
 */
#include "halls/RegistrazionePrenotazioneSala.h"

#include "halls/CaricamentoSala.h"
#include "halls/PrenotazioniSale.h"
#include "halls/RecordPrenotazioneSala.h"

#include "documents/Arrotondamenti.h"

#include "rooms/LetturaCampi.h"

#include "shared/Availability.h"
#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RiscritturaRecord.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace vm::halls {

namespace {

using rooms::LetturaCampi;
using rooms::Rifiuto;
using shared::AltraPostazione;

const QString kMessaggioDataRiga = QStringLiteral("Attenzione inserire correttamente la data");
const QString kMessaggioOraRiga = QStringLiteral("Attenzione inserire correttamente l'ora: Formato 'HH.MM'");

// The totals worked out by the save are stored to the cent.
double alCentesimo(double importo)
{
    // Passing through whole cents drops the binary remainder of summed doubles: 0.1 + 0.2 becomes
    // 30 cents, stored as 0.3.
    return double(documents::InCentesimi(importo)) / 100;
}

// A row shorter than the column asked for gives an empty text instead of an out-of-range access,
// so a missing date is refused by the row checks while a missing time counts as not typed.
QString cella(const QStringList &riga, int colonna)
{
    return colonna < riga.size() ? riga.at(colonna) : QString();
}

} // namespace

// Keeps references, so the three objects must outlive this one.
RegistrazionePrenotazioneSala::RegistrazionePrenotazioneSala(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                             shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

// `numeri` is filled only after all three fields have been read, so a refusal leaves it as the
// caller passed it. The first bad field wins, in the order number, discount, total.
std::optional<Rifiuto> RegistrazionePrenotazioneSala::leggiNumeri(const TestataSala &t, NumeriTestata &numeri)
{
    using shared::RegolaNumero;
    const shared::NumeroLetto numero = shared::LeggiNumeroCampo(t.numeroPrenotazione, QStringLiteral("Prenotazione N.ro"),
                                                                RegolaNumero::numeroIntero(1, shared::kMassimoLong));
    if (!numero)
        return Rifiuto{numero.messaggio, QStringLiteral("NumeroPrenotazione")};
    const shared::NumeroLetto abbuono = shared::LeggiNumeroCampo(t.abbuono, QStringLiteral("Abbuono"), RegolaNumero::importo());
    if (!abbuono)
        return Rifiuto{abbuono.messaggio, QStringLiteral("Abbuono")};
    // The typed total has to be a valid amount but is not among the values valori() sets:
    // scriviTotali() works the stored one out from the rows.
    const shared::NumeroLetto totale = shared::LeggiNumeroCampo(t.totale, QStringLiteral("Totale"), RegolaNumero::importo());
    if (!totale)
        return Rifiuto{totale.messaggio, QStringLiteral("Totale")};
    numeri = {std::int32_t(*numero.valore), *abbuono.valore, *totale.valore};
    return std::nullopt;
}

std::optional<Rifiuto> RegistrazionePrenotazioneSala::controllaRighe(const PrenotazioneSala &p)
{
    for (const QStringList &r : p.sale) {
        const auto dal = shared::LeggiData(cella(r, ColonneSale::Dal));
        const auto al = shared::LeggiData(cella(r, ColonneSale::Al));
        // Both dates are required and a single day is allowed: from the 5th to the 5th passes,
        // from the 6th to the 5th is refused. The null tests come first because the comparison
        // dereferences both.
        if (!dal || !al || dal->dayNumber() > al->dayNumber())
            return Rifiuto{kMessaggioDataRiga, QStringLiteral("Griglia")};
        // A blank time passes, and salaImpegnata() later takes a null time as 0.00; anything else
        // must be readable by hourOf().
        for (int c : {int(ColonneSale::DaOra), int(ColonneSale::AOra)})
            if (!cella(r, c).trimmed().isEmpty() && !shared::AvailabilityRules::hourOf(cella(r, c)))
                return Rifiuto{kMessaggioOraRiga, QStringLiteral("Griglia")};
    }
    for (const QStringList &r : p.accessori)
        if (!shared::LeggiData(cella(r, ColonneAccessori::Data)))
            return Rifiuto{kMessaggioDataRiga, QStringLiteral("RigheArt")};
    return std::nullopt;
}

// Run by controlla() before the question and again inside the write, each time on the caller's
// connection. The code is tested before the company name.
std::optional<Rifiuto> RegistrazionePrenotazioneSala::controllaClienteIn(const vm::db::Database &db, const ClienteSala &c)
{
    const std::int32_t indiceCliente = LetturaCampi::intero(c.indiceCliente);
    // An empty code is the new customer's, drawn when the booking is written.
    const vm::db::Recordset codice = db.openRecordset(
        QStringLiteral("SELECT Indice, RagSociale FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? ORDER BY Indice"), {c.codiceAnagrafica});
    // For a new customer (key 0) any card with the code is a clash; for card 7 the code may be
    // found on card 7 but not on card 4. eof() is tested before value(0) because an unused code
    // gives no row.
    if (!c.codiceAnagrafica.isEmpty() && !codice.eof() && (indiceCliente == 0 || codice.value(0).toLong() != indiceCliente))
        return Rifiuto{QStringLiteral("Codice anagrafica già utilizzato da: ") + codice.value(1).toString(), QStringLiteral("CodiceAnagrafica")};
    const vm::db::Recordset nome =
        db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ? ORDER BY Indice"), {c.ragSociale});
    if (!nome.eof() && nome.value(0).toLong() != indiceCliente)
        return Rifiuto{QString::fromUtf8(MessaggioGiaInArchivio), QStringLiteral("RagSociale")};
    return std::nullopt;
}

std::optional<Rifiuto> RegistrazionePrenotazioneSala::controlla(PrenotazioneSala &p) const
{
    TestataSala &t = p.testata;
    NumeriTestata numeri;
    if (auto r = leggiNumeri(t, numeri))
        return r;
    const std::optional<vm::DateTime> data = shared::LeggiData(t.dataPrenotazione);
    // The number is checked within the year of the booking, so the test needs a readable date.
    // With a bad one it is skipped and the date refusal follows.
    if (data && PrenotazioniSale(m_stato, m_errori).numeroUsato(LetturaCampi::intero(t.indice), numeri.numero, *data))
        return Rifiuto{QString::fromUtf8(PrenotazioniSale::MessaggioNumeroUsato), QStringLiteral("NumeroPrenotazione")};
    if (!data)
        return Rifiuto{QString::fromUtf8(MessaggioData), QStringLiteral("DataPrenotazione")};
    if (auto r = controllaRighe(p))
        return r;

    ClienteSala c = t.cliente;
    if (c.ragSociale.isEmpty() && c.cognome.isEmpty())
        return Rifiuto{QString::fromUtf8(MessaggioClienteMancante), QStringLiteral("RagSociale")};
    // Surname and first name are joined with a space only when both are there, so a surname alone
    // gets no trailing space. A first name alone was refused just above.
    if (c.ragSociale.isEmpty())
        c.ragSociale = c.nome.isEmpty() || c.cognome.isEmpty() ? c.cognome + c.nome : c.cognome + u' ' + c.nome;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::optional<Rifiuto> rifiuto;
    // A failure to open the archive or to run the queries does not count as a pass: it ends as a
    // refusal that names no field.
    if (!db || !m_errori.step([&] { rifiuto = controllaClienteIn(*db, c); }))
        return Rifiuto{QString::fromUtf8(MessaggioNonSalvata), QString()};
    // Put back even when the customer check refused, so the composed company name is then in `p`
    // too; the typed values are kept only when everything passed.
    t.cliente = c; // what the header will store
    if (!rifiuto)
        p.valori = valori(p, numeri, *data);
    return rifiuto;
}

// Builds the record for the shared save: the header's typed values, and for each grid the rows as
// loaded next to the rows as they are now. The customer's columns are not set here because
// registra() adds them once the card's key is known.
shared::RecordDelForm RegistrazionePrenotazioneSala::valori(const PrenotazioneSala &p, const NumeriTestata &numeri, const vm::DateTime &data)
{
    using R = RecordPrenotazioneSala;
    const shared::RecordDichiarato &dichiarato = R::dichiarato();
    const TestataSala &t = p.testata;
    shared::RecordDelForm form;
    form.testata = shared::RigaRecord(dichiarato.testata(), LetturaCampi::intero(t.indice));
    form.testata.imposta(QStringLiteral("NumeroPrenotazione"), numeri.numero)
        .imposta(QStringLiteral("DataPrenotazione"), data.dateOnly())
        .imposta(QStringLiteral("NotePrenotazione"), t.notePrenotazione)
        .imposta(QStringLiteral("Abbuono"), numeri.abbuono)
        .imposta(QStringLiteral("Stato"), t.stato)
        .imposta(QStringLiteral("CodiceAzienda"), t.codiceAzienda);
    // Copied before registra() sets anything more on the header, so the customer columns, and a
    // Stato emptied there, go into `testata` alone.
    form.testataCaricata = form.testata;
    // One entry for every declared part. The deposits have no grid in the list below, so their
    // entry stays as resize() made it.
    form.parti.resize(dichiarato.parti().size());
    const std::pair<R::Parte, std::pair<const QList<QStringList> *, const QList<QStringList> *>> griglie[] = {
        {R::Sale, {&p.caricata.sale.righe, &p.sale}},
        {R::Accessori, {&p.caricata.accessori.righe, &p.accessori}},
        {R::Riferimenti, {&p.caricata.riferimenti.righe, &p.riferimenti}},
    };
    // The enum value is the index, so the order of `griglie` does not matter, but Parte has to
    // follow the order of the declared parts.
    for (const auto &[parte, righe] : griglie)
        form.parti[size_t(parte)] = {true, R::righe(parte, *righe.first), R::righe(parte, *righe.second)};
    return form;
}

AltraPostazione::Record RegistrazionePrenotazioneSala::record(const PrenotazioneSala &p)
{
    // Its number as the window loaded it.
    return RecordPrenotazioneSala::nome(p.caricata.testata, LetturaCampi::intero(p.testata.indice), p.testata.numeroPrenotazione);
}

// Has to run after the rows are written, because it sums what the table holds, hall rows and
// extras alike. Charges of 100.00 and 50.50 with a discount of 10.50 give 140.00.
void RegistrazionePrenotazioneSala::scriviTotali(const vm::db::Database &db, std::int64_t indice, double abbuono)
{
    // As the window totals the stored lines: every charge less the discount, 0 with no charge.
    const vm::db::Value avere =
        db.scalar(QStringLiteral("SELECT sum(Avere) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
    const vm::db::Value dare = db.scalar(
        QStringLiteral("SELECT sum(Dare) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Acconto'"), {indice});
    // The null test singles out a booking with no charge: without it, a discount of 10 on no rows
    // could be stored as a total of -10.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET TotaleAcconto = ?, Totale = ? WHERE Indice = ?"),
               {alCentesimo(dare.toDouble()), avere.isNull() ? 0.0 : alCentesimo(avere.toDouble() - abbuono), indice});
}

// Works on the typed rows about to be stored, not on the grid's texts, and stops at the first one
// that is taken.
std::optional<Rifiuto> RegistrazionePrenotazioneSala::salaImpegnata(std::int32_t indice, const QList<shared::RigaRecord> &sale) const
{
    const shared::Availability disponibilita(m_stato, m_errori);
    for (const shared::RigaRecord &r : sale) {
        // An empty time books the whole day, as the entry check writes it.
        const auto ora = [&r](const char *colonna) {
            const vm::db::Value v = r[QString::fromLatin1(colonna)];
            if (v.isNull())
                return QStringLiteral("0.00");
            // The availability check takes its hours as text, so the time is turned back: 9:05 is
            // 32700 seconds, which gives 9 and 5, and the two-digit padding makes it 9.05 and not
            // 9.5.
            const int secondi = v.toDate().secondsOfDay();
            return QStringLiteral("%1.%2").arg(secondi / 3600).arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'));
        };
        if (disponibilita.ControllaDisponibilitaSala(indice, r[QStringLiteral("CodiceTipologia")].toString(), r[QStringLiteral("Dal")].toDate(),
                                                     r[QStringLiteral("Al")].toDate(), ora("DaOra"), ora("AOra")))
            return Rifiuto{QString::fromUtf8(MessaggioPeriodoImpegnato), QStringLiteral("Griglia")};
    }
    return std::nullopt;
}

shared::AltraPostazione::Record RegistrazionePrenotazioneSala::recordScheda(const PrenotazioneSala &p)
{
    // Named as the window loaded it.
    const shared::RigheCaricate &letta = p.schedaCliente.letta;
    const std::int32_t indice = LetturaCampi::intero(p.testata.cliente.indiceCliente);
    // The name on the card as read comes first; without that card, the name the customer had when
    // loaded. If the one taken is empty, the name now in the window is used.
    const QString nome = letta.contiene(indice) ? letta.valore(indice, QStringLiteral("RagSociale")).toString() : p.clienteCaricato.ragSociale;
    return {QStringLiteral("l'anagrafica di ") + (nome.isEmpty() ? p.testata.cliente.ragSociale : nome)};
}

RegistrazionePrenotazioneSala::Risultato RegistrazionePrenotazioneSala::registra(PrenotazioneSala &p, bool multiAzienda,
                                                                                  const shared::RigheCaricate *schedaDopoDomanda,
                                                                                  const FatturatoPrenotazioneSala::Documento *fatturatoAccettato)
{
    const TestataSala &t = p.testata;
    // The typed values the checks read from the window; read here for a caller that did not run
    // the checks first.
    shared::RecordDelForm form = p.valori;
    // An unset table means that p.valori was not filled, as after a successful save, which clears
    // it. The company name is not composed on this path, so the caller has to supply it.
    if (!form.testata.tabella()) {
        if (auto r = controllaRighe(p))
            return {Esito::Rifiutata, *r};
        NumeriTestata letti;
        if (auto r = leggiNumeri(t, letti))
            return {Esito::Rifiutata, *r};
        const std::optional<vm::DateTime> giorno = shared::LeggiData(t.dataPrenotazione);
        if (!giorno)
            return {Esito::Rifiutata, Rifiuto{QString::fromUtf8(MessaggioData), QStringLiteral("DataPrenotazione")}};
        form = valori(p, letti, *giorno);
    }
    using R = RecordPrenotazioneSala;
    const shared::RecordDichiarato &dichiarato = R::dichiarato();
    // Taken from the typed form rather than from the window's texts, so that the checks and the
    // totals use the same values that are stored.
    const std::int32_t numero = std::int32_t(form.testata[QStringLiteral("NumeroPrenotazione")].toLong());
    const double abbuono = form.testata[QStringLiteral("Abbuono")].toDouble();
    const vm::DateTime data = form.testata[QStringLiteral("DataPrenotazione")].toDate();
    if (!multiAzienda)
        form.escluse << QStringLiteral("CodiceAzienda"); // not written outside multi-company mode
    // The card as the window filled the customer's fields from it; a caller that kept no reading
    // of it tells what changed from the customer as loaded.
    shared::RecordRiscritto scheda = p.schedaCliente;
    // Only when the customer is still the one loaded: if another was picked since, the old values
    // belong to a different card and cannot tell what was changed on this one.
    if (!scheda.valori.tabella() && p.clienteCaricato.indiceCliente == t.cliente.indiceCliente)
        scheda.valori = R::cliente(p.clienteCaricato);

    // Filled inside the write and read after it, when the outcome is turned into a Risultato.
    ClienteSala cliente;
    std::optional<Rifiuto> rifiuto;
    std::optional<AltraPostazione::Scontro> sceltaScheda;
    std::optional<FatturatoPrenotazioneSala::Documento> fatturato;
    std::optional<AltraPostazione::Stato> scontro;
    shared::RecordLetto registrato;
    shared::RigheCaricate schedaScritta;
    std::int64_t indice = 0;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, QString::fromUtf8(MessaggioNonSalvata),
                                        [&](const vm::db::Database &db) {
        // Each run of the lambda starts afresh. The customer is a copy that receives the drawn
        // code and the key, so a run that ends without writing leaves `p` alone.
        cliente = t.cliente;
        rifiuto.reset();
        sceltaScheda.reset();
        fatturato.reset();
        shared::RegistrazioneRecord::Opzioni opzioni;
        opzioni.controlli = [&](const vm::db::Database &, const shared::PianoRecord &piano, shared::RecordDelForm &f) {
            // A new customer's code is drawn now that no other workstation can take it.
            if (cliente.codiceAnagrafica.isEmpty())
                cliente.codiceAnagrafica = shared::Lookups(m_stato, m_errori, m_avvisi).NuovoCodiceAnagrafica();
            // The checks again, now that no other workstation can write: nothing is written when
            // one of them refuses.
            if (PrenotazioniSale::numeroUsatoIn(db, std::int32_t(f.testata.chiave()), numero, data))
                rifiuto = Rifiuto{QString::fromUtf8(PrenotazioniSale::MessaggioNumeroUsato), QStringLiteral("NumeroPrenotazione")};
            // Each check runs only when the one before it passed, so the first refusal is the one
            // reported: number, then customer, then halls.
            if (!rifiuto)
                rifiuto = controllaClienteIn(db, cliente);
            if (!rifiuto)
                rifiuto = salaImpegnata(std::int32_t(f.testata.chiave()), f.parti[R::Sale].adesso);
            if (rifiuto)
                return false;
            // What a document made from the booking billed, changed by this save: asked first,
            // naming the document (the last one, made here or elsewhere, as stored now).
            if (!piano.nuovo && FatturatoPrenotazioneSala::cambiaIlFatturato(f, piano.ora)) {
                if (const auto documento = FatturatoPrenotazioneSala::ultimo(db, f.testata.chiave())) {
                    // The consent covers one document. If a different one is the last by now, the
                    // two do not match and the operator is asked again.
                    if (!fatturatoAccettato || !(*documento == *fatturatoAccettato)) {
                        fatturato = documento; // nothing written before the operator answers
                        return false;
                    }
                    // What changes is on no document: the booking is to be billed again.
                    if (FatturatoPrenotazioneSala::saldata(f.testata[QStringLiteral("Stato")]))
                        f.testata.imposta(QStringLiteral("Stato"), QString());
                }
            }
            // The card is written before the header because the header needs its key, which a new
            // customer gets only here. It comes after the refusals so that a refused booking
            // leaves no new card behind. After the operator's Yes the base is the card as it stood
            // at the question, not as first read.
            const shared::RiscritturaRecord::Esito e = shared::RiscritturaRecord::scrivi(
                db, R::scheda(), LetturaCampi::intero(cliente.indiceCliente), scheda, schedaDopoDomanda ? *schedaDopoDomanda : scheda.letta,
                R::cliente(cliente), R::nuovoCliente(cliente), false, recordScheda(p));
            if (e.scontro) {
                sceltaScheda = e.scontro; // nothing written before the operator answers
                return false;
            }
            cliente.indiceCliente = QString::number(e.chiave);
            // Without a write the card is read again, so that the window ends up with its current
            // content either way.
            schedaScritta = e.scritta ? e.letta : shared::RecordRiscritto::leggi(db, R::scheda(), e.chiave);
            f.testata.imposta(QStringLiteral("IndiceCliente"), e.chiave);
            // The header keeps its own copy of the customer's data next to the key.
            const std::pair<const char *, const QString *> campi[] = {
                {"CodiceAnagrafica", &cliente.codiceAnagrafica}, {"RagSociale", &cliente.ragSociale}, {"Nome", &cliente.nome},
                {"Cognome", &cliente.cognome}, {"Indirizzo", &cliente.indirizzo}, {"Cap", &cliente.cap}, {"Comune", &cliente.comune},
                {"Provincia", &cliente.provincia}, {"Piva", &cliente.piva}, {"CodiceFiscale", &cliente.codiceFiscale},
                {"NoteCliente", &cliente.note}};
            for (const auto &[campo, valore] : campi)
                f.testata.imposta(QString::fromLatin1(campo), *valore);
            return true;
        };
        opzioni.dopo = [&](const vm::db::Database &, std::int64_t chiave) {
            // Totals first, then the reading: the other way round the window would get back the
            // totals from before this save.
            scriviTotali(db, chiave, abbuono);
            registrato = shared::RecordLetto::leggi(db, dichiarato, chiave); // what the window shows and compares from now on
        };
        const shared::RegistrazioneRecord::Esito e = shared::RegistrazioneRecord::registra(db, dichiarato, p.letto, form, opzioni);
        scontro = e.scontro;
        indice = e.chiave;
    });
    // The known reasons are looked at before `scritto`, so that the operator gets the precise
    // answer. A write that failed with none of them set returns the default result, NonEseguita.
    if (scontro)
        return {Esito::AltraPostazione, {}, AltraPostazione::Conflitto{record(p), *scontro}};
    if (sceltaScheda)
        return {Esito::AltraPostazione, {}, sceltaScheda->conflitto, sceltaScheda};
    if (rifiuto)
        return {Esito::Rifiutata, *rifiuto};
    if (fatturato)
        return {Esito::Rifiutata, Rifiuto{FatturatoPrenotazioneSala::domanda(record(p), *fatturato), QString()}, {}, {}, fatturato};
    if (!scritto)
        return {};
    // From here `p` becomes the stored booking. With its key in place, the next save addresses
    // this booking instead of a new one.
    p.testata.indice = QString::number(indice);
    p.testata.cliente = cliente;
    p.clienteCaricato = cliente;
    p.schedaCliente = {schedaScritta, R::cliente(cliente)};
    // Moved before the lines below, which read the state and the grids from p.letto.
    p.letto = std::move(registrato);
    // Read from the stored header, since the save may have emptied the state of a booking that was
    // already billed.
    p.testata.stato = p.letto.testata()[QStringLiteral("Stato")].toString();
    using C = CaricamentoSala;
    // The extras pass through the type filter again, so the grid keeps showing the selected type.
    p.caricata = {p.letto.righeTestata(), C::griglia(p.letto, R::Sale), C::griglia(p.letto, R::Accessori, p.tipoSel),
                  C::griglia(p.letto, R::Riferimenti)};
    // The grids restart equal to the loaded rows, so the next save sees as changed only what the
    // operator edits from now on.
    p.sale = p.caricata.sale.righe;
    p.accessori = p.caricata.accessori.righe;
    p.riferimenti = p.caricata.riferimenti.righe;
    p.valori = {}; // read again from the window at its next save
    return {Esito::Registrata};
}

} // namespace vm::halls
