// The restaurant form's sequences: the rows they start from, opening and closing, and the checks.
#include "tools/soak/ScenarioRistorante.h"

#include "tools/soak/Banco.h"

#include "restaurant/RicercaPrenotazioni.h"
#include "restaurant/forms/F_PrenotazioniRistorante.h"
#include "restaurant/forms/RestaurantForms.h"

#include "shared/Conversioni.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"
#include "reports/Printers.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace vm::soak {

using restaurant::F_PrenotazioniRistorante;
using R = restaurant::RicercaPrenotazioni;

namespace {

// A restaurant booking written by the automatic meals: linked to a guest of a room booking.
const QString kAutomatica = QStringLiteral("IndiceClientePrenotazione > 0 AND IndicePrenotazioneCamera > 0");

} // namespace

// Stores the rows every sequence starts from, already consistent with what controlla verifies:
// totals equal to their lines, and one restaurant booking charged to a room with its line and
// links in place.
void ScenarioRistorante::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    // The position in this list is what Ospite::cliente refers to, both here and in anagrafiche,
    // which is filled in the same order. Galli Elena, position 4, is a guest of no room.
    const char *clienti[][2] = {{"Rossi Anna", "C1"}, {"Bianchi Bruno", "C2"}, {"Verdi Carla", "C3"}, {"Neri Dario", "C4"},
                                {"Galli Elena", "C5"}};
    QList<std::int32_t> anagrafiche;
    for (const auto &[nome, codice] : clienti)
        anagrafiche << aggiungiRiga(db, QStringLiteral("TabellaAnagrafiche"),
                                    {{"RagSociale", QString::fromLatin1(nome)}, {"CodiceAnagrafica", QString::fromLatin1(codice)}});
    // Three room bookings around today (15/07), their guests on different boards, arrived or not.
    struct Ospite {
        int cliente;
        const char *trattamento;
        // Stored as it is in Arrivato, and also decides NroArrivo: 7 for an arrived guest, 0 for
        // one still expected.
        int arrivato;
    };
    struct Camera {
        const char *numero;
        int dal, al;
        QList<Ospite> ospiti;
    };
    // The stays cover the cases around day 15: room 101 is in the middle of its stay (13 to 18),
    // 102 arrives that day with its guest not yet arrived, 103 leaves that day.
    const Camera camere[] = {{"101", 13, 18, {{0, "Mezza Pensione", 1}, {1, "Pensione Completa", 1}}},
                             {"102", 15, 17, {{2, "Pernottamento e Colazione", 0}}},
                             {"103", 10, 15, {{3, "Pensione Completa", 1}}}};
    int numero = 0;
    for (const Camera &c : camere) {
        // The total of 500 is the 480 of the room line plus the 20 of the bar line written below,
        // with no discount. Changing one of these amounts alone would make controllaAddebiti
        // report the booking from the first move.
        const std::int32_t p = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioni"),
                                            {{"NumeroPrenotazione", ++numero}, {"DataPrenotazione", luglio(1)},
                                             {"PrezziACamera", true}, {"PrezziAPersona", false}, {"PrenotazioneChiusa", 0},
                                             {"Abbuono", 0.0}, {"Totale", 500.0}});
        aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("PrenotazioneCamera")}, {"IndiceRiga", 1},
                      {"NroCamera", QString::fromLatin1(c.numero)}, {"Dal", luglio(c.dal)}, {"Al", luglio(c.al)},
                      {"Avere", 480.0}, {"Iva", 10.0}, {"PrenotazioneChiusa", 0}});
        // An accessory of another type than "Ristorante", so altreRighe counts it among the rows
        // that restaurant moves must leave alone.
        aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Accessori")}, {"IndiceRiga", 1},
                      {"TipoAccessorio", QStringLiteral("Bar")}, {"Descrizione", QStringLiteral("Caffè")}, {"Qta", 1.0},
                      {"Avere", 20.0}, {"Iva", 10.0}, {"Data", luglio(c.dal)}, {"NroCamera", QString::fromLatin1(c.numero)}});
        // Restarts for each room booking, so the guests of room 101 are rows 1 and 2 and those of
        // the others start again from 1.
        int riga = 0;
        for (const Ospite &o : c.ospiti)
            aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                         {{"IndicePrenotazioneAssociata", p}, {"IndiceCliente", anagrafiche[o.cliente]},
                          {"CodiceAnagrafica", QString::fromLatin1(clienti[o.cliente][1])},
                          {"RagSociale", QString::fromLatin1(clienti[o.cliente][0])}, {"NroCameraCliente", QString::fromLatin1(c.numero)},
                          {"DataArrivo", luglio(c.dal)}, {"DataPartenza", luglio(c.al)},
                          {"TipoTrattamento", QString::fromLatin1(o.trattamento)}, {"NroArrivo", o.arrivato ? 7 : 0},
                          {"Arrivato", o.arrivato}, {"IndiceRiga", ++riga}});
    }
    // Bookings typed in: two dinners and a lunch today, one of them charged to room 101.
    const auto ristorante = [&](int giorno, const char *nome, const char *tipo, double persone, double prezzo) {
        // IndiceCliente is 0 and no guest or room booking is linked, so these rows do not meet
        // kAutomatica and are checked as bookings typed in.
        return aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniRistorante"),
                            {{"Data", luglio(giorno)}, {"IndiceCliente", 0}, {"RagSociale", QString::fromLatin1(nome)},
                             {"NroPersone", persone}, {"Ora", vm::DateTime::fromTime(20, 0)}, {"Tipo", QString::fromLatin1(tipo)},
                             {"Stato", QString()}, {"TipoPrenotazione", QStringLiteral("Esterna")}, {"Prezzo", prezzo},
                             {"CodiceAnagrafica", QString()}, {"NroCamera", QString()}});
    };
    // Day 14 here and day 16 below lie on either side of today, giving the form bookings on
    // neighbouring days too.
    ristorante(14, "Ferri Gino", "Cena", 2, 0);
    const std::int32_t addebitata = ristorante(15, "Rossi Anna", "Cena", 1, 35.5);
    ristorante(15, "Conti Ugo", "Cena", 4, 80);
    ristorante(15, "Sala Rita", "Pranzo", 2, 0);
    ristorante(16, "Moro Ivo", "Pranzo", 3, 45);
    // Relies on the first room booking having Indice 1. The description is "Ristorazione: "
    // followed by the meal, and day and amount are those of the booking, which is the form
    // lineeAlPasso expects of a line in step.
    const std::int32_t linea = aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                                            {{"IndicePrenotazioneAssociata", 1}, {"Tipo", QStringLiteral("Accessori")},
                                             {"TipoAccessorio", QStringLiteral("Ristorante")},
                                             {"Descrizione", QStringLiteral("Ristorazione: Cena")}, {"Qta", 1.0},
                                             {"Avere", 35.5}, {"Iva", 10.0}, {"Data", luglio(15)}, {"NroCamera", QStringLiteral("101")}});
    // The three links go together: controllaAddebiti looks for a line with this Indice, on this
    // room booking and with this room number.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = 1,"
                              " NroCameraDaAddebitare = '101', IndiceMovimentoCreato = ? WHERE Indice = ?"),
               {linea, addebitata});
    // The room booking's total counts the charge, as the charge leaves it.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = Totale + 35.5 WHERE Indice = 1"));
}

// Prepares one sequence: the settings the form reads, the printers, the registration of the forms,
// then the opening. The state kept from an earlier sequence is cleared before the form opens.
void ScenarioRistorante::apri(Banco &banco, Caso &)
{
    auto &c = banco.stato.configurazione;
    c.OraPropostaColazione = vm::DateTime::fromTime(8, 0);
    c.OraPropostaPranzo = vm::DateTime::fromTime(13, 0);
    c.OraPropostaCena = vm::DateTime::fromTime(20, 30);
    c.IvaRistorante = 10;
    // The printers are made on request and write their PDF files into the bench's own folder. The
    // function reaches the folder through m_banco, so the scenario and its bench must outlive its
    // use.
    contesto(banco).printers = [this] {
        reports::Printers p({}, QString());
        p.setPdfFolder(m_banco->cartella.path());
        return p;
    };
    // Must come before riapri, which opens the form by its name through these commands.
    restaurant::RestaurantForms::registerIn(*m_ctx, banco.commands);
    m_attesa.reset();
    m_legamiLetti.clear();
    riapri();
    // The starting point for scrittoAltrove, which tells by comparison with it which links another
    // desk has changed.
    m_legami = legami();
}

F_PrenotazioniRistorante *ScenarioRistorante::scheda() const
{
    return m_banco->forms.find<F_PrenotazioniRistorante>();
}

// Returns the open form, or opens one and returns it, so a move can call it without asking first.
// The reference is taken straight from scheda(), which means the command must have opened the form
// by the time it returns.
F_PrenotazioniRistorante &ScenarioRistorante::riapri()
{
    if (F_PrenotazioniRistorante *f = scheda())
        return *f;
    m_banco->commands.open(QStringLiteral("F_PrenotazioniRistorante"));
    F_PrenotazioniRistorante &f = *scheda();
    f.activateWindow();
    Banco::assesta();
    return f;
}

// Maps each booking's Indice to the text of its whole row, so two snapshots show additions,
// changes and deletions. The first field is the result of kAutomatica: a value beginning with "1|"
// is an automatic meal, and controllaRegistrazione relies on that position.
QMap<QString, QString> ScenarioRistorante::prenotazioni() const
{
    QMap<QString, QString> out;
    const QMap<QString, QStringList> g =
        m_banco->gruppi(QStringLiteral("SELECT Indice, (") + kAutomatica + QStringLiteral("), * FROM TabellaPrenotazioniRistorante"));
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        out[it.key()] = it.value().join(u'\n');
    return out;
}

// One text of what restaurant moves must leave unchanged: room bookings, their other lines, their
// guests and the registry. With conSaldato false a constant 0 takes the place of Saldato, so a
// change of that field alone does not show.
QString ScenarioRistorante::altreRighe(bool conSaldato) const
{
    // A room booking's header but its total, which follows the charges (checked in controllaAddebiti).
    return (m_banco->righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, DataPrenotazione, PrezziACamera, PrezziAPersona,"
                                          " PrenotazioneChiusa, Abbuono, TotaleAcconto, ")
                           + (conSaldato ? QStringLiteral("Saldato") : QStringLiteral("0"))
                           + QStringLiteral(", Stato FROM TabellaPrenotazioni ORDER BY Indice"))
            + m_banco->righe(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE NOT (Tipo = 'Accessori'"
                                            " AND TipoAccessorio = 'Ristorante') ORDER BY Indice"))
            + m_banco->righe(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice"))
            + m_banco->righe(QStringLiteral("SELECT * FROM TabellaAnagrafiche ORDER BY Indice")))
        .join(u'\n');
}

// The restaurant charge lines, which altreRighe filters out, so that a change to them can be
// judged by its own rule.
QString ScenarioRistorante::lineeAddebito() const
{
    return m_banco
        ->righe(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Tipo = 'Accessori' AND TipoAccessorio = 'Ristorante'"
                               " ORDER BY Indice"))
        .join(u'\n');
}

QMap<QString, QString> ScenarioRistorante::lineeLegate() const
{
    // Each restaurant line by its Indice: its own fields, then the day, meal and price of the
    // booking that points at it.
    QMap<QString, QString> out;
    // The LEFT JOIN keeps a line that no booking points at, with its last three fields null. The
    // order of the columns matters: lineeAlPasso reads them by position, counting from the one
    // after m.Indice.
    const QMap<QString, QStringList> g = m_banco->gruppi(QStringLiteral(
        "SELECT m.Indice, m.IndicePrenotazioneAssociata, m.Data, m.Descrizione, m.Avere, m.Iva, m.NroCamera, p.Data, p.Tipo, p.Prezzo"
        " FROM TabellaMovimenti m LEFT JOIN TabellaPrenotazioniRistorante p ON p.IndiceMovimentoCreato = m.Indice"
        " WHERE m.Tipo = 'Accessori' AND m.TipoAccessorio = 'Ristorante'"));
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        out[it.key()] = it.value().join(u'\n');
    return out;
}

bool ScenarioRistorante::lineeAlPasso() const
{
    // A save of a charged booking keeps its line in step: the same lines, on the same room
    // bookings, each changed one carrying its booking's day and meal, and its price where the
    // price changed.
    const QMap<QString, QString> ora = lineeLegate();
    // A line added or removed is not a line kept in step. The keys come out of both maps sorted,
    // so the two lists can be compared directly.
    if (ora.keys() != m_lineeLegatePrima.keys())
        return false;
    for (auto it = ora.cbegin(); it != ora.cend(); ++it) {
        // Suppose the booking moves to day 16 and its price stays 35.5: line day and booking day
        // agree, the amount is as before, and the line passes. If the amount became 40 it would
        // have to equal the booking's price; an amount left alone is accepted whatever that price
        // is.
        const QStringList p = m_lineeLegatePrima.value(it.key()).split(u'|'), d = it.value().split(u'|');
        if (p == d)
            continue;
        // 0 room booking, 1 day, 2 description, 3 amount, 4 VAT, 5 room; 6-8 the booking's day, meal, price.
        if (d.size() < 9 || p.size() < 9 || d[0] != p[0] || d[4] != p[4] || d[5] != p[5] || d[1] != d[6]
            || d[2] != QStringLiteral("Ristorazione: ") + d[7] || (d[3] != p[3] && d[3] != d[8]))
            return false;
    }
    return true;
}

// Takes the state that controlla compares with once the move is over, and clears what the previous
// move left behind.
void ScenarioRistorante::prima()
{
    m_prima = prenotazioni();
    m_altrePrima = altreRighe();
    // Whether Saldato may change depends on an answer given during the move, so both versions are
    // taken now and controlla picks one afterwards.
    m_altrePrimaSenzaSaldato = altreRighe(false);
    m_lineeLegatePrima = lineeLegate();
    m_lineePrima = lineeAddebito();
    m_mostratePrima.clear();
    // Row 0 is the heading. The cell is turned into a whole number and back to text, so that it
    // has the same form as the keys of prenotazioni().
    if (const F_PrenotazioniRistorante *f = scheda())
        for (int r = 1; r < f->RigheArt->rows(); ++r)
            m_mostratePrima << QString::number(std::lround(vm::db::TextRules::val(f->RigheArt->textMatrix(r, R::CIndice))));
    // An empty m_attesa tells controllaRegistrazione that the move pressed no save of its own, so
    // an expectation left from an earlier move would be checked against the wrong one.
    m_attesa.reset();
    m_voce.reset();
    m_promptRegistra = 0;
    // An entry with unsaved changes may be stored on the way out of it, before the move proper.
    // Its content is kept to recognise that save among the bookings changed.
    if (const F_PrenotazioniRistorante *f = scheda(); f && f->hasUnsavedChanges())
        m_voce = voce(*f);
}

// Tells whether the operator answered Yes to saving the entry being left. The question is compared
// in full, so a different wording in the form would make this false.
bool ScenarioRistorante::uscitaSalvata(const Passo &passo)
{
    return std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const auto &d) {
        return d.testo == QLatin1String("Salvare le modifiche apportate?") && d.risposta == vm::ui::Answer::Yes;
    });
}

// The stored booking in the same five-field text that attesa builds from the entry, so the two can
// be compared as strings. The booking must exist: the callers pass keys just read from the table.
QString ScenarioRistorante::registrata(const QString &indice) const
{
    vm::db::Recordset rs = m_banco->db().openRecordset(
        QStringLiteral("SELECT Data, RagSociale, Tipo, NroPersone, Prezzo FROM TabellaPrenotazioniRistorante WHERE Indice = ?"),
        {indice.toInt()});
    return QStringList{rs.value(0).toDate().toDateText(), rs.value(1).toString(), rs.value(2).toString(),
                       QString::number(rs.value(3).toDouble()), QString::number(centesimi(rs.value(4).toDouble()))}
        .join(u'|');
}

// People and price are converted from the typed text to numbers before being written out, so
// "35,5" and "35,50" count as the same price. Field order must match registrata.
QString ScenarioRistorante::attesa(const Attesa &a)
{
    return QStringList{a.data, a.ragSociale, a.tipo, QString::number(shared::ConvertiInNumero(a.nroPersone)),
                       QString::number(centesimi(shared::ConvertiInNumero(a.prezzo)))}
        .join(u'|');
}

// Judges one move in steps: whether its notice agrees with the answers given, whether rows outside
// its reach changed, which bookings went, then the saved booking, the charges and the list shown.
// Each breach adds its own message and the later checks still run.
void ScenarioRistorante::controlla(const Passo &passo, QStringList &violazioni)
{
    // "Elimina Visualizzati" that left some bookings names them in place of its notice.
    // It also leaves the dinners a closing invoice billed when the operator keeps their charges.
    const bool tenuteFatturate = passo.mossa == QLatin1String("elimina visualizzati")
                                 && std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const auto &d) {
                                        // An answer other than Yes counts as keeping the charge,
                                        // so a question closed without a choice is treated like a
                                        // No.
                                        return d.risposta != vm::ui::Answer::Yes
                                               && d.testo.contains(QStringLiteral("è già stata fatturata a saldo: togliere comunque l'addebito?"));
                                    });
    // A partial deletion may come without the success notice, so it is recognised by its
    // questions: charges kept on invoiced bookings, or the message naming bookings changed or
    // added meanwhile.
    const bool inParte = passo.mossa == QLatin1String("elimina visualizzati")
                         && (tenuteFatturate || std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const auto &d) {
                                return d.testo.startsWith(QLatin1String("Attenzione, le prenotazioni seguenti sono state modificate o aggiunte"));
                            }));
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!");
    // Either outcome entitles the move to have deleted bookings and touched charge lines.
    const bool fatto = successo || inParte;
    // After the entry's own save, a refusal or a No may be that save's, the notice the move's.
    const bool dueSalvataggi = uscitaSalvata(passo);
    if (successo && !dueSalvataggi && passo.rifiutato())
        violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo un rifiuto");
    // A No normally stops a move, so a success after it is reported. Two questions are excepted
    // because the move goes on after a No: the one about existing charges, and the one on keeping
    // an invoiced charge during "elimina visualizzati".
    for (const auto &d : passo.domande)
        if (successo && !dueSalvataggi && d.risposta != vm::ui::Answer::Yes && d.pulsanti == vm::ui::Buttons::YesNo
            && !d.testo.contains(QLatin1String("esistono degli addebiti"))
            && !(tenuteFatturate && d.testo.contains(QLatin1String("togliere comunque l'addebito"))))
            violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo No a: ") + d.testo;
    // A room booking invoiced in full is left not settled by what changes its charges after a Yes.
    const bool fatturataSi = std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const auto &d) {
        return d.risposta == vm::ui::Answer::Yes && d.testo.contains(QStringLiteral("è già stata fatturata a saldo"));
    });
    // After a Yes on an invoiced booking, the snapshots without Saldato are compared, so just that
    // field is excused; the rest of the rows must still be identical.
    if (fatturataSi ? altreRighe(false) != m_altrePrimaSenzaSaldato : altreRighe() != m_altrePrima)
        violazioni << QStringLiteral("una prenotazione camera, un suo ospite, una riga non del ristorante o l'anagrafica è cambiata");
    // A changed line needs either a completed move or a line that followed its booking, as happens
    // when a charged booking is saved.
    if (lineeAddebito() != m_lineePrima && !fatto && !lineeAlPasso())
        violazioni << QStringLiteral("una riga di addebito del ristorante è cambiata senza \"Operazione Effettuata!\"");

    const QMap<QString, QString> dopo = prenotazioni();
    QSet<QString> tolte;
    // With bookings 1, 2 and 3 before and 1 and 3 after, tolte holds 2. New bookings are not
    // looked at here.
    for (auto it = m_prima.cbegin(); it != m_prima.cend(); ++it)
        if (!dopo.contains(it.key()))
            tolte << it.key();
    if (!tolte.isEmpty() && !fatto)
        violazioni << QStringLiteral("prenotazioni cancellate senza \"Operazione Effettuata!\": ") + QStringList(tolte.values()).join(u',');
    // A partial deletion has to stay within the list: with 2, 3 and 4 shown, removing 2 and 4
    // passes, while removing 5 as well is reported.
    if (inParte && !m_mostratePrima.contains(tolte))
        violazioni << QStringLiteral("\"Elimina Visualizzati\" ha cancellato [%1], la lista mostrava [%2]")
                          .arg(QStringList(tolte.values()).join(u','), QStringList(m_mostratePrima.values()).join(u','));
    // A full deletion must match the list exactly, so a shown booking left in place is reported
    // just like one removed without being shown.
    if (passo.mossa == QLatin1String("elimina visualizzati") && successo && !inParte && tolte != m_mostratePrima)
        violazioni << QStringLiteral("\"Elimina Visualizzati\" ha cancellato [%1], la lista mostrava [%2]")
                          .arg(QStringList(tolte.values()).join(u','), QStringList(m_mostratePrima.values()).join(u','));
    controllaRegistrazione(passo, dopo, violazioni);
    controllaAddebiti(violazioni);
    // controllaLista uses the form without testing for it, and a move may have closed it.
    if (scheda())
        controllaLista(violazioni);
    // Taken last, so that the charges this move changed are not later mistaken by scrittoAltrove
    // for the work of another desk.
    m_legami = legami();
}

// Finds the typed bookings that differ after the move, sets aside the one stored by leaving the
// entry, and compares what remains with the save the move attempted. Deleted bookings are handled
// in controlla.
void ScenarioRistorante::controllaRegistrazione(const Passo &passo, const QMap<QString, QString> &dopo, QStringList &violazioni) const
{
    // Bookings typed in change only by a save, a charge, its undoing or a deletion; the automatic
    // meals also by every refresh.
    QStringList cambiate;
    // A booking absent from m_prima yields an empty text and so counts as changed, which is how
    // new ones get into the list. Rows beginning with "1|" are automatic meals and are skipped.
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
        if (m_prima.value(it.key()) != it.value() && !it.value().startsWith(QLatin1String("1|")))
            cambiate << it.key();
    // The entry left with "Sì" may have been saved as it was shown (its own booking, or a new one):
    // a booking stored so is no change of the move's. Its save declined, the move may go on with
    // the same booking: what else changed is the move's, checked below.
    if (m_voce && uscitaSalvata(passo)) {
        const auto salvata = std::find_if(cambiate.cbegin(), cambiate.cend(), [&](const QString &k) {
            // An entry with an index must be that very booking; an entry without one may be any
            // booking that did not exist before. In both cases the stored content has to match
            // too, otherwise the change stays charged to the move.
            return (m_voce->indice > 0 ? k.toInt() == m_voce->indice : !m_prima.contains(k)) && registrata(k) == attesa(*m_voce);
        });
        if (salvata != cambiate.cend())
            cambiate.removeAt(salvata - cambiate.cbegin());
    }
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!");
    // The move's own save answered from its own prompts when the entry's save came before it.
    const qsizetype da = uscitaSalvata(passo) ? std::min(m_promptRegistra, passo.domande.size()) : 0;
    // The earlier questions belong to the entry's save and must not count here. With
    // m_promptRegistra at 2 and five questions, those in positions 2 to 4 are judged; the limit
    // set by std::min keeps the start within the list.
    const bool rifiutata = std::any_of(passo.domande.cbegin() + da, passo.domande.cend(), [](const auto &d) {
        return d.rifiuto() || (d.pulsanti == vm::ui::Buttons::YesNo && d.risposta != vm::ui::Answer::Yes);
    });
    // Without a save of its own, as in a charge or its undoing, the move may change bookings
    // provided it ended with the success notice.
    if (!m_attesa) {
        if (!cambiate.isEmpty() && !successo)
            violazioni << QStringLiteral("prenotazioni cambiate senza un salvataggio: ") + cambiate.join(u',');
        return;
    }
    // After a refusal or a No nothing may have been written, and there is no stored result to
    // compare, so the check ends here.
    if (rifiutata) {
        if (!cambiate.isEmpty())
            violazioni << QStringLiteral("un salvataggio rifiutato ha cambiato: ") + cambiate.join(u',');
        return;
    }
    if (cambiate.size() > 1)
        violazioni << QStringLiteral("un salvataggio ha cambiato più prenotazioni: ") + cambiate.join(u',');
    // A save that leaves the booking exactly as it was is no breach, and there is then no row to
    // compare.
    if (cambiate.isEmpty())
        return;
    const QString k = cambiate.first();
    // A save of an existing booking has to land on that booking. The test on m_prima leaves out
    // one that was already gone when the move began, for which no such match can be asked.
    if (m_attesa->indice > 0 && m_prima.contains(QString::number(m_attesa->indice)) && k.toInt() != m_attesa->indice)
        violazioni << QStringLiteral("il salvataggio della prenotazione %1 ha cambiato la %2").arg(m_attesa->indice).arg(k);
    if (registrata(k) != attesa(*m_attesa))
        violazioni << QStringLiteral("prenotazione %1: scritta [%2], registrata [%3]").arg(k, attesa(*m_attesa), registrata(k));
    // A customer chosen from the list is stored with the registry's own name and code.
    if (!m_attesa->scelto.isEmpty()) {
        // Read through the stored IndiceCliente, so the link itself is tested. If it points at no
        // registry row the result is empty and differs from the expected text, for example "Rossi
        // Anna|C1".
        const QStringList cliente = m_banco->righe(
            QStringLiteral("SELECT a.RagSociale, a.CodiceAnagrafica FROM TabellaPrenotazioniRistorante p INNER JOIN"
                           " TabellaAnagrafiche a ON a.Indice = p.IndiceCliente WHERE p.Indice = ?"),
            {k.toInt()});
        const QString scelto = m_attesa->scelto + u'|'
                               + m_banco->righe(QStringLiteral("SELECT CodiceAnagrafica FROM TabellaAnagrafiche WHERE RagSociale = ?"),
                                                {m_attesa->scelto})
                                     .value(0);
        if (cliente.value(0) != scelto)
            violazioni << QStringLiteral("prenotazione %1: cliente scelto [%2], registrato [%3]").arg(k, scelto, cliente.value(0));
    }
}

// Checks the links and sums between restaurant and room bookings directly on the tables, so it
// holds whether the form is open or closed.
void ScenarioRistorante::controllaAddebiti(QStringList &violazioni) const
{
    // Every charged booking names its own restaurant line, on the room booking and room it shows.
    const QStringList orfane = m_banco->righe(QStringLiteral(
        "SELECT p.Indice FROM TabellaPrenotazioniRistorante p WHERE p.IndiceMovimentoCreato > 0 AND NOT EXISTS (SELECT 1"
        " FROM TabellaMovimenti m WHERE m.Indice = p.IndiceMovimentoCreato AND m.Tipo = 'Accessori'"
        " AND m.TipoAccessorio = 'Ristorante' AND m.IndicePrenotazioneAssociata = p.IndicePrenotazioneDaAddebitare"
        " AND m.NroCamera = p.NroCameraDaAddebitare) AND EXISTS (SELECT 1 FROM TabellaPrenotazioni c"
        " WHERE c.Indice = p.IndicePrenotazioneDaAddebitare)"));
    if (!orfane.isEmpty())
        violazioni << QStringLiteral("prenotazioni addebitate senza la loro riga: ") + orfane.join(u',');
    // Two bookings naming the same line would make one charge stand for two meals, and undoing one
    // would take away the charge of the other.
    const QStringList doppie = m_banco->righe(QStringLiteral(
        "SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE IndiceMovimentoCreato > 0"
        " GROUP BY IndiceMovimentoCreato HAVING COUNT(*) > 1"));
    if (!doppie.isEmpty())
        violazioni << QStringLiteral("righe di addebito di più prenotazioni: ") + doppie.join(u',');
    // Every room booking's stored total is what its lines make: amounts less discount plus board.
    for (const QString &r : m_banco->righe(QStringLiteral(
             "SELECT p.Indice, p.Totale, COALESCE((SELECT SUM(m.Avere) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata"
             " = p.Indice) - COALESCE(p.Abbuono, 0) + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento) FROM"
             " TabellaAnagraficheAssociatePrenotazioni a WHERE a.IndicePrenotazioneAssociata = p.Indice), 0), 0)"
             " FROM TabellaPrenotazioni p"))) {
        const QStringList c = r.split(u'|');
        // Both sides go through centesimi, so small differences left by adding decimal amounts do
        // not count as a wrong total.
        if (centesimi(shared::ConvertiInNumero(c.value(1))) != centesimi(shared::ConvertiInNumero(c.value(2))))
            violazioni << QStringLiteral("prenotazione camera %1: totale %2, righe %3").arg(c.value(0), c.value(1), c.value(2));
    }
}

// Compares each row of the open list, and then the booking in the entry, with the table. A
// difference in the charge is excused when it is one the form could have read before another desk
// changed it.
void ScenarioRistorante::controllaLista(QStringList &violazioni) const
{
    const F_PrenotazioniRistorante &f = *scheda();
    for (int r = 1; r < f.RigheArt->rows(); ++r) {
        const QString k = QString::number(std::lround(vm::db::TextRules::val(f.RigheArt->textMatrix(r, R::CIndice))));
        const QStringList registrata = m_banco->righe(
            QStringLiteral("SELECT RagSociale, NroPersone, Tipo, NroCameraDaAddebitare FROM TabellaPrenotazioniRistorante"
                           " WHERE Indice = ?"),
            {k.toInt()});
        // The columns are joined in the order of the SELECT above, so the two texts can be
        // compared whole.
        const QString mostrata = QStringList{f.RigheArt->textMatrix(r, R::CRagSociale), f.RigheArt->textMatrix(r, R::CNroPersone),
                                             f.RigheArt->textMatrix(r, R::CTipo), f.RigheArt->textMatrix(r, R::CCameraAddebito)}
                                     .join(u'|');
        // Null fields are first turned into empty ones, as the grid shows them. If the list says
        // room 101 and another desk has since taken the charge away, the texts differ, but name,
        // people and meal agree and comeLetto finds 101 among the earlier values, so nothing is
        // reported.
        if (registrata.isEmpty())
            violazioni << QStringLiteral("la lista mostra la prenotazione %1, che non esiste più").arg(k);
        else if (QString(registrata.first()).replace(QLatin1String("|NULL"), QLatin1String("|")) != mostrata
                 && !(QString(registrata.first()).section(u'|', 0, 2).replace(QLatin1String("NULL"), QString()) == mostrata.section(u'|', 0, 2)
                      && comeLetto(k, mostrata.section(u'|', 3), false)))
            violazioni << QStringLiteral("prenotazione %1: mostrata [%2], registrata [%3]").arg(k, mostrata, registrata.first());
    }
    // The entry's "already charged" mark is the stored one.
    const auto indice = std::lround(vm::db::TextRules::val(f.IndicePrenotazione->text()));
    // An index of 0 or less means the entry holds no stored booking, so there is no mark to
    // compare.
    if (indice > 0) {
        const QStringList legame =
            m_banco->righe(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"),
                           {std::int32_t(indice)});
        // A booking deleted in the meantime gives no row and is passed over. Otherwise the mark
        // must agree with the stored link or with a value the link had earlier in the sequence.
        if (!legame.isEmpty() && (legame.first().toLongLong() > 0) != f.MovimentoGiaAddebitato
            && !comeLetto(QString::number(indice), f.MovimentoGiaAddebitato ? QStringLiteral("1") : QStringLiteral("0"), true))
            violazioni << QStringLiteral("la prenotazione %1 in modifica è segnata %2addebitata").arg(indice).arg(
                              f.MovimentoGiaAddebitato ? QString() : QStringLiteral("non "));
    }
}

// Maps each booking to its room and whether it is charged: "101|1" for the seeded dinner, "|0" for
// one with no charge. Nulls are replaced, so an unset link and a cleared one look the same.
QMap<QString, QString> ScenarioRistorante::legami() const
{
    QMap<QString, QString> out;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, COALESCE(NroCameraDaAddebitare, ''), COALESCE(IndiceMovimentoCreato, 0) > 0"
                                                          " FROM TabellaPrenotazioniRistorante")))
        out.insert(r.section(u'|', 0, 0), r.section(u'|', 1));
    return out;
}

// Looks for the shown value among those the booking's link had before other desks changed it: the
// second part, charged or not, when soloAddebitata is true, the room number otherwise.
bool ScenarioRistorante::comeLetto(const QString &indice, const QString &mostrato, bool soloAddebitata) const
{
    for (const QString &letto : m_legamiLetti.value(indice))
        if ((soloAddebitata ? letto.section(u'|', 1) : letto.section(u'|', 0, 0)) == mostrato)
            return true;
    return false;
}

bool ScenarioRistorante::consenteDiNuovo(const QString &tabella, const QString &, const Passo &passo) const
{
    // A booking whose charge was taken back elsewhere, charged again by the operator.
    return tabella == QLatin1String("TabellaMovimenti") && passo.mossa == QLatin1String("addebita")
           && passo.notizia == QLatin1String("Operazione Effettuata!");
}

void ScenarioRistorante::scrittoAltrove()
{
    // The charges another desk changed: the list and the entry show them as they read them.
    const QMap<QString, QString> ora = legami();
    // The value being replaced is remembered, once each: when "101|1" becomes "|0" elsewhere,
    // "101|1" joins the accepted readings of that booking. Bookings new since the last snapshot
    // have no earlier value to keep.
    for (auto it = ora.cbegin(); it != ora.cend(); ++it)
        if (m_legami.contains(it.key()) && m_legami[it.key()] != it.value() && !m_legamiLetti[it.key()].contains(m_legami[it.key()]))
            m_legamiLetti[it.key()] << m_legami[it.key()];
    // Moves the comparison point forward, so the next outside write is measured from this one and
    // intermediate values are remembered too.
    m_legami = ora;
}

QList<PesoScrittura> ScenarioRistorante::scrittureAltrove() const
{
    const Area c = Area::Camere;
    // The last number is the weight of each kind of write. The weights add up to 16, and the first
    // two, on restaurant charges, take 5 of them, since those are the writes that touch what this
    // form shows.
    return {{Scrittura::RistoranteSu, c, 3}, {Scrittura::RistoranteTolto, c, 2}, {Scrittura::Ristorante, c, 1},
            {Scrittura::Chiamata, c, 1},     {Scrittura::EventoSky, c, 1},       {Scrittura::Acconto, c, 1},
            {Scrittura::AccontoTolto, c, 1}, {Scrittura::Ospite, c, 1},          {Scrittura::OspiteTolto, c, 1},
            {Scrittura::Nota, c, 1},         {Scrittura::PrezzoCamera, c, 1},    {Scrittura::Chiusura, c, 1},
            {Scrittura::Cancellazione, c, 1}};
}

// Names the table and key of each booking in the list, read from the grid and not from the
// database, so a booking deleted elsewhere is still named while it is shown. With the form closed
// the result is empty.
QList<RigaMostrata> ScenarioRistorante::righeMostrate() const
{
    QList<RigaMostrata> out;
    if (const F_PrenotazioniRistorante *f = scheda())
        for (int r = 1; r < f->RigheArt->rows(); ++r)
            out.append({QStringLiteral("TabellaPrenotazioniRistorante"),
                        QString::number(std::lround(vm::db::TextRules::val(f->RigheArt->textMatrix(r, R::CIndice))))});
    return out;
}

// Tells whether the move was entitled to alter a given value, judging by the questions answered
// Yes and by the kind of move. A table not named here is refused.
bool ScenarioRistorante::consente(const QString &tabella, const QString &, const QString &colonna, const QString &valore,
                                  const Passo &passo) const
{
    // Looks for a fragment of the question, since the full text may carry details of the booking.
    // The fragments contain accented letters, hence the conversion from UTF-8.
    const auto si = [&](const char *domanda) {
        return std::any_of(passo.domande.cbegin(), passo.domande.cend(), [&](const RisposteCasuali::Domanda &d) {
            return d.risposta == vm::ui::Answer::Yes && d.testo.contains(QString::fromUtf8(domanda));
        });
    };
    // A charge is taken back, with the booking or not, after a Yes to a question about it.
    const bool tolto = si("cancellare l'addebito") || si("esistono degli addebiti") || si("cancellerà tutte le prenotazioni visualizzate");
    // A save of a charged booking takes its line along (checked in lineeAlPasso).
    if (tabella == QLatin1String("TabellaMovimenti"))
        return tolto || lineeAlPasso();
    // Besides a confirmed removal, "addebita" may write over a named column, but just where the
    // value is "0" or empty, that is where no charge is recorded. A change given without a column
    // is not covered by this exception.
    if (tabella == QLatin1String("TabellaPrenotazioniRistorante"))
        // A booking whose charge was taken back elsewhere may be charged again.
        return tolto || si("cancellare la prenotazione selezionata")
               || (!colonna.isEmpty() && passo.mossa == QLatin1String("addebita") && (valore == QLatin1String("0") || valore.isEmpty()));
    // This scenario's own stand-in for another workstation.
    return tabella == QLatin1String("TabellaAnagraficheAssociatePrenotazioni")
           && passo.mossa == QLatin1String("un ospite lascia la camera (altra postazione)");
}

} // namespace vm::soak
