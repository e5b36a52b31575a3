// The second workstation: its requests, and the charges and deposits other desks' windows make.
#include "tools/soak/SecondaPostazione.h"

#include "tools/soak/FinestraAltraPostazione.h"

#include "bookings/AccontiPrenotazione.h"
#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "documents/AliquoteIva.h"
#include "documents/NumerazioneDocumenti.h"
#include "paytv/ImportazioneEventiSky.h"
#include "restaurant/AddebitoRistorante.h"
#include "restaurant/PrenotazioneRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"
#include "shared/RegistrazioneRecord.h"
#include "switchboard/AddebitoChiamate.h"
#include "switchboard/ImportazioneChiamate.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QFileInfo>

#include <exception>
#include <iostream>
#include <string>

namespace vm::soak {

using bookings::CampiScheda;

namespace {

// A date of a request, which the parent writes as the forms show dates.
vm::DateTime giornoRichiesto(const QString &testo)
{
    // When CampiScheda::data yields no date, the request goes on with today's date instead of
    // failing.
    return CampiScheda::data(testo).value_or(vm::core::Clock::today());
}

// An amount as a window's box holds it.
QString importoNelBox(double importo)
{
    // QString::number writes a point and no thousands separator whatever the locale, so swapping
    // that one character is enough: 1250.5 becomes "1250,50".
    return QString::number(importo, 'f', 2).replace(u'.', u',');
}

} // namespace

// The state filled here serves every request, and esegui changes only its paths. m_errori is built
// from m_stato and m_avvisi, so it must stay declared after them in the class: members are
// initialised in declaration order.
SecondaPostazione::SecondaPostazione()
    : m_orologio(vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)), m_errori(m_stato, m_avvisi)
{
    auto &p = m_stato.programma;
    // The operator is set directly in the shared state, with no login step, before any window's
    // code runs.
    p.UtenteCorrente = QStringLiteral("Amministratore");
    p.UtenteAmministratore = true;
    p.PasswordAmministratoreVerificata = true;
    auto &c = m_stato.configurazione;
    c.SiglaImposta = QStringLiteral("Iva");
    c.DescrizioneImposta = QStringLiteral("Iva");
    c.IvaPrenotazioni = 10;
    c.IvaAbbuono = 10;
    // ristoranteSu copies this rate into each restaurant charge it makes.
    c.IvaRistorante = 10;
    c.IvaSpiaggia = 22;
    c.IvaCentralino = 22;
    c.IvaSky = 22;
    c.CheckIn = vm::DateTime::fromTime(14, 0);
    c.CheckOut = vm::DateTime::fromTime(10, 0);
    c.CheckInDalleOre = vm::DateTime::fromTime(12, 0);
    // The predefined table is copied in first and its entry 1 replaced afterwards; in the other
    // order the copy would overwrite the 22.
    m_stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
    m_stato.fattura.AliquoteIva[1] = 22;
}

// The question is recorded as well as answered, so after a No its text is there for nonFatta to
// report as a refusal. The answer is No unless the request sets `risposta`, because esegui resets
// it each time.
bool SecondaPostazione::Avvisi::conferma(const QString &testo, Icona, const QString &)
{
    testi << testo;
    return risposta;
}

bool SecondaPostazione::Avvisi::domanda(const QString &testo, Icona)
{
    testi << testo;
    return risposta;
}

// One object lives through the whole loop, which is what lets a window left open by one request be
// used by a later one. The exit status is 0 even if requests failed: failures are told in their
// answer lines.
int SecondaPostazione::corri()
{
    SecondaPostazione postazione;
    std::string riga;
    while (std::getline(std::cin, riga)) {
        // split keeps empty fields, so an empty value doesn't shift the ones after it. std::endl
        // flushes each answer, without which a parent waiting for it before its next request could
        // wait forever.
        std::cout << postazione.esegui(QString::fromUtf8(riga).split(u'\t')).toStdString() << std::endl;
    }
    return 0;
}

// Runs one request from a clean slate and turns its outcome into the answer line. Messages left
// over from the previous request would make nonFatta report a refusal that never happened.
QString SecondaPostazione::esegui(const QStringList &richiesta)
{
    m_avvisi.testi.clear();
    m_avvisi.risposta = false;
    // Another sequence's archive: the windows of the last one are gone with it.
    if (richiesta.value(0) != m_archivioFinestre)
        m_finestre.clear();
    // Stored only after the comparison above; set earlier, the two paths would always match and
    // windows of another archive would stay open.
    m_archivioFinestre = richiesta.value(0);
    m_stato.programma.PercorsoArchivio = richiesta.value(0);
    // The program's folder is the one holding the archive: "/tmp/s1/dati.db" gives "/tmp/s1".
    m_stato.programma.PercorsoProgramma = QFileInfo(richiesta.value(0)).path();
    Risposta r;
    try {
        // The handlers see only the values, so their a.value(0) is the line's third field.
        // `this->` is needed because the parameter hides the method of the same name.
        r = this->richiesta(richiesta.value(1), richiesta.mid(2));
    } catch (const std::exception &e) {
        // An exception costs only its own request: it becomes a "fallita" answer and the loop in
        // corri goes on.
        r = {Esito::Fallita, QString::fromUtf8(e.what())};
    }
    // Indexed by the value of Esito, so the words must keep the order of that enum: Fatto,
    // Rifiutata, Nulla, Fallita.
    static const char *const nomi[] = {"fatto", "rifiutata", "nulla", "fallita"};
    // A handler's own text wins; the messages collected by m_avvisi are used only when it gave
    // none.
    QString testo = r.testo.isEmpty() ? m_avvisi.testi.join(QStringLiteral(" / ")) : r.testo;
    // The answer is one line with one tab as separator, so breaks and tabs inside a message have
    // to go.
    testo.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
    return QString::fromLatin1(nomi[int(r.esito)]) + u'\t' + testo;
}

// The text is left empty on purpose: esegui then fills it with the messages themselves.
SecondaPostazione::Risposta SecondaPostazione::nonFatta() const
{
    return {m_avvisi.testi.isEmpty() ? Esito::Nulla : Esito::Rifiutata, QString()};
}

QString SecondaPostazione::numeroDocumento(const QString &tipo)
{
    // If the last number for the type is 41, the result is "42".
    return QString::number(documents::NumerazioneDocumenti(m_stato, m_errori).UltimoNumeroDocumento(tipo, vm::core::Clock::today()) + 1);
}

// Picks the handler by the exact, case-sensitive name. The values are passed on unchecked, each
// handler reading them by position.
SecondaPostazione::Risposta SecondaPostazione::richiesta(const QString &nome, const QStringList &a)
{
    // A missing or unreadable number becomes 0, since value() gives an empty string past the end
    // and toLong() gives 0 for it.
    const auto intero = [&](int i) { return std::int32_t(a.value(i).toLong()); };
    const QString area = a.value(0);
    if (nome == QLatin1String("ristorante"))
        return ristorante(a);
    if (nome == QLatin1String("ristoranteSu"))
        return ristoranteSu(intero(0), intero(1), a.value(2), a.value(3).toDouble());
    if (nome == QLatin1String("ristoranteTolto"))
        return ristoranteTolto(intero(0));
    if (nome == QLatin1String("chiamata"))
        return chiamata(a);
    if (nome == QLatin1String("sky"))
        return sky(a);
    if (nome == QLatin1String("acconto"))
        return acconto(a);
    if (nome == QLatin1String("accontoTolto"))
        return accontoTolto(a);
    if (nome == QLatin1String("documento") || nome == QLatin1String("spiaggiaInCamera"))
        return fatturazione(nome, a);
    if (nome == QLatin1String("cancellazione")) {
        if (area == QLatin1String("Sale"))
            return cancellaSala(intero(1));
        if (area == QLatin1String("Spiaggia"))
            return cancellaSpiaggia(intero(1));
        // Rooms are the default: an area other than "Sale" and "Spiaggia" ends here.
        return cancellaCamere(intero(1));
    }
    if (nome == QLatin1String("ospite") || nome == QLatin1String("ospiteTolto") || nome == QLatin1String("nota")
        || nome == QLatin1String("chiusura") || nome == QLatin1String("servizio") || nome == QLatin1String("prezzoCamera"))
        return salvataggio(nome, a);
    // An unknown name answers "fallita" and not "nulla", so a mistyped request can't pass for one
    // that had nothing to do.
    return {Esito::Fallita, QStringLiteral("richiesta sconosciuta: ") + nome};
}

SecondaPostazione::Risposta SecondaPostazione::ristorante(const QStringList &a)
{
    // The restaurant window: a guest's dinner saved, then charged to the room.
    restaurant::DatiPrenotazione d;
    // The values are the room booking's key, the room number, the day and the amount, in that
    // order.
    d.data = giornoRichiesto(a.value(2));
    d.ragSociale = QStringLiteral("Ospite della camera ") + a.value(1);
    d.nroPersone = 1;
    d.ora = vm::DateTime::fromTime(20, 0);
    d.tipo = QString::fromLatin1(restaurant::PrenotazioneRistorante::Cena);
    d.tipoPrenotazione = QString::fromLatin1(restaurant::PrenotazioneRistorante::Interna);
    d.nroCamera = a.value(1);
    d.prezzo = a.value(3).toDouble();
    std::int32_t indice = 0;
    // The booking is saved before it is charged because ristoranteSu loads it back from the
    // archive by its key. The lambda hands that key out through `indice`, which is used only once
    // write has returned true.
    if (!m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La prenotazione non è stata salvata."),
                        [&](const vm::db::Database &db) { indice = std::int32_t(restaurant::RegistrazionePrenotazione::registra(db, {}, 0, d).chiave); }))
        return {Esito::Fallita, QString()};
    return ristoranteSu(indice, std::int32_t(a.value(0).toLong()), a.value(1), d.prezzo);
}

// Reads the booking first, then charges it in a separate write that is given that reading, so a
// change made in between can be noticed. Used both for a booking already in the list and for the
// one ristorante has just saved.
SecondaPostazione::Risposta SecondaPostazione::ristoranteSu(std::int32_t indice, std::int32_t camera, const QString &nroCamera, double importo)
{
    // The restaurant list shows the booking as it reads it; its "ADDEBITA" charges it as shown.
    restaurant::AddebitoRistorante::Addebito x;
    {
        // The inner block ends the life of this Database before the write below begins; the
        // reading survives in x.letta.
        const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
        x.letta = shared::RecordLetto::leggi(db, restaurant::RegistrazionePrenotazione::dichiarato(), indice);
    }
    if (!x.letta.trovato())
        return {Esito::Nulla, QStringLiteral("nessuna prenotazione del ristorante")};
    const shared::RigaRecord letta = x.letta.testata();
    // A booking stored without a date leaves x.data at its initial value.
    if (const vm::db::Value giorno = letta[QStringLiteral("Data")]; !giorno.isNull())
        x.data = giorno.toDate();
    x.tipo = letta[QStringLiteral("Tipo")].toString();
    x.prenotazioneCamera = camera;
    x.nroCamera = nroCamera;
    // The amount charged is the request's, not one read from the stored booking.
    x.importo = importo;
    x.iva = m_stato.configurazione.IvaRistorante;
    using E = restaurant::AddebitoRistorante::Esito;
    restaurant::AddebitoRistorante::Risultato r;
    if (!m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato registrato."),
                        [&](const vm::db::Database &db) { r = restaurant::AddebitoRistorante::addebitaLetta(db, indice, x); }))
        return {Esito::Fallita, QString()};
    // A conflict with another workstation is handled before r.esito is looked at, and its message
    // is built from both the row as read and the state found now.
    if (r.altraPostazione)
        return {Esito::Rifiutata,
                shared::AltraPostazione::rifiutoPrimaDi({restaurant::RegistrazionePrenotazione::record(x.letta.righeTestata(), indice), *r.altraPostazione},
                                                        QStringLiteral("addebitarla alla camera"))};
    switch (r.esito) {
    case E::Addebitata: return {Esito::Fatto, QString()};
    case E::NonTrovata: return {Esito::Rifiutata, QStringLiteral("Attenzione, la prenotazione non esiste più: nessun addebito registrato.")};
    case E::GiaAddebitata: return {Esito::Rifiutata, QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera")};
    case E::CameraNonAperta: return {Esito::Rifiutata, bookings::AddebitoCamera::messaggioNonAperta()};
    case E::PrezzoZero:
        return {Esito::Rifiutata, QStringLiteral("Attenzione, impossibile addebitare una prenotazione con prezzo pari a zero")};
    }
    // Reached only for a value outside the cases above; an empty Risposta means Nulla.
    return {};
}

SecondaPostazione::Risposta SecondaPostazione::ristoranteTolto(std::int32_t indice)
{
    // "Cancella Addebito" of a booking the list shows charged, as just loaded.
    const shared::RecordLetto letta = shared::RecordLetto::leggi(vm::db::Database::open(m_stato.programma.PercorsoArchivio),
                                                                 restaurant::RegistrazionePrenotazione::dichiarato(), indice);
    // A zero here means that no room booking carries the charge, so the request ends before any
    // write.
    if (letta.testata()[QStringLiteral("IndicePrenotazioneDaAddebitare")].toLong() == 0)
        return {Esito::Nulla, QStringLiteral("Attenzione il movimento selezionato non è stato addebitato a nessuna camera")};
    // Stays empty when the charge is taken back; a value means the row no longer matched the
    // reading and becomes a refusal.
    std::optional<shared::AltraPostazione::Stato> altrove;
    if (!m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato cancellato."),
                        [&](const vm::db::Database &db) { altrove = restaurant::AddebitoRistorante::cancellaAddebitoLetta(db, indice, letta); }))
        return {Esito::Fallita, QString()};
    if (altrove)
        return {Esito::Rifiutata,
                shared::AltraPostazione::rifiutoPrimaDi({restaurant::RegistrazionePrenotazione::record(letta.righeTestata(), indice), *altrove},
                                                        QStringLiteral("cancellarne l'addebito"))};
    return {Esito::Fatto, QString()};
}

SecondaPostazione::Risposta SecondaPostazione::chiamata(const QStringList &a)
{
    // The switchboard's line for the call, in its columns, imported; then the charging of the calls.
    QString riga(81, u' ');
    // Columns count from 1, hence the -1. As many characters are replaced as are written, so the
    // line keeps its 81 columns and later fields stay in place.
    const auto metti = [&](int colonna, const QString &testo) { riga.replace(colonna - 1, testo.size(), testo); };
    const vm::DateTime giorno = giornoRichiesto(a.value(2));
    const std::int64_t centesimi = a.value(3).toLongLong();
    // Keeps the last four characters and pads on the left: "12345" gives "2345" and "205" gives "
    // 205".
    metti(1, a.value(0).right(4).rightJustified(4));
    metti(6, a.value(1).left(5).leftJustified(5));
    metti(12, QStringLiteral("001"));
    metti(16, QStringLiteral("00:02:00"));
    metti(25, giorno.toQDate().toString(QStringLiteral("dd/MM/yy")));
    metti(34, QStringLiteral("14:30"));
    metti(40, QStringLiteral("0541123456"));
    metti(64, QStringLiteral("    1"));
    // The amount is split around the comma in column 78: 1205 cents put 12, right-aligned, in
    // columns 70 to 77 and 5 * 10 = "050" in columns 79 to 81, which reads 12,050.
    metti(70, QString::number(centesimi / 100).rightJustified(8));
    metti(78, QStringLiteral(","));
    metti(79, QString::number(centesimi % 100 * 10).rightJustified(3, u'0'));
    const auto impostazioni = switchboard::ImportazioneChiamate::Impostazioni::da(m_stato.configurazione);
    if (!m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Le chiamate non sono state importate."),
                        [&](const vm::db::Database &db) { switchboard::ImportazioneChiamate::aggiungi(db, {riga}, impostazioni); }))
        return {Esito::Fallita, QString()};
    // Charging is a second step after the import and is given no call or room, so its count isn't
    // tied to the line just added.
    const auto esito = switchboard::AddebitoChiamate(m_stato, m_errori, m_avvisi).AddebitaMovimenti();
    if (!esito.completo)
        return {Esito::Fallita, QString()};
    // Nulla means that no call was charged; the import above has already been done.
    return {esito.addebitate > 0 ? Esito::Fatto : Esito::Nulla, QString()};
}

SecondaPostazione::Risposta SecondaPostazione::sky(const QStringList &a)
{
    using E = paytv::ImportazioneEventiSky::Esito;
    // The event's time is fixed at 21:00; the request gives only the room, the day and the price.
    const auto x = paytv::ImportazioneEventiSky(m_stato, m_errori)
                       .ImportaEventoInPrenotazione(a.value(0), giornoRichiesto(a.value(1)), vm::DateTime::fromTime(21, 0), a.value(2).toDouble());
    switch (x.esito) {
    case E::Addebitato: return {Esito::Fatto, QString()};
    case E::NessunaPrenotazione: return {Esito::Nulla, QStringLiteral("nessuna prenotazione")};
    case E::NonEseguito: return {Esito::Fallita, QString()};
    }
    return {};
}

namespace {

// A deposit change's answer, as the deposits window tells it.
SecondaPostazione::Risposta rispostaAcconto(const bookings::AccontiPrenotazione::Risultato &r)
{
    using E = bookings::AccontiPrenotazione::Esito;
    using Esito = SecondaPostazione::Esito;
    // NonEseguito leaves the switch and ends as Fallita without a text, so esegui reports whatever
    // messages were collected.
    switch (r.esito) {
    case E::Eseguito: return {Esito::Fatto, QString()};
    case E::Rifiutato: return {Esito::Rifiutata, r.messaggio};
    case E::AltraPostazione: return {Esito::Rifiutata, shared::AltraPostazione::rifiuto(r.conflitto)};
    case E::NonEseguito: break;
    }
    return {Esito::Fallita, QString()};
}

} // namespace

SecondaPostazione::Risposta SecondaPostazione::acconto(const QStringList &a)
{
    // The deposits window opened on the booking, a deposit entered, the window closed.
    m_stato.consegne.TipoPrenotazioneAcconti = a.value(0);
    // The area is not an argument of the calls below: it travels in m_stato.consegne, and so has
    // to be set before they run.
    bookings::AccontiPrenotazione acconti(m_stato, m_errori);
    const std::int32_t prenotazione = std::int32_t(a.value(1).toLong());
    const auto elenco = acconti.carica(prenotazione);
    // The description comes fourth in the request and the amount third, the reverse of their order
    // here. The amount is passed as box text, 50 becoming "50,00".
    const bookings::AccontiPrenotazione::Voce voce{vm::core::Clock::today().toDateText(), a.value(3), importoNelBox(a.value(2).toDouble()),
                                                   false};
    // The 0 stands where cancella takes a deposit's key, as this deposit is new. elenco.letti
    // hands over the deposits as loaded, against which a change by another desk can be found.
    const auto r = acconti.registra(prenotazione, 0, voce, elenco.letti);
    // Runs whatever the outcome, as part of closing the window, and before apri, so that the
    // booking is loaded again after its total is written.
    acconti.RegistraTotaleAcconto(prenotazione);
    if (r.esito == bookings::AccontiPrenotazione::Esito::Eseguito)
        apri(a.value(0), prenotazione); // the booking's window, loaded again as the deposits left it
    return rispostaAcconto(r);
}

SecondaPostazione::Risposta SecondaPostazione::accontoTolto(const QStringList &a)
{
    m_stato.consegne.TipoPrenotazioneAcconti = a.value(0);
    bookings::AccontiPrenotazione acconti(m_stato, m_errori);
    const std::int32_t prenotazione = std::int32_t(a.value(1).toLong());
    const auto elenco = acconti.carica(prenotazione);
    // Besides giving the right answer, this keeps the remainder below from dividing by zero.
    if (elenco.acconti.isEmpty())
        return {Esito::Nulla, QStringLiteral("nessun acconto")};
    // With 3 deposits, a choice of 7 picks position 1 (7 % 3). The position is then turned into
    // the deposit's key, which is what cancella works on.
    const std::int32_t indice = elenco.acconti.at(int(a.value(2).toLong() % elenco.acconti.size())).indice;
    const auto r = acconti.cancella(prenotazione, indice, elenco.letti);
    acconti.RegistraTotaleAcconto(prenotazione);
    // After a refusal or a failure the booking's window isn't reloaded, so one already open keeps
    // its earlier reading.
    if (r.esito == bookings::AccontiPrenotazione::Esito::Eseguito)
        apri(a.value(0), prenotazione);
    return rispostaAcconto(r);
}

} // namespace vm::soak
