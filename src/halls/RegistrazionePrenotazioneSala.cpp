#include "halls/RegistrazionePrenotazioneSala.h"

#include "halls/CaricamentoSala.h"
#include "halls/PrenotazioniSale.h"
#include "halls/RigheSalaPerChiave.h"

#include "bookings/TestataDaRegistrare.h"

#include "documents/Arrotondamenti.h"

#include "rooms/LetturaCampi.h"

#include "shared/Availability.h"
#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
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

vm::db::Value dataCella(const QString &testo)
{
    const std::optional<vm::DateTime> d = shared::LeggiData(testo);
    return d ? vm::db::Value(d->dateOnly()) : vm::db::Value();
}

// A time cell: its time of day, Null when empty.
vm::db::Value oraCella(const QString &testo)
{
    const std::optional<int> s = shared::AvailabilityRules::hourOf(testo);
    return s ? vm::db::Value(vm::DateTime::fromDays(0, *s)) : vm::db::Value();
}

// The totals worked out by the save are stored to the cent.
double alCentesimo(double importo)
{
    return double(documents::InCentesimi(importo)) / 100;
}

QString cella(const QStringList &riga, int colonna)
{
    return colonna < riga.size() ? riga.at(colonna) : QString();
}

// The registry fields the customer fields feed, in the order of the form.
struct CampoCliente {
    const char *campo;
    QString ClienteSala::*membro;
};
constexpr CampoCliente kCampiCliente[] = {
    {"CodiceAnagrafica", &ClienteSala::codiceAnagrafica}, {"RagSociale", &ClienteSala::ragSociale},
    {"Nome", &ClienteSala::nome},                         {"Cognome", &ClienteSala::cognome},
    {"Indirizzo", &ClienteSala::indirizzo},               {"Cap", &ClienteSala::cap},
    {"Comune", &ClienteSala::comune},                     {"Provincia", &ClienteSala::provincia},
    {"Piva", &ClienteSala::piva},                         {"CodiceFiscale", &ClienteSala::codiceFiscale},
    {"Note", &ClienteSala::note},
};

} // namespace

RegistrazionePrenotazioneSala::RegistrazionePrenotazioneSala(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                             shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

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
        if (!dal || !al || dal->dayNumber() > al->dayNumber())
            return Rifiuto{kMessaggioDataRiga, QStringLiteral("Griglia")};
        for (int c : {int(ColonneSale::DaOra), int(ColonneSale::AOra)})
            if (!cella(r, c).trimmed().isEmpty() && !shared::AvailabilityRules::hourOf(cella(r, c)))
                return Rifiuto{kMessaggioOraRiga, QStringLiteral("Griglia")};
    }
    for (const QStringList &r : p.accessori)
        if (!shared::LeggiData(cella(r, ColonneAccessori::Data)))
            return Rifiuto{kMessaggioDataRiga, QStringLiteral("RigheArt")};
    return std::nullopt;
}

std::optional<Rifiuto> RegistrazionePrenotazioneSala::controllaClienteIn(const vm::db::Database &db, const ClienteSala &c)
{
    const std::int32_t indiceCliente = LetturaCampi::intero(c.indiceCliente);
    // An empty code is the new customer's, drawn when the booking is written.
    const vm::db::Recordset codice = db.openRecordset(
        QStringLiteral("SELECT Indice, RagSociale FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? ORDER BY Indice"), {c.codiceAnagrafica});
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
    if (data && PrenotazioniSale(m_stato, m_errori).numeroUsato(LetturaCampi::intero(t.indice), numeri.numero, *data))
        return Rifiuto{QString::fromUtf8(PrenotazioniSale::MessaggioNumeroUsato), QStringLiteral("NumeroPrenotazione")};
    if (!data)
        return Rifiuto{QString::fromUtf8(MessaggioData), QStringLiteral("DataPrenotazione")};
    if (auto r = controllaRighe(p))
        return r;

    ClienteSala c = t.cliente;
    if (c.ragSociale.isEmpty() && c.cognome.isEmpty())
        return Rifiuto{QString::fromUtf8(MessaggioClienteMancante), QStringLiteral("RagSociale")};
    if (c.ragSociale.isEmpty())
        c.ragSociale = c.nome.isEmpty() || c.cognome.isEmpty() ? c.cognome + c.nome : c.cognome + u' ' + c.nome;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::optional<Rifiuto> rifiuto;
    if (!db || !m_errori.step([&] { rifiuto = controllaClienteIn(*db, c); }))
        return Rifiuto{QString::fromUtf8(MessaggioNonSalvata), QString()};
    t.cliente = c; // what the header will store
    return rifiuto;
}

void RegistrazionePrenotazioneSala::scriviCliente(const vm::db::Database &db, ClienteSala &c, const ClienteSala &caricato) const
{
    vm::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE Indice = ?"), {LetturaCampi::intero(c.indiceCliente)});
    const bool nuovo = rs.eof();
    // A linked row keeps what changed in the registry since the booking was loaded: only the
    // fields changed in the window go back. A customer linked to another row than the one loaded
    // is written whole.
    const bool stessoCliente = !nuovo && c.indiceCliente == caricato.indiceCliente;
    if (nuovo) {
        rs.addNew();
        for (const char *campo : {"Cellulare", "Telefono", "Fax", "Web", "Email", "TipoDocumento", "NroDocumento", "LuogoNascita",
                                  "Cittadinanza", "Nazione"})
            rs.setValue(QString::fromLatin1(campo), QString());
    } else {
        rs.edit();
    }
    if (nuovo)
        c.indiceCliente = QString::number(rs.value(QStringLiteral("Indice")).toLong()); // numbered on adding
    for (const CampoCliente &f : kCampiCliente)
        if (!stessoCliente || c.*f.membro != caricato.*f.membro)
            rs.setValue(QString::fromLatin1(f.campo), c.*f.membro);
    rs.update();
}

void RegistrazionePrenotazioneSala::campiAccessorio(vm::db::Recordset &m, std::int32_t indice, const QStringList &r)
{
    m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
    m.setValue(QStringLiteral("Tipo"), QStringLiteral("Accessori"));
    m.setValue(QStringLiteral("IndiceRiga"), LetturaCampi::intero(cella(r, ColonneAccessori::IndiceRiga)));
    m.setValue(QStringLiteral("IndiceAccessorio"), LetturaCampi::intero(cella(r, ColonneAccessori::IndiceAccessorio)));
    m.setValue(QStringLiteral("Data"), dataCella(cella(r, ColonneAccessori::Data)));
    m.setValue(QStringLiteral("TipoAccessorio"), cella(r, ColonneAccessori::Tipo));
    m.setValue(QStringLiteral("Descrizione"), cella(r, ColonneAccessori::Descrizione));
    m.setValue(QStringLiteral("Qta"), shared::ConvertiInNumero(cella(r, ColonneAccessori::Qta)));
    m.setValue(QStringLiteral("Avere"), shared::ConvertiInNumero(cella(r, ColonneAccessori::Prezzo)));
    m.setValue(QStringLiteral("Iva"), shared::ConvertiInNumero(cella(r, ColonneAccessori::Iva)));
}

void RegistrazionePrenotazioneSala::campiRiferimento(vm::db::Recordset &rif, std::int32_t indice, const QStringList &r)
{
    rif.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
    rif.setValue(QStringLiteral("IndiceRiga"), LetturaCampi::intero(cella(r, ColonneRiferimenti::IndiceRiga)));
    rif.setValue(QStringLiteral("Contatto"), cella(r, ColonneRiferimenti::Contatto));
    rif.setValue(QStringLiteral("Telefono"), cella(r, ColonneRiferimenti::Telefono));
}

// The grids' cells are the program's texts of numbers already read (counts as the pricing took
// them), so that what is stored is what was shown and priced.
void RegistrazionePrenotazioneSala::campiSala(vm::db::Recordset &m, std::int32_t indice, const QStringList &r)
{
    using namespace ColonneSale;
    m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
    m.setValue(QStringLiteral("Tipo"), QStringLiteral("PrenotazioneSala"));
    m.setValue(QStringLiteral("IndiceRiga"), LetturaCampi::intero(cella(r, IndiceRiga)));
    m.setValue(QStringLiteral("Listino"), cella(r, Listino));
    m.setValue(QStringLiteral("CodiceTipologia"), cella(r, CodiceTipologia));
    m.setValue(QStringLiteral("NroPersoneSala"), LetturaCampi::intero(cella(r, NroPersoneSala)));
    m.setValue(QStringLiteral("Evento"), cella(r, Evento));
    m.setValue(QStringLiteral("Dal"), shared::LeggiData(cella(r, Dal))->dateOnly());
    m.setValue(QStringLiteral("Al"), shared::LeggiData(cella(r, Al))->dateOnly());
    m.setValue(QStringLiteral("DaOra"), oraCella(cella(r, DaOra)));
    m.setValue(QStringLiteral("AOra"), oraCella(cella(r, AOra)));
    m.setValue(QStringLiteral("NroPersonePrenotazioneSala"), LetturaCampi::intero(cella(r, NroPersonePrenotazioneSala)));
    m.setValue(QStringLiteral("Colazioni"), shared::ConvertiInNumero(cella(r, Colazioni)));
    m.setValue(QStringLiteral("PrezzoColazione"), shared::ConvertiInNumero(cella(r, PrezzoColazione)));
    m.setValue(QStringLiteral("Pranzi"), shared::ConvertiInNumero(cella(r, Pranzi)));
    m.setValue(QStringLiteral("PrezzoPranzo"), shared::ConvertiInNumero(cella(r, PrezzoPranzo)));
    m.setValue(QStringLiteral("Cene"), shared::ConvertiInNumero(cella(r, Cene)));
    m.setValue(QStringLiteral("PrezzoCena"), shared::ConvertiInNumero(cella(r, PrezzoCena)));
    m.setValue(QStringLiteral("Avere"), shared::ConvertiInNumero(cella(r, ColonneSale::Avere)));
    m.setValue(QStringLiteral("Iva"), shared::ConvertiInNumero(cella(r, ColonneSale::Iva)));
}

std::optional<AltraPostazione::Stato> RegistrazionePrenotazioneSala::confrontaTestata(const vm::db::Database &db,
                                                                                     const shared::RigheCaricate &prima,
                                                                                     std::int32_t indice, bool multiAzienda)
{
    // A booking the window did not load as stored (deleted before it was opened) is not stored again.
    if (!prima.contiene(indice))
        return AltraPostazione::Stato::Cancellata;
    // The deposits' total and the booking's total are kept by other windows and worked out here.
    QStringList altrui{QStringLiteral("TotaleAcconto"), QStringLiteral("Totale")};
    if (!multiAzienda)
        altrui << QStringLiteral("CodiceAzienda"); // not written outside multi-company mode
    const AltraPostazione::Stato stato = prima.stato(prima.rileggi(db), indice, altrui);
    if (stato != AltraPostazione::Stato::Invariata)
        return stato;
    return std::nullopt;
}

AltraPostazione::Record RegistrazionePrenotazioneSala::record(const PrenotazioneSala &p)
{
    // Its number as the window loaded it.
    const vm::db::Value numero = p.caricata.testata.valore(LetturaCampi::intero(p.testata.indice), QStringLiteral("NumeroPrenotazione"));
    return {QStringLiteral("la prenotazione N° ") + (numero.isNull() ? p.testata.numeroPrenotazione : QString::number(numero.toLong()))};
}

void RegistrazionePrenotazioneSala::scriviTotali(const vm::db::Database &db, std::int32_t indice, double abbuono)
{
    // As the window totals the stored lines: every charge less the discount, 0 with no charge.
    const vm::db::Value avere =
        db.scalar(QStringLiteral("SELECT sum(Avere) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
    const vm::db::Value dare = db.scalar(
        QStringLiteral("SELECT sum(Dare) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Acconto'"), {indice});
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET TotaleAcconto = ?, Totale = ? WHERE Indice = ?"),
               {alCentesimo(dare.toDouble()), avere.isNull() ? 0.0 : alCentesimo(avere.toDouble() - abbuono), indice});
}

std::optional<Rifiuto> RegistrazionePrenotazioneSala::salaImpegnata(std::int32_t indice, const PrenotazioneSala &p) const
{
    const shared::Availability disponibilita(m_stato, m_errori);
    for (const QStringList &r : p.sale) {
        using namespace ColonneSale;
        // An empty time books the whole day, as the entry check writes it.
        const auto ora = [&r](int c) { return cella(r, c).trimmed().isEmpty() ? QStringLiteral("0.00") : cella(r, c); };
        if (disponibilita.ControllaDisponibilitaSala(indice, cella(r, CodiceTipologia), *shared::LeggiData(cella(r, Dal)),
                                                     *shared::LeggiData(cella(r, Al)), ora(DaOra), ora(AOra)))
            return Rifiuto{QString::fromUtf8(MessaggioPeriodoImpegnato), QStringLiteral("Griglia")};
    }
    return std::nullopt;
}

RegistrazionePrenotazioneSala::Risultato RegistrazionePrenotazioneSala::registra(PrenotazioneSala &p, bool multiAzienda)
{
    if (auto r = controllaRighe(p))
        return {Esito::Rifiutata, *r};
    const TestataSala &t = p.testata;
    NumeriTestata numeri;
    if (auto r = leggiNumeri(t, numeri))
        return {Esito::Rifiutata, *r};
    const std::optional<vm::DateTime> data = shared::LeggiData(t.dataPrenotazione);
    if (!data)
        return {Esito::Rifiutata, Rifiuto{QString::fromUtf8(MessaggioData), QStringLiteral("DataPrenotazione")}};
    const std::int32_t numero = numeri.numero;

    Risultato esito;
    ClienteSala cliente;
    std::int32_t indice = 0;
    std::optional<Rifiuto> rifiuto;
    std::optional<AltraPostazione::Conflitto> conflitto;
    CaricataSala registrata;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, QString::fromUtf8(MessaggioNonSalvata),
                                        [&](const vm::db::Database &db) {
        cliente = t.cliente;
        indice = LetturaCampi::intero(t.indice);
        // What another workstation wrote since the window loaded the booking: the rows are
        // written by their keys, and a clash writes nothing.
        RigheSalaPerChiave sale(QStringLiteral("TabellaMovimentiSale"), p.caricata.sale, p.sale,
                                {ColonneSale::Indice, ColonneSale::IndicePrenotazioneAssociata, ColonneSale::IndiceRiga});
        RigheSalaPerChiave accessori(QStringLiteral("TabellaMovimentiSale"), p.caricata.accessori, p.accessori,
                                     {ColonneAccessori::Indice, ColonneAccessori::IndicePrenotazioneAssociata, ColonneAccessori::IndiceRiga});
        RigheSalaPerChiave riferimenti(QStringLiteral("TabellaRiferimentiPrenotazioneSale"), p.caricata.riferimenti, p.riferimenti,
                                       {ColonneRiferimenti::Indice, ColonneRiferimenti::IndicePrenotazioneAssociata,
                                        ColonneRiferimenti::IndiceRiga});
        rifiuto.reset();
        conflitto.reset();
        std::optional<AltraPostazione::Stato> stato;
        if (indice != 0)
            stato = confrontaTestata(db, p.caricata.testata, indice, multiAzienda);
        if (!stato && !(sale.confronta(db) && accessori.confronta(db) && riferimenti.confronta(db)))
            stato = AltraPostazione::Stato::Modificata;
        if (stato)
            conflitto = AltraPostazione::Conflitto{record(p), *stato};
        if (conflitto)
            return;
        // A new customer's code is drawn now that no other workstation can take it.
        if (cliente.codiceAnagrafica.isEmpty())
            cliente.codiceAnagrafica = shared::Lookups(m_stato, m_errori, m_avvisi).NuovoCodiceAnagrafica();
        // The checks again, now that no other workstation can write: nothing is written when one
        // of them refuses.
        if (PrenotazioniSale::numeroUsatoIn(db, indice, numero, *data))
            rifiuto = Rifiuto{QString::fromUtf8(PrenotazioniSale::MessaggioNumeroUsato), QStringLiteral("NumeroPrenotazione")};
        if (!rifiuto)
            rifiuto = controllaClienteIn(db, cliente);
        if (!rifiuto)
            rifiuto = salaImpegnata(indice, p);
        if (rifiuto)
            return;
        scriviCliente(db, cliente, p.clienteCaricato);

        // Only a booking never saved adds a header: a stored one is there, as compared above.
        vm::db::Recordset h = bookings::TestataDaRegistrare::apri(db, bookings::TestataDaRegistrare::Tabella::Sale, indice);
        h.setValue(QStringLiteral("NumeroPrenotazione"), numero);
        h.setValue(QStringLiteral("DataPrenotazione"), data->dateOnly());
        h.setValue(QStringLiteral("NotePrenotazione"), t.notePrenotazione);
        h.setValue(QStringLiteral("Abbuono"), numeri.abbuono);
        h.setValue(QStringLiteral("Stato"), t.stato);
        h.setValue(QStringLiteral("IndiceCliente"), LetturaCampi::intero(cliente.indiceCliente));
        h.setValue(QStringLiteral("CodiceAnagrafica"), cliente.codiceAnagrafica);
        h.setValue(QStringLiteral("RagSociale"), cliente.ragSociale);
        h.setValue(QStringLiteral("Nome"), cliente.nome);
        h.setValue(QStringLiteral("Cognome"), cliente.cognome);
        h.setValue(QStringLiteral("Indirizzo"), cliente.indirizzo);
        h.setValue(QStringLiteral("Cap"), cliente.cap);
        h.setValue(QStringLiteral("Comune"), cliente.comune);
        h.setValue(QStringLiteral("Provincia"), cliente.provincia);
        h.setValue(QStringLiteral("Piva"), cliente.piva);
        h.setValue(QStringLiteral("CodiceFiscale"), cliente.codiceFiscale);
        h.setValue(QStringLiteral("NoteCliente"), cliente.note);
        if (multiAzienda)
            h.setValue(QStringLiteral("CodiceAzienda"), t.codiceAzienda);
        indice = std::int32_t(h.value(QStringLiteral("Indice")).toLong()); // numbered on adding
        h.update();
        accessori.scrivi(db, [indice](vm::db::Recordset &rs, const QStringList &r) { campiAccessorio(rs, indice, r); });
        riferimenti.scrivi(db, [indice](vm::db::Recordset &rs, const QStringList &r) { campiRiferimento(rs, indice, r); });
        sale.scrivi(db, [indice](vm::db::Recordset &rs, const QStringList &r) { campiSala(rs, indice, r); });
        scriviTotali(db, indice, numeri.abbuono);
        registrata = CaricamentoSala::leggi(db, indice, p.tipoSel); // what the window shows and compares from now on
    });
    if (conflitto)
        return {Esito::AltraPostazione, {}, *conflitto};
    if (rifiuto)
        return {Esito::Rifiutata, *rifiuto};
    esito.esito = scritto ? Esito::Registrata : Esito::NonEseguita;
    if (esito.esito == Esito::Registrata) {
        p.testata.indice = QString::number(indice);
        p.testata.cliente = cliente;
        p.clienteCaricato = cliente;
        p.sale = registrata.sale.righe;
        p.accessori = registrata.accessori.righe;
        p.riferimenti = registrata.riferimenti.righe;
        p.caricata = std::move(registrata);
    }
    return esito;
}

} // namespace vm::halls
