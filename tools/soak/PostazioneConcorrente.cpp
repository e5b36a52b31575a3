/*
 * Plays a second workstation that writes to the operator's archive between the operator's moves,
 * and checks that neither loses or repeats the other's work. forse draws a write by weight, and
 * scrivi sends it to a second process and notes in the register what it changed. prima keeps the
 * state before the operator's move, and controlla compares it with the state after. m_ora is the
 * last snapshot taken and must move on after each write and each move: the register tells the two
 * workstations' changes apart by these differences. Faults found between moves wait in m_pendenti
 * for the next controlla.
 */
#include "tools/soak/PostazioneConcorrente.h"

#include "tools/soak/Banco.h"
#include "tools/soak/Fatturabile.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>

namespace vm::soak {

namespace {

// These names travel in the requests and areaDi reads them back, so the two functions must agree.
QString nomeArea(Area area)
{
    switch (area) {
    case Area::Camere: return QStringLiteral("Camere");
    case Area::Sale: return QStringLiteral("Sale");
    case Area::Spiaggia: return QStringLiteral("Spiaggia");
    }
    return QString();
}

// Also the key under which a snapshot files the table's rows, as controlla looks them up.
QString testataDi(Area area)
{
    switch (area) {
    case Area::Camere: return QStringLiteral("TabellaPrenotazioni");
    case Area::Sale: return QStringLiteral("TabellaPrenotazioniSale");
    case Area::Spiaggia: return QStringLiteral("TabellaPrenotazioniSpiaggia");
    }
    return QString();
}

// A refusal that another workstation's write causes: a record changed, closed or deleted
// meanwhile, a charge made there already.
bool causataAltrove(const QString &testo)
{
    // The cause is known only by pieces of the message's text, so a message reworded in the
    // program must be reworded here too. The accents are why the pieces are read as UTF-8.
    for (const char *segno : {"altra postazione", "non esiste più", "è stata chiusa", "nel frattempo", "già stata addebitata",
                              "già stato addebitato"})
        if (testo.contains(QString::fromUtf8(segno)))
            return true;
    return false;
}

Area areaDi(const QString &nome)
{
    // Anything but the two names read here counts as rooms.
    return nome == QLatin1String("Sale") ? Area::Sale : nome == QLatin1String("Spiaggia") ? Area::Spiaggia : Area::Camere;
}

// The requests that change a booking through one of its windows, which stays open on it.
bool cambiaPrenotazione(const QString &richiesta)
{
    // Each of these requests is built by suPrenotazione with the area second and the key third,
    // which is where forse reads them to bill the same booking. A name added here must keep that
    // shape.
    for (const char *nome : {"acconto", "accontoTolto", "ospite", "ospiteTolto", "servizio", "nota", "prezzoCamera"})
        if (richiesta == QLatin1String(nome))
            return true;
    return false;
}

} // namespace

PostazioneConcorrente::PostazioneConcorrente(int percento) : m_percento(percento) {}

PostazioneConcorrente::~PostazioneConcorrente()
{
    if (!m_processo)
        return;
    // Closing its input is the sign that no more requests come. The process has ten seconds to end
    // by itself before it is killed, and the last wait lets it finish before the QProcess is
    // destroyed.
    m_processo->closeWriteChannel();
    if (!m_processo->waitForFinished(10000))
        m_processo->kill();
    m_processo->waitForFinished();
}

void PostazioneConcorrente::inizia(Banco &banco, const Scenario &)
{
    // Starts a sequence afresh. The process is left running from one sequence to the next, which
    // works because each request carries the path of its archive.
    m_banco = &banco;
    m_registro.azzera();
    m_numero = 0;
    m_pendenti.clear();
    // A bill still waiting belongs to a booking of the sequence before and must not reach the new
    // archive.
    m_daFatturare.reset();
    if (accesa())
        m_ora = Istantanea::leggi(banco.db());
}

// Sends one request and waits for its answer, each a single line with its fields parted by tabs.
// Values must therefore hold neither tabs nor line ends. Failures to start or to answer come back
// in the same form, as "fallita" and a text, so that scrivi handles them like any other answer.
QString PostazioneConcorrente::risposta(const QStringList &richiesta)
{
    // Started at the first request, and again if the process has ended since.
    if (!m_processo || m_processo->state() != QProcess::Running) {
        m_processo = std::make_unique<QProcess>();
        // Error output goes straight to this program's own, so that it cannot mix with the answers
        // read from standard output.
        m_processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processo->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--seconda-postazione")});
        if (!m_processo->waitForStarted(30000))
            return QStringLiteral("fallita\til programma della seconda postazione non parte");
    }
    m_processo->write(richiesta.join(u'\t').toUtf8() + '\n');
    // A wait can end with only part of a line arrived, so the loop goes on until the line is
    // whole. The two minutes count for each wait, not for the whole answer.
    while (!m_processo->canReadLine())
        if (!m_processo->waitForReadyRead(120000))
            return QStringLiteral("fallita\tla seconda postazione non risponde");
    return QString::fromUtf8(m_processo->readLine()).trimmed();
}

// Returns the lines for the log, one for each write made, or an empty string when the other
// workstation did nothing.
QString PostazioneConcorrente::forse(Caso &caso, const Scenario &scenario)
{
    QStringList righe;
    // The document or charge of a booking it changed before the operator's last moves, from the
    // window it kept open on it since.
    if (m_daFatturare && --m_turniDaFatturare <= 0) {
        // Cleared only after the write, because scrivi works on a reference to it.
        righe << scrivi(*m_daFatturare);
        m_daFatturare.reset();
    }
    const QList<PesoScrittura> voci = scenario.scrittureAltrove();
    // The chance is drawn last, so a workstation that is off, or a scenario without writes, takes
    // nothing from the seed's sequence.
    if (!accesa() || voci.isEmpty() || !caso.su(m_percento))
        return righe.join(u'\n');
    int pesi = 0;
    for (const PesoScrittura &v : voci)
        pesi += v.peso;
    // With weights 5, 3 and 2 the draw is 0 to 9. A 6 is past the first weight, becomes 6 - 5 = 1,
    // and 1 is below 3, so the second entry is taken. The first entry stands if no weight is above
    // 0.
    int scelta = caso.intero(pesi);
    const PesoScrittura *voce = &voci.front();
    for (const PesoScrittura &v : voci) {
        if (scelta < v.peso) {
            voce = &v;
            break;
        }
        scelta -= v.peso;
    }
    const QStringList r = richiesta(caso, *voce, scenario.prenotazioneMostrata());
    // Empty when the archive holds nothing the write could work on, such as no booking of that
    // area.
    if (r.isEmpty()) {
        ++m_conti.nulla;
        return righe.join(u'\n');
    }
    righe << scrivi(r);
    // A desk that changed a booking often bills it too: at once, or after one to three of the
    // operator's moves (one pending at a time).
    if (m_fatto && cambiaPrenotazione(r.value(0)) && caso.su(60)) {
        const QStringList fattura = fatturazione(caso, areaDi(r.value(1)), std::int32_t(r.value(2).toLong()), true);
        // With a bill already waiting this one is made at once, so the waiting one is never
        // replaced.
        if (m_daFatturare || caso.su(40)) {
            righe << scrivi(fattura);
        } else {
            m_daFatturare = fattura;
            // Counted down at each call of forse: 1 bills at the next call, 3 at the third.
            m_turniDaFatturare = 1 + caso.intero(3);
        }
    }
    return righe.join(u'\n');
}

// A beach booking is charged to a room half of the time; otherwise, and for the other areas, a
// document is made. The charge carries the booking's key second, the document its area second and
// the key third, and scrivi reads them so.
QStringList PostazioneConcorrente::fatturazione(Caso &caso, Area area, std::int32_t prenotazione, bool finestra) const
{
    const QString risposta = caso.su(50) ? QStringLiteral("1") : QStringLiteral("0");
    QStringList r;
    if (area == Area::Spiaggia && caso.su(50))
        r = QStringList{QStringLiteral("spiaggiaInCamera"), QString::number(prenotazione), QString::number(caso.intero(8)), risposta};
    else
        r = QStringList{QStringLiteral("documento"), nomeArea(area), QString::number(prenotazione),
                        caso.uno(QStringList{"Fattura", "Ricevuta Fiscale"}), risposta};
    // Marks a bill made from the window kept open since the change, and not from a fresh reading
    // of the booking.
    if (finestra)
        r << QStringLiteral("finestra");
    return r;
}

// Carries out one request and judges it: what it billed, whether a write that did not succeed left
// something behind, and what it changed. Returns the line for the log.
QString PostazioneConcorrente::scrivi(const QStringList &r)
{
    // What a document or a charge must bill: the booking as stored when it runs.
    std::optional<Fatturabile> fatturabile;
    // Read before the request goes out: afterwards the command may have changed the booking, for
    // instance by marking its deposits as invoiced.
    if (r.value(0) == QLatin1String("documento"))
        fatturabile = Fatturabile::leggi(m_banco->db(), areaDi(r.value(1)), std::int32_t(r.value(2).toLong()));
    else if (r.value(0) == QLatin1String("spiaggiaInCamera"))
        fatturabile = Fatturabile::leggi(m_banco->db(), Area::Spiaggia, std::int32_t(r.value(1).toLong()));
    const QString esito = risposta(QStringList{m_banco->archivio} + r);
    // The first field is the outcome. Any word other than the three known here counts as a
    // failure.
    const QString stato = esito.section(u'\t', 0, 0);
    m_fatto = stato == QLatin1String("fatto");
    if (m_fatto)
        ++m_conti.scritture;
    else if (stato == QLatin1String("rifiutata"))
        ++m_conti.rifiutate;
    else if (stato == QLatin1String("nulla"))
        ++m_conti.nulla;
    else
        ++m_conti.fallite;
    // Replaced on a copy, since replace changes the string it is called on and esito is const.
    const QString riga = QStringLiteral("  ~ altra postazione: %1 -> %2").arg(r.join(u' '), QString(esito).replace(u'\t', QStringLiteral(": ")));
    if (stato == QLatin1String("fallita"))
        m_pendenti << QStringLiteral("la scrittura dell'altra postazione non è riuscita: ") + riga.trimmed();
    const Istantanea dopo = Istantanea::leggi(m_banco->db());
    // What the rules refused wrote nothing (a dinner booked before its charge was refused stays).
    if (!m_fatto) {
        const QStringList scritte = m_ora.diverse(dopo, {QStringLiteral("TabellaPrenotazioniRistorante")});
        if (!scritte.isEmpty())
            m_pendenti << QStringLiteral("l'altra postazione, senza riuscire, ha scritto in %1: %2").arg(scritte.join(u','), riga.trimmed());
    }
    // Done whatever the outcome, so a document left behind by a refused command is checked as
    // well.
    if (fatturabile) {
        QStringList sbagliate;
        fatturabile->controlla(m_banco->db(), true, sbagliate);
        for (const QString &v : std::as_const(sbagliate))
            m_pendenti << QStringLiteral("l'altra postazione: ") + v + QStringLiteral(" (") + riga.trimmed() + u')';
    }
    // The difference between the two snapshots is this one write. Moving m_ora on afterwards keeps
    // the next write's difference from including it again.
    m_registro.annota(m_ora, dopo);
    m_ora = dopo;
    return riga;
}

// Half of the draws take the booking the operator has on screen, so that the two workstations
// often meet on the same one. The others take any stored booking, and 0 means there is none.
std::int32_t PostazioneConcorrente::prenotazione(Caso &caso, Area area, const Scenario::Mostrata &mostrata) const
{
    if (mostrata.chiave != 0 && mostrata.area == area && caso.su(50))
        return mostrata.chiave;
    // Ordered, so that the same draw picks the same booking each time a seed is played.
    const QStringList chiavi = m_banco->righe(QStringLiteral("SELECT Indice FROM ") + testataDi(area) + QStringLiteral(" ORDER BY Indice"));
    return chiavi.isEmpty() ? 0 : caso.uno(chiavi).toInt();
}

// Picks a room line of a booking not closed and a day within its stay. Returns booking, room and
// day, or an empty list when there is no such line or its dates cannot be read.
QStringList PostazioneConcorrente::cameraInCasa(Caso &caso, const Scenario::Mostrata &mostrata) const
{
    const QStringList linee = m_banco->righe(QStringLiteral(
        "SELECT IndicePrenotazioneAssociata, NroCamera, Dal, Al FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'"
        " AND PrenotazioneChiusa = 0 AND Dal IS NOT NULL AND Al IS NOT NULL ORDER BY Indice"));
    if (linee.isEmpty())
        return {};
    // Half of the time only the lines of the booking on screen are kept. When it has none the list
    // stays empty and the pick falls back on all the lines.
    QStringList scelte;
    if (mostrata.area == Area::Camere && mostrata.chiave != 0 && caso.su(50))
        for (const QString &l : linee)
            if (l.section(u'|', 0, 0).toInt() == mostrata.chiave)
                scelte << l;
    const QStringList c = caso.uno(scelte.isEmpty() ? linee : scelte).split(u'|');
    const auto dal = vm::DateTime::parse(c[2]), al = vm::DateTime::parse(c[3]);
    if (!dal || !al)
        return {};
    // From 10/07 to 13/07 there are 3 days, so the draw of 0 to 2 gives the 10th, 11th or 12th and
    // never the day of departure. A stay of no days counts as one and gives its first day.
    const vm::DateTime giorno = dal->dateOnly().addDays(caso.intero(int(std::max<std::int64_t>(1, dal->daysTo(*al)))));
    return {c[0], c[1], giorno.toDateText()};
}

// Turns the drawn entry into the words of a request, the name first and its values after. An empty
// list means the archive has nothing to do it on.
QStringList PostazioneConcorrente::richiesta(Caso &caso, const PesoScrittura &voce, const Scenario::Mostrata &mostrata)
{
    // Counted also when no request comes of it. Number 1 gives the amount 11.08 and number 90
    // gives 100.07: the whole part grows each time, so no two amounts of a sequence are alike.
    const int n = ++m_numero;
    // Amounts of odd cents and texts of their own, so that a row written twice shows.
    const QString importo = QStringLiteral("%1.%2").arg(10 + n).arg(7 + n % 90, 2, 10, QLatin1Char('0'));
    const QString area = nomeArea(voce.area);
    // Puts name, area and booking in front of the values, the order that forse and scrivi read
    // them back in. Without a booking the request stays empty.
    const auto suPrenotazione = [&](const QString &nome, const QStringList &valori) -> QStringList {
        const std::int32_t p = prenotazione(caso, voce.area, mostrata);
        if (p == 0)
            return {};
        return QStringList{nome, area, QString::number(p)} + valori;
    };
    const auto ristoranti = [&](const char *condizione) {
        return m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE ") + QLatin1String(condizione)
                              + QStringLiteral(" ORDER BY Indice"));
    };
    switch (voce.scrittura) {
    case Scrittura::Ristorante: {
        const QStringList c = cameraInCasa(caso, mostrata);
        return c.isEmpty() ? QStringList() : QStringList{QStringLiteral("ristorante")} + c + QStringList{importo};
    }
    case Scrittura::RistoranteSu: {
        // Any stored restaurant booking will do here, while a removal takes only one that has
        // created a movement.
        const QStringList elenco = ristoranti("Indice > 0");
        const QStringList c = cameraInCasa(caso, mostrata);
        if (elenco.isEmpty() || c.isEmpty())
            return {};
        return {QStringLiteral("ristoranteSu"), caso.uno(elenco), c[0], c[1], importo};
    }
    case Scrittura::RistoranteTolto: {
        const QStringList elenco = ristoranti("IndiceMovimentoCreato > 0");
        return elenco.isEmpty() ? QStringList() : QStringList{QStringLiteral("ristoranteTolto"), caso.uno(elenco)};
    }
    case Scrittura::SpiaggiaInCamera: {
        // The area is always the beach, whatever area the entry carries.
        const std::int32_t s = prenotazione(caso, Area::Spiaggia, mostrata);
        if (s == 0)
            return {};
        return {QStringLiteral("spiaggiaInCamera"), QString::number(s), QString::number(caso.intero(8)),
                caso.su(50) ? QStringLiteral("1") : QStringLiteral("0")};
    }
    case Scrittura::Chiamata: {
        const QStringList c = cameraInCasa(caso, mostrata);
        return c.isEmpty() ? QStringList() : QStringList{QStringLiteral("chiamata"), QString::number(n), c[1], c[2], QString::number(100 + 7 * n)};
    }
    case Scrittura::EventoSky: {
        const QStringList c = cameraInCasa(caso, mostrata);
        return c.isEmpty() ? QStringList() : QStringList{QStringLiteral("sky"), c[1], c[2], importo};
    }
    case Scrittura::Acconto: return suPrenotazione(QStringLiteral("acconto"), {importo, QStringLiteral("Acconto altrove %1").arg(n)});
    case Scrittura::AccontoTolto: return suPrenotazione(QStringLiteral("accontoTolto"), {QString::number(caso.intero(8))});
    case Scrittura::Documento:
        return suPrenotazione(QStringLiteral("documento"), {caso.uno(QStringList{"Fattura", "Ricevuta Fiscale"}),
                                                            caso.su(50) ? QStringLiteral("1") : QStringLiteral("0")});
    case Scrittura::Ospite: return suPrenotazione(QStringLiteral("ospite"), {QStringLiteral("Altrove %1").arg(n)});
    case Scrittura::OspiteTolto: return suPrenotazione(QStringLiteral("ospiteTolto"), {QString::number(caso.intero(8))});
    case Scrittura::Servizio: return suPrenotazione(QStringLiteral("servizio"), {QStringLiteral("Servizio altrove %1").arg(n), importo});
    case Scrittura::PrezzoCamera:
        // The decimal sign here is a comma, unlike the point in the other amounts: number 1 gives
        // "301,08".
        return suPrenotazione(QStringLiteral("prezzoCamera"), {QStringLiteral("%1,%2").arg(300 + n).arg(7 + n % 90, 2, 10, QLatin1Char('0'))});
    case Scrittura::Nota: return suPrenotazione(QStringLiteral("nota"), {QStringLiteral("Nota altrove %1").arg(n)});
    case Scrittura::Chiusura: return suPrenotazione(QStringLiteral("chiusura"), {});
    case Scrittura::Cancellazione: return suPrenotazione(QStringLiteral("cancellazione"), {});
    }
    return {};
}

// To be called after forse and just before the operator's move, so that what the other workstation
// wrote is already part of the state before.
void PostazioneConcorrente::prima(const Scenario &scenario)
{
    if (!accesa())
        return;
    // No new reading is needed: m_ora was taken after the last write or the last checked move,
    // whichever came later.
    m_prima = m_ora;
    // Kept because the move itself may close the booking or show another.
    m_mostrataPrima = scenario.prenotazioneMostrata();
    m_registro.mostrate(scenario.righeMostrate());
}

// Judges the operator's move by the difference between m_prima and a new snapshot, and adds what
// it finds to the list. It also leaves m_ora up to date for the next write of the other
// workstation.
void PostazioneConcorrente::controlla(const Passo &passo, const Scenario &scenario, QStringList &violazioni)
{
    if (!accesa())
        return;
    // Faults of the other workstation's writes come out with the first move checked after them.
    violazioni << m_pendenti;
    m_pendenti.clear();
    m_ora = Istantanea::leggi(m_banco->db());
    // Success is known only by the exact text of the notice.
    const bool riuscita = passo.notizia == QLatin1String("Operazione Effettuata!");
    // The scenario is asked through the two functions whether a written value, or a name that
    // appears again, is allowed after this move.
    m_registro.controlla(m_prima, m_ora, riuscita,
                         [&](const RegistroAltraPostazione::Scritta &s) { return scenario.consente(s.tabella, s.chiave, s.colonna, s.valore, passo); },
                         [&](const QString &tabella, const QString &nome) { return scenario.consenteDiNuovo(tabella, nome, passo); }, violazioni);
    // Handed over only after the check, which has to judge the move by the rows shown before it.
    m_registro.mostrate(scenario.righeMostrate());

    // Refused because of what another workstation wrote: said, nothing written, no success told
    // (the restaurant list's automatic meals are written by its refreshes).
    const bool rifiutata = std::any_of(passo.domande.cbegin(), passo.domande.cend(),
                                       [](const RisposteCasuali::Domanda &d) { return d.rifiuto() && causataAltrove(d.testo); });
    if (rifiutata) {
        ++m_conti.rifiutiVisti;
        if (riuscita)
            violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo un rifiuto per l'altra postazione");
        // Measured against the state before the move, so the other workstation's own writes, made
        // earlier, are not blamed on the operator.
        const QStringList scritte = m_prima.diverse(m_ora, {QStringLiteral("TabellaPrenotazioniRistorante")});
        if (!scritte.isEmpty())
            violazioni << QStringLiteral("un'operazione rifiutata per l'altra postazione ha scritto in: ") + scritte.join(u',');
    }
    // A save always tells what became of it.
    if (scenario.salvataggio(passo.mossa) && passo.domande.isEmpty() && passo.notizia.isEmpty() && m_prima.diverse(m_ora).isEmpty())
        violazioni << QStringLiteral("un salvataggio non ha scritto nulla e non ha detto nulla");
    // A booking deleted elsewhere is never stored again under a new key by the form that showed it.
    const QString testata = testataDi(m_mostrataPrima.area);
    // A key found now but not before the move is new. If the booking on screen had been deleted
    // elsewhere, each new key in its table is reported as that booking stored again.
    if (m_mostrataPrima.chiave != 0 && m_registro.cancellata(testata, QString::number(m_mostrataPrima.chiave)))
        for (auto it = m_ora.tabelle.value(testata).cbegin(); it != m_ora.tabelle.value(testata).cend(); ++it)
            if (!m_prima.riga(testata, it.key()))
                violazioni << QStringLiteral("la prenotazione %1, cancellata dall'altra postazione, registrata di nuovo come %2")
                                  .arg(m_mostrataPrima.chiave)
                                  .arg(it.key());
    // Run after every move, so a total that went wrong is reported at the step where it first
    // shows.
    controllaTotali(violazioni);
}

void PostazioneConcorrente::controllaTotali(QStringList &violazioni) const
{
    // Each booking's deposits total is its deposits'; its total its lines', as each kind's save
    // works it out: a room booking every amount with its guests' boards (AddebitoCamera::allineaTotale)
    // and a hall booking every amount, less the discount, 0 with no amount at all; a beach booking
    // its priced lines less the discount.
    const QString somma = QStringLiteral("(SELECT SUM(m.Avere) FROM %1 m WHERE m.IndicePrenotazioneAssociata = p.Indice%2)");
    // For each kind of booking its table, the table of its lines and the SQL of its total. In
    // somma the second placeholder takes a further condition, which only the beach uses, to count
    // its priced lines alone.
    const struct {
        const char *testata, *righe;
        QString totale;
    } tipi[] = {
        {"TabellaPrenotazioni", "TabellaMovimenti",
         QStringLiteral("COALESCE(%1 - COALESCE(p.Abbuono, 0) + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento) FROM"
                        " TabellaAnagraficheAssociatePrenotazioni a WHERE a.IndicePrenotazioneAssociata = p.Indice), 0), 0)")
             .arg(somma.arg(QStringLiteral("TabellaMovimenti"), QString()))},
        {"TabellaPrenotazioniSale", "TabellaMovimentiSale",
         QStringLiteral("COALESCE(%1 - COALESCE(p.Abbuono, 0), 0)").arg(somma.arg(QStringLiteral("TabellaMovimentiSale"), QString()))},
        {"TabellaPrenotazioniSpiaggia", "TabellaMovimentiSpiaggia",
         QStringLiteral("COALESCE(%1, 0) - COALESCE(p.Abbuono, 0)")
             .arg(somma.arg(QStringLiteral("TabellaMovimentiSpiaggia"), QStringLiteral(" AND m.Tipo = 'Attrezzature'")))},
    };
    for (const auto &t : tipi) {
        // The three texts are put in by one call, so that nothing inside them is taken for a
        // placeholder. The columns are key, stored deposits, their lines' sum, stored total and
        // computed total.
        const QString sql = QStringLiteral("SELECT p.Indice, COALESCE(p.TotaleAcconto, 0), COALESCE((SELECT SUM(m.Dare) FROM %1 m WHERE"
                                           " m.IndicePrenotazioneAssociata = p.Indice AND m.Tipo = 'Acconto'), 0), COALESCE(p.Totale, 0),"
                                           " %2 FROM %3 p")
                                .arg(QString::fromLatin1(t.righe), t.totale, QString::fromLatin1(t.testata));
        for (const QString &r : m_banco->righe(sql)) {
            const QStringList c = r.split(u'|');
            // Compared in cents, because sums of floating point amounts can differ in the last
            // digits when the money is the same.
            if (centesimi(c[1].toDouble()) != centesimi(c[2].toDouble()))
                violazioni << QStringLiteral("%1 %2: acconti registrati %3, righe %4").arg(QString::fromLatin1(t.testata), c[0], c[1], c[2]);
            if (centesimi(c[3].toDouble()) != centesimi(c[4].toDouble()))
                violazioni << QStringLiteral("%1 %2: totale registrato %3, righe %4").arg(QString::fromLatin1(t.testata), c[0], c[3], c[4]);
        }
    }
}

} // namespace vm::soak
