// The second workstation: its booking windows, and the documents and charges it makes from them.
#include "tools/soak/SecondaPostazione.h"

#include "tools/soak/FinestraAltraPostazione.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/DocumentoPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/RiferimentoPrenotazioneSpiaggia.h"
#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/LetturaPrenotazione.h"
#include "halls/CaricamentoSala.h"
#include "halls/DocumentoPrenotazioneSale.h"
#include "halls/PrenotazioniSale.h"

#include "shared/RegistrazioneRecord.h"

#include "core/Clock.h"
#include "db/Database.h"

namespace vm::soak {

namespace {

// Joins area and booking number into one map key, so bookings that share a number in two areas
// keep separate windows: Sale and 7 give "Sale|7", Spiaggia and 7 give "Spiaggia|7".
QString chiaveFinestra(const QString &area, std::int32_t indice)
{
    return area + u'|' + QString::number(indice);
}

QString oggiNelPannello()
{
    return vm::core::Clock::today().toDateText();
}

// What became of a document made from a booking: a clash with what the first workstation wrote is
// told as the document panel tells it.
template <class EsitoDocumento>
SecondaPostazione::Risposta documentoFatto(const EsitoDocumento &esito, const QString &azione, SecondaPostazione::Risposta nonFatta)
{
    using Esito = SecondaPostazione::Esito;
    // The order decides the answer: a registered document wins, then a clash with the other desk,
    // then a plain refusal with its own message. Only when none of the three is set does the
    // caller's nonFatta come back, so each caller chooses what "not made" means for it.
    if (esito.registrato)
        return {Esito::Fatto, QString()};
    if (esito.conflitto)
        return {Esito::Rifiutata, shared::AltraPostazione::rifiutoPrimaDi(*esito.conflitto, azione)};
    if (esito.rifiuto)
        return {Esito::Rifiutata, esito.rifiuto->messaggio};
    return nonFatta;
}

} // namespace

// Reads the booking afresh from the archive and fills only the member that belongs to its area:
// sala, spiaggia or camere. Gives a null pointer when the booking is not there, and the callers
// turn that into Esito::Nulla. Any area other than Sale and Spiaggia is read as a room booking.
std::shared_ptr<const FinestraAltraPostazione> SecondaPostazione::carica(const QString &area, std::int32_t indice)
{
    auto f = std::make_shared<FinestraAltraPostazione>();
    if (area == QLatin1String("Sale")) {
        f->sala = halls::PrenotazioniSale(m_stato, m_errori).leggi(indice);
        return f->sala.trovato() ? f : nullptr;
    }
    if (area == QLatin1String("Spiaggia")) {
        // One moment of the archive: the reading the commands compare, then what the form shows.
        const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
        const vm::db::ReadSnapshot momento(db);
        const beach::LetturaPrenotazioneSpiaggia lettura(db);
        f->spiaggia = lettura.caricate(indice);
        const std::optional<beach::PrenotazioneSpiaggia> valori = lettura.leggi(indice);
        // Both readings must succeed before a window is made: the values for the form and the
        // record the commands compare against later. One without the other counts as no booking.
        if (!valori || !f->spiaggia.letto.trovato())
            return nullptr;
        f->spiaggia.valori = *valori;
        return f;
    }
    f->camere = bookings::LetturaPrenotazione(m_stato, m_errori).carica(indice);
    // The load gives back a form in either case, so whether the booking exists is judged by its
    // header containing the index asked for.
    return f->camere.caricata.testata.contiene(indice) ? f : nullptr;
}

// Opens a window, or opens it again over the one already held: the stored reading is replaced by a
// new one. When the booking is no longer there the old entry is dropped, so a later command on a
// held window cannot start from it.
void SecondaPostazione::apri(const QString &area, std::int32_t indice)
{
    if (auto f = carica(area, indice))
        m_finestre[chiaveFinestra(area, indice)] = std::move(f);
    else
        m_finestre.erase(chiaveFinestra(area, indice));
}

// Picks the reading a billing command works from. With tenuta it is the one stored by apri, which
// may be older than the archive by now; that age is what lets a clash with the other desk show up.
// Without tenuta, or when no window is held, the booking is read anew, and the result is null if
// it does not exist.
std::shared_ptr<const FinestraAltraPostazione> SecondaPostazione::finestra(const QString &area, std::int32_t indice, bool tenuta)
{
    const auto it = m_finestre.find(chiaveFinestra(area, indice));
    // Takes its own share of the window before the entry is erased below, so the reading stays
    // alive for the caller after the map has let it go.
    std::shared_ptr<const FinestraAltraPostazione> f = tenuta && it != m_finestre.end() ? it->second : carica(area, indice);
    // Billed, the window closes.
    if (it != m_finestre.end())
        m_finestre.erase(it);
    // The held entry is gone by now even if a fresh reading was used, and whether or not the
    // billing then succeeds. A second command with tenuta therefore reads the archive unless apri
    // or a save has opened the window again.
    return f;
}

// Unpacks the request's arguments, whose layout depends on the command. For spiaggiaInCamera they
// are booking, room choice, answer, window: "12", "3", "1", "finestra" charges beach booking 12
// from its held window, answering yes. For a document they are area, booking, document type,
// answer, window.
SecondaPostazione::Risposta SecondaPostazione::fatturazione(const QString &nome, const QStringList &a)
{
    // A missing argument or one that is not a number reads as 0, since value() gives an empty text
    // past the end of the list and toLong() gives 0 for it.
    const auto intero = [&](int i) { return std::int32_t(a.value(i).toLong()); };
    if (nome == QLatin1String("spiaggiaInCamera")) {
        // The answer has to be in place before the command runs, because the questions asked on
        // the way go through m_avvisi.
        m_avvisi.risposta = a.value(2) == QLatin1String("1");
        return spiaggiaInCamera(intero(0), intero(1), a.value(3) == QLatin1String("finestra"));
    }
    const QString area = a.value(0);
    const bool tenuta = a.value(4) == QLatin1String("finestra");
    // Set before the dispatch for the same reason, and also because documentoCamere reads it
    // directly to choose the kind of document.
    m_avvisi.risposta = a.value(3) == QLatin1String("1");
    if (area == QLatin1String("Sale"))
        return documentoSala(intero(1), a.value(2), tenuta);
    if (area == QLatin1String("Spiaggia"))
        return documentoSpiaggia(intero(1), a.value(2), tenuta);
    return documentoCamere(intero(1), a.value(2), tenuta);
}

// Makes a document from a room booking in three parts: the panel (type, today's date, number), the
// form's values copied from the window, and the record as it was read. The values come from the
// window and not from a second reading, so what is billed is what that desk had on its screen.
SecondaPostazione::Risposta SecondaPostazione::documentoCamere(std::int32_t indice, const QString &tipo, bool tenuta)
{
    using bookings::DocumentoPrenotazione;
    const auto f = finestra(QStringLiteral("Camere"), indice, tenuta);
    if (!f)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    const bookings::SchedaPrenotazione &s = f->camere;
    DocumentoPrenotazione::Pannello pannello;
    pannello.tipo = tipo;
    pannello.data = oggiNelPannello();
    pannello.numero = numeroDocumento(tipo);
    DocumentoPrenotazione::Scheda scheda;
    scheda.indice = indice;
    scheda.numeroPrenotazione = s.testata.numeroPrenotazione;
    scheda.dataPrenotazione = s.testata.dataPrenotazione;
    scheda.totalePrezzoTrattamento = QString::number(s.anagrafiche.totaleTrattamenti());
    scheda.abbuono = s.testata.abbuono;
    scheda.camere = s.camere;
    scheda.ospiti = s.anagrafiche;
    // TrasformaIn: the closing document of a booking marked settled (the question's answer), else
    // the deposits' document.
    const DocumentoPrenotazione::Genere genere = !m_avvisi.risposta         ? DocumentoPrenotazione::Genere::Acconto
                                                 : s.testata.prezziAPersona ? DocumentoPrenotazione::Genere::PrezziAPersona
                                                                            : DocumentoPrenotazione::Genere::PrezziACamera;
    // The loaded record goes along with the values so that a change made since the window was read
    // can come back in esito as a conflict, which documentoFatto words as a refusal.
    const auto esito = DocumentoPrenotazione(m_stato, m_errori, m_avvisi, false).crea(genere, pannello, scheda, s.caricata.letto);
    return documentoFatto(esito, DocumentoPrenotazione::azione(), nonFatta());
}

// Does for a hall booking what documentoCamere does for rooms, but here the form is rebuilt from
// the raw record: header first, then the three grids.
SecondaPostazione::Risposta SecondaPostazione::documentoSala(std::int32_t indice, const QString &tipo, bool tenuta)
{
    using halls::CaricamentoSala;
    using halls::RecordPrenotazioneSala;
    const auto f = finestra(QStringLiteral("Sale"), indice, tenuta);
    if (!f)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    // The booking as its window shows it once loaded: its boxes and its grids' cells.
    const shared::RecordLetto &letto = f->sala;
    // The dereference rests on carica, which gives a hall window only when its record was found.
    const halls::TestataSala t = *CaricamentoSala::testataDa(letto);
    halls::SchedaPrenotazioneSale s;
    s.indice = indice;
    s.numeroPrenotazione = t.numeroPrenotazione;
    const halls::ClienteSala &c = t.cliente;
    s.ragSociale = c.ragSociale;
    s.indirizzo = c.indirizzo;
    s.cap = c.cap;
    s.citta = c.comune;
    s.provincia = c.provincia;
    s.piva = c.piva;
    s.codiceFiscale = c.codiceFiscale;
    s.abbuono = t.abbuono;
    s.codiceAzienda = t.codiceAzienda;
    namespace S = halls::ColonneSale;
    namespace A = halls::ColonneAccessori;
    namespace R = halls::ColonneRiferimenti;
    // The cells are passed by position, so their sequence here is an agreement with the code that
    // makes the document: nine for a hall, six for an extra, two for a contact. The named columns
    // pick them out of the wider grid rows, and a short row gives empty texts.
    for (const QStringList &r : CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Sale).righe)
        s.sale.append({r.value(S::CodiceTipologia), r.value(S::Evento), r.value(S::Dal), r.value(S::Al), r.value(S::DaOra), r.value(S::AOra),
                       r.value(S::NroPersonePrenotazioneSala), r.value(S::Avere), r.value(S::Iva)});
    for (const QStringList &r : CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Accessori).righe)
        s.accessori.append({r.value(A::Data), r.value(A::Tipo), r.value(A::Descrizione), r.value(A::Qta), r.value(A::Prezzo), r.value(A::Iva)});
    for (const QStringList &r : CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Riferimenti).righe)
        s.contatti.append({r.value(R::Contatto), r.value(R::Telefono)});
    halls::DocumentoPrenotazioneSale::Pannello pannello;
    pannello.tipo = tipo;
    pannello.data = oggiNelPannello();
    pannello.numero = numeroDocumento(tipo);
    const auto esito = halls::DocumentoPrenotazioneSale(m_stato, m_errori, m_avvisi, false).crea(pannello, s, letto);
    return documentoFatto(esito, QStringLiteral("creare il documento"), nonFatta());
}

// Needs no copying of fields: the beach window already holds both the values and the record they
// were read from, and is handed over whole.
SecondaPostazione::Risposta SecondaPostazione::documentoSpiaggia(std::int32_t indice, const QString &tipo, bool tenuta)
{
    const auto f = finestra(QStringLiteral("Spiaggia"), indice, tenuta);
    if (!f)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    const auto esito =
        beach::DocumentoPrenotazioneSpiaggia(m_stato, m_errori, m_avvisi).crea({tipo, oggiNelPannello(), numeroDocumento(tipo)}, f->spiaggia);
    return documentoFatto(esito, beach::DocumentoPrenotazioneSpiaggia::azione(), nonFatta());
}

// Charges a beach booking to a room in house. The checks that need no answer come first, then the
// question about settling, then the charge itself, whose outcome is translated at the end.
SecondaPostazione::Risposta SecondaPostazione::spiaggiaInCamera(std::int32_t indice, int scelta, bool tenuta)
{
    using beach::AddebitoPrenotazioneSpiaggia;
    const auto f = finestra(QStringLiteral("Spiaggia"), indice, tenuta);
    if (!f)
        return {Esito::Nulla, QStringLiteral("nessuna prenotazione della spiaggia")};
    // The charge frame of the booking as loaded: its rooms in house on the booking's date, its
    // total proposed; the frame's checks before the charge (the booking as loaded, a reference).
    const beach::PrenotazioneSpiaggiaCaricata &caricata = f->spiaggia;
    const beach::TestataPrenotazioneSpiaggia &t = caricata.valori.testata;
    // The date decides which rooms count as in house, so a booking without a readable one stops
    // here, before the archive is opened.
    const std::optional<vm::DateTime> data = bookings::CampiScheda::data(t.dataPrenotazione);
    if (!data)
        return {Esito::Nulla, QStringLiteral("la prenotazione della spiaggia non ha data")};
    AddebitoPrenotazioneSpiaggia::Addebito x;
    x.spiaggia = indice;
    x.numeroPrenotazione = t.numeroPrenotazione;
    x.dataPrenotazione = t.dataPrenotazione;
    x.importo = caricata.letto.testata()[QStringLiteral("Totale")].toDouble();
    x.letto = caricata.letto;
    const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + t.numeroPrenotazione};
    const QString azione = QStringLiteral("addebitarla alla camera");
    {
        // The database is local to this block and goes out of scope before the question is asked
        // and the charge is made.
        const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
        const auto camere = AddebitoPrenotazioneSpiaggia::camere(db, *data);
        if (camere.isEmpty())
            return {Esito::Nulla, QStringLiteral("nessuna camera in casa")};
        // The choice wraps round the list, so a number drawn without knowing how many rooms there
        // are still lands on one: choice 7 with 3 rooms takes position 1. It must not be negative,
        // and the empty list has to be ruled out first because of the remainder by its size.
        x.camera = camere.at(scelta % int(camere.size()));
        // Compares the stored record with the window's reading. A value here means they differ,
        // and the charge is refused before any question is put.
        if (const auto stato = shared::RegistrazioneRecord::confronta(db, beach::RecordPrenotazioneSpiaggia::dichiarato(), x.letto))
            return {Esito::Rifiutata, shared::AltraPostazione::rifiutoPrimaDi({record, *stato}, azione)};
        if (const QString gia = AddebitoPrenotazioneSpiaggia::riferimentoBloccante(db, indice); !gia.isEmpty())
            return {Esito::Rifiutata, beach::RiferimentoPrenotazioneSpiaggia::messaggioGiaRiferita(gia)};
    }
    // "Impostare la prenotazione della spiaggia come saldata?", and a room booking invoiced in
    // full: the request's answer.
    x.saldata = m_avvisi.domanda(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?"), shared::Avvisi::Icona::Nessuna);
    AddebitoPrenotazioneSpiaggia::Risultato r;
    // The first callable makes the charge and gives back r.fatturata, the second puts the
    // question. Each run of the first overwrites r, which is declared outside, so the code below
    // sees the outcome of the latest run.
    bookings::AddebitoCamera::chiedendoSeFatturata(
        [&](bookings::AddebitoCamera::SeFatturata seFatturata) {
            x.seFatturata = seFatturata;
            r = AddebitoPrenotazioneSpiaggia(m_stato, m_errori).addebitaLetta(x, vm::core::Clock::today());
            return r.fatturata;
        },
        [&](const QString &domanda) { return m_avvisi.domanda(domanda, shared::Avvisi::Icona::Domanda); });
    // Looked at before r.esito, so that a clash found during the charge is told with the same
    // record and action as the one found beforehand.
    if (r.altraPostazione)
        return {Esito::Rifiutata, shared::AltraPostazione::rifiutoPrimaDi({record, *r.altraPostazione}, azione)};
    using E = AddebitoPrenotazioneSpiaggia::Esito;
    // An existing reference was already looked for above, yet GiaRiferita is still handled: the
    // first workstation may write between the end of that block and the charge.
    switch (r.esito) {
    case E::Addebitato: return {Esito::Fatto, QString()};
    case E::PrenotazioneAssente: return {Esito::Rifiutata, AddebitoPrenotazioneSpiaggia::messaggioPrenotazioneAssente()};
    case E::GiaRiferita: return {Esito::Rifiutata, beach::RiferimentoPrenotazioneSpiaggia::messaggioGiaRiferita(r.riferimento)};
    case E::CameraNonAperta: return {Esito::Rifiutata, bookings::AddebitoCamera::messaggioNonAperta()};
    case E::NonEseguito: break;
    }
    // Not charged as the operator chose (No to the invoiced booking's question), or the archive failed.
    return r.fatturata.isEmpty() ? Risposta{Esito::Fallita, QString()} : nonFatta();
}

} // namespace vm::soak
