// The beach booking form's sequences: the rows they start from, the moves and the checks.
#include "tools/soak/ScenarioPrenotazioneSpiaggia.h"

#include "tools/soak/Banco.h"

#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "bookings/CampiScheda.h"
#include "planning/StoricoElenchi.h"
#include "shared/AvailabilityRules.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTreeWidget>
#include <QGroupBox>
#include <QTest>

namespace vm::soak {

using beach::F_PrenotazioneSpiaggia;
using bookings::CampiScheda;

void ScenarioPrenotazioneSpiaggia::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    aggiungiRiga(db, QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                 {{"Attrezzatura", QStringLiteral("Lettino")}, {"CodiceAttrezzatura", QStringLiteral("LET")}});
    for (const auto &[codice, tipo, prezzo] : {std::tuple{"01", "Articolo", 15.0}, std::tuple{"LET", "Attrezzatura", 5.0}})
        aggiungiRiga(db, QStringLiteral("TabellaListinoSpiaggia"),
                     {{"Listino", QStringLiteral("Estate")}, {"Codice", QString::fromLatin1(codice)}, {"Dal", luglio(1)},
                      {"Al", luglio(62)}, {"Giorni", QStringLiteral("01")}, {"Prezzo", prezzo}, {"Iva", 22.0},
                      {"Settore", QStringLiteral("A")}, {"Tipo", QString::fromLatin1(tipo)}});
    // Four bookings of July, each a place or two with a line each, a customer and a deposit.
    for (int n = 1; n <= 4; ++n) {
        const std::int32_t p = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                            {{"NumeroPrenotazione", n}, {"DataPrenotazione", luglio(n)}, {"Stato", QString()},
                                             {"Saldato", 0}, {"Abbuono", n == 2 ? 5.0 : 0.0}, {"TotaleAcconto", 10.0}});
        for (int k = 1; k <= 1 + n % 2; ++k) {
            const QString numero = QString::number(n * 10 + k);
            aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                         {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("PrenotazioneArticolo")}, {"IndiceRiga", k},
                          {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Numero", numero},
                          {"Dal", luglio(10)}, {"Al", luglio(15)}});
            aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                         {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Attrezzature")}, {"IndiceRiga", k},
                          {"Dal", luglio(10)}, {"Al", luglio(15)}, {"Listino", QStringLiteral("Estate")},
                          {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Qta", 1.0},
                          {"PrezzoUnitario", 90.0}, {"Avere", 90.0}, {"Iva", 22.0}, {"CodiceArticoloRiferimento", QStringLiteral("01")},
                          {"NumeroArticoloRiferimento", numero}, {"IndiceTab", k}});
        }
        aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Acconto")}, {"Dare", 10.0}, {"Data", luglio(1)}});
        aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                     {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Cliente %1").arg(n)}, {"IndiceRiga", 1}});
    }
    // A room booking in house all July, with an arrived guest: the beach bookings are charged to it.
    const std::int32_t camere = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioni"), {{"Totale", 0.0}});
    aggiungiRiga(db, QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere}, {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                          {"NroCamera", QStringLiteral("101")}, {"Dal", luglio(1)}, {"Al", luglio(31)}});
    aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                 {{"IndicePrenotazioneAssociata", camere}, {"NroCameraCliente", QStringLiteral("101")},
                  {"RagSociale", QStringLiteral("Ospite")}, {"Arrivato", 1}});
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = (SELECT sum(Avere) FROM TabellaMovimentiSpiaggia WHERE"
                              " IndicePrenotazioneAssociata = TabellaPrenotazioniSpiaggia.Indice) - Abbuono"));
}

void ScenarioPrenotazioneSpiaggia::apri(Banco &banco, Caso &caso)
{
    banco.stato.configurazione.StagionaleDal = QStringLiteral("01/06");
    banco.stato.configurazione.StagionaleAl = QStringLiteral("15/09");
    contesto(banco).apriDocumento = [] {}; // the document form is not part of these sequences
    banco.stato.fattura.AliquoteIva[1] = 22;
    beach::PrenotazioneSpiaggiaForms::registerIn(*m_ctx, banco.commands);
    riapri(caso);
}

F_PrenotazioneSpiaggia *ScenarioPrenotazioneSpiaggia::scheda() const
{
    return m_banco->forms.find<F_PrenotazioneSpiaggia>();
}

void ScenarioPrenotazioneSpiaggia::consegnaPosti(Caso &caso)
{
    auto &elenco = m_banco->stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    const int n = 1 + caso.intero(3);
    for (int i = 1; i <= n; ++i) {
        const int dal = 1 + caso.intero(25);
        elenco[std::size_t(i)] = {QStringLiteral("01"), QString::number(1 + caso.intero(60)), luglio(dal).toDateText(),
                                  luglio(dal + caso.intero(6)).toDateText()};
    }
    beach::PrenotazioneSpiaggiaForms::apri(*m_ctx);
    elenco = {};
}

void ScenarioPrenotazioneSpiaggia::riapri(Caso &caso)
{
    if (scheda())
        return;
    if (caso.su(30)) {
        consegnaPosti(caso);
    } else {
        const QStringList indici = m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSpiaggia"));
        m_banco->stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indici.isEmpty() ? 0 : caso.uno(indici).toInt();
        beach::PrenotazioneSpiaggiaForms::apri(*m_ctx);
    }
    Banco::assesta();
}

void ScenarioPrenotazioneSpiaggia::aggiungiPosto(Caso &caso)
{
    F_PrenotazioneSpiaggia *f = scheda();
    f->TabArticoli->setCurrentIndex(f->TabArticoli->count() - 1);
    const int dal = 1 + caso.intero(25);
    f->AggiungiCodiceArticolo->setText(QStringLiteral("01"));
    f->AggiungiDescrizioneArticolo->setEditText(QStringLiteral("Ombrellone"));
    f->AggiungiNumeroArticolo->setText(QString::number(1 + caso.intero(60)));
    f->AggiungiDal->setText(luglio(dal).toDateText());
    f->AggiungiAl->setText(luglio(dal + caso.intero(6) - (caso.su(10) ? 3 : 0)).toDateText());
    f->Command5->click();
    if (f->Command2->isEnabled())
        f->Command2->click();
    else
        f->Command7->click();
}

void ScenarioPrenotazioneSpiaggia::inserisciRiga(Caso &caso)
{
    F_PrenotazioneSpiaggia *f = scheda();
    if (f->TabArticoli->currentIndex() >= f->TabArticoli->count() - 1)
        return;
    const bool attrezzatura = caso.su(50);
    QRadioButton *opzione = attrezzatura ? f->Attrezzature : f->Articoli;
    if (!opzione->isChecked()) {
        opzione->setChecked(true);
        f->Tipo_Click(opzione);
    }
    f->Codice->setText(attrezzatura ? QStringLiteral("LET") : QStringLiteral("01"));
    f->Codice_KeyPress();
    f->Listino->setEditText(caso.su(90) ? QStringLiteral("Estate") : QString());
    f->Settore->setEditText(QStringLiteral("A"));
    f->Settore_Click();
    f->Qta->setText(QString::number(caso.intero(3)));
    f->CalcolaPrezzo();
    f->Ins_Click();
}

QList<Scenario::Mossa> ScenarioPrenotazioneSpiaggia::mosse()
{
    const auto suScheda = [this](std::function<void(F_PrenotazioneSpiaggia &, Caso &)> fai) {
        return [this, fai](Caso &caso) {
            riapri(caso);
            // A form closed before the move is opened by it: the booking it shows is the move's.
            if (!m_schedaPrima && scheda()) {
                m_schedaPrima = scheda();
                m_chiavePrima = CampiScheda::numero(scheda()->Indice->currentText());
                m_clientiPrima = clientiMostrati();
            }
            if (F_PrenotazioneSpiaggia *f = scheda())
                fai(*f, caso);
            Banco::assesta();
        };
    };
    return {
        {QStringLiteral("scheda"), 10, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             f.TabArticoli->setCurrentIndex(caso.intero(f.TabArticoli->count()));
         })},
        {QStringLiteral("aggiungi posto"), 8, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { aggiungiPosto(caso); })},
        {QStringLiteral("riga"), 14, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { inserisciRiga(caso); })},
        {QStringLiteral("riga fuori e scartata"), 5, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (f.RigheArt->rows() < 2)
                 return;
             const int riga = 1 + caso.intero(f.RigheArt->rows() - 1);
             if (f.RigheArt->rowHeight(riga) == 0)
                 return;
             int y = 0;
             for (int r = 0; r < riga; ++r)
                 y += f.RigheArt->rowHeight(r) / 15;
             QTest::mouseDClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(f.RigheArt->colWidth(2) / 30 + 2, y + 4));
             if (caso.su(50))
                 f.Command3->click();
             else
                 f.Ins_Click();
         })},
        {QStringLiteral("abbuono"), 5, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             f.Abbuono->setText(QString::number(caso.intero(20)));
             f.CalcolaTotale_Click();
         })},
        {QStringLiteral("registra"), 14, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (caso.su(15))
                 f.NumeroPrenotazione->setText(QString::number(1 + caso.intero(5)));
             f.Registra->click();
         })},
        {QStringLiteral("cliente"), 6, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (caso.su(30) && f.GrigliaAnagrafiche->rows() > 1) {
                 f.RigaClienteSelezionato->setText(QString::number(1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1)));
                 f.Command10->click();
                 return;
             }
             f.Command1->click();
             f.Cognome->setEditText(caso.uno(QStringList{"Rossi", "Bianchi", "Verdi", QString()}));
             f.Nome->setEditText(caso.uno(QStringList{"Anna", "Luca"}));
             f.ClienteIntestatario->setChecked(caso.su(50));
             f.Command4->click();
         })},
        {QStringLiteral("cliente scelto, registra, modifica"), 5, suScheda([this](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // A customer clicked, the booking saved (the questions answered at random), then, when
             // the save stopped, the customer's telephone changed and "Modifica" pressed.
             if (f.GrigliaAnagrafiche->rows() < 2)
                 return;
             const int riga = 1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1);
             int y = 0;
             for (int r = 0; r < riga; ++r)
                 y += f.GrigliaAnagrafiche->rowHeight(r) / 15;
             QTest::mouseClick(f.GrigliaAnagrafiche->viewport(), Qt::LeftButton, {}, QPoint(f.GrigliaAnagrafiche->colWidth(3) / 30, y + 5));
             const QString nome = f.GrigliaAnagrafiche->textMatrix(riga, beach::ClienteSpiaggia::RagSociale);
             if (nome.trimmed().isEmpty() || CampiScheda::numero(f.RigaClienteSelezionato->text()) != riga)
                 return;
             // The customer the operator means to rewrite: its place among the named rows, which a
             // save keeps in their order.
             int nominata = -1;
             for (int r = 1; r <= riga; ++r)
                 if (!f.GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale).trimmed().isEmpty())
                     ++nominata;
             f.Registra->click();
             Banco::assesta();
             // After a save that went through the booking is reloaded: the move ends there, and the
             // customer's change is the path of a save that stopped (a No, a refusal).
             if (m_banco->notizie.testi.contains(QStringLiteral("Operazione Effettuata!"))
                 || CampiScheda::numero(f.RigaClienteSelezionato->text()) < 1)
                 return;
             m_clienteModificato = nominata;
             m_clientiPrima = clientiMostrati();
             if (!f.Maschio->isChecked() && !f.Femmina->isChecked())
                 (caso.su(50) ? f.Maschio : f.Femmina)->click(); // a customer stored without one: the operator picks it
             f.Telefono->setText(QString::number(100 + caso.intero(900)));
             f.Command4->click();
         })},
        {QStringLiteral("documento"), 4, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (f.FrameCreaDoc->isHidden())
                 f.Command8->click();
             f.NewDocumento->setCurrentIndex(caso.intero(2));
             f.NewDocumento_Click();
             if (caso.su(30))
                 f.NewNroDoc->setText(QString::number(caso.intero(4)));
             f.TrasformaIn->click();
         })},
        {QStringLiteral("addebito"), 4, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (!f.Command9->isVisible())
                 return;
             if (f.FrameAddebitaConto->isHidden())
                 f.Command9->click();
             if (f.AlberoPrenotazioni->topLevelItemCount() > 0 && caso.su(80)) {
                 f.AlberoPrenotazioni->setCurrentItem(f.AlberoPrenotazioni->topLevelItem(0));
                 f.AlberoPrenotazioni_Click();
             }
             if (caso.su(30))
                 f.PrezzoDaAddebitare->setText(caso.uno(QStringList{"1.234,50", "0", "abc", "12,5"}));
             if (f.FrameAddebitaConto->isVisible())
                 f.Addebita_Click();
         })},
        {QStringLiteral("elimina"), 3, suScheda([](F_PrenotazioneSpiaggia &f, Caso &) { f.Cancella->click(); })},
        {QStringLiteral("avanti / indietro"), 6, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             (caso.su(50) ? f.Avanti : f.Indietro)->click();
         })},
        {QStringLiteral("posti dalla mappa"), 4, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { consegnaPosti(caso); })},
        {QStringLiteral("esci e riapri"), 5, [this](Caso &caso) {
             if (F_PrenotazioneSpiaggia *f = scheda())
                 f->Fine_Click();
             Banco::assesta();
             riapri(caso);
         }},
    };
}

QMap<QString, QString> ScenarioPrenotazioneSpiaggia::istantanea() const
{
    QMap<QString, QString> out;
    const auto aggiungiGruppi = [&](const QString &sql) {
        const QMap<QString, QStringList> g = m_banco->gruppi(sql);
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            out[it.key()] += it.value().join(u'\n') + u'\n';
    };
    aggiungiGruppi(QStringLiteral("SELECT Indice, * FROM TabellaPrenotazioniSpiaggia ORDER BY Indice"));
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, * FROM TabellaMovimentiSpiaggia ORDER BY Indice"));
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, * FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia ORDER BY Indice"));
    return out;
}

void ScenarioPrenotazioneSpiaggia::prima()
{
    m_prima = istantanea();
    m_documentiPrima = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt();
    F_PrenotazioneSpiaggia *f = scheda();
    m_chiavePrima = f ? CampiScheda::numero(f->Indice->currentText()) : 0;
    m_schedaPrima = f;
    m_clientiPrima = clientiMostrati();
    m_clienteModificato = -1;
    m_testatePrima.clear();
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, COALESCE(Saldato, 0), COALESCE(Riferimento, '')"
                                                          " FROM TabellaPrenotazioniSpiaggia")))
        m_testatePrima.insert(r.section(u'|', 0, 0), r.section(u'|', 1));
    m_addebitiPrima =
        m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")).value(0).toInt();
}

QStringList ScenarioPrenotazioneSpiaggia::clientiMostrati() const
{
    QStringList out;
    const F_PrenotazioneSpiaggia *f = scheda();
    if (!f)
        return out;
    for (int r = 1; r < f->GrigliaAnagrafiche->rows(); ++r) {
        const QString nome = f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale);
        if (!nome.trimmed().isEmpty())
            out << nome + u'|' + f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::Telefono);
    }
    return out;
}

void ScenarioPrenotazioneSpiaggia::controllaClienti(const Passo &passo, bool successo, std::int32_t chiave, QStringList &violazioni) const
{
    const F_PrenotazioneSpiaggia *f = scheda();
    if (!f || f != m_schedaPrima.data())
        return;
    // After a save the customers shown are the stored ones (one empty row for none); the move that
    // changes a customer after its save leaves that change to the next save.
    if (successo && chiave != 0 && m_clienteModificato < 0) {
        QStringList mostrati, registrati;
        for (int r = 1; r < f->GrigliaAnagrafiche->rows(); ++r)
            mostrati << f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale) + u'|'
                            + f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::Telefono);
        for (const QString &r : m_banco->righe(QStringLiteral("SELECT COALESCE(RagSociale, ''), COALESCE(Telefono, '')"
                                                              " FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                                              " WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga"),
                                               {chiave}))
            registrati << r;
        if (mostrati != registrati)
            violazioni << QStringLiteral("prenotazione %1, clienti: mostrati [%2], registrati [%3]")
                              .arg(QString::number(chiave), mostrati.join(QStringLiteral("; ")), registrati.join(QStringLiteral("; ")));
    }
    // The moves that put customers on, take them off or load another booking change them on purpose.
    static const QSet<QString> cambiano{QStringLiteral("cliente"), QStringLiteral("avanti / indietro"), QStringLiteral("esci e riapri"),
                                        QStringLiteral("elimina"), QStringLiteral("documento"), QStringLiteral("posti dalla mappa")};
    if (cambiano.contains(passo.mossa))
        return;
    const QStringList dopo = clientiMostrati();
    bool cambiati = dopo.size() != m_clientiPrima.size();
    for (int i = 0; !cambiati && i < dopo.size(); ++i)
        cambiati = i != m_clienteModificato && dopo[i] != m_clientiPrima[i];
    if (cambiati)
        violazioni << QStringLiteral("clienti cambiati senza che l'operatore li cambiasse: prima [%1], dopo [%2]")
                          .arg(m_clientiPrima.join(QStringLiteral("; ")), dopo.join(QStringLiteral("; ")));
}

void ScenarioPrenotazioneSpiaggia::controllaAddebiti(const Passo &passo, QStringList &violazioni) const
{
    QString domande;
    for (const auto &d : passo.domande)
        domande += d.testo + u'\n';
    QMap<QString, QString> dopo;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, COALESCE(Saldato, 0), COALESCE(Riferimento, '')"
                                                          " FROM TabellaPrenotazioniSpiaggia")))
        dopo.insert(r.section(u'|', 0, 0), r.section(u'|', 1));
    for (auto it = m_testatePrima.cbegin(); it != m_testatePrima.cend(); ++it) {
        if (!dopo.contains(it.key()))
            continue;
        const QString saldatoPrima = it.value().section(u'|', 0, 0), riferimentoPrima = it.value().section(u'|', 1);
        const QString saldatoDopo = dopo[it.key()].section(u'|', 0, 0), riferimentoDopo = dopo[it.key()].section(u'|', 1);
        if (saldatoPrima == QLatin1String("1") && saldatoDopo != QLatin1String("1"))
            violazioni << QStringLiteral("la prenotazione %1 era saldata e non lo è più").arg(it.key());
        if (!riferimentoPrima.isEmpty() && riferimentoDopo != riferimentoPrima && !domande.contains(riferimentoPrima))
            violazioni << QStringLiteral("la prenotazione %1: riferimento «%2» sostituito da «%3» senza una domanda")
                              .arg(it.key(), riferimentoPrima, riferimentoDopo);
    }
    // A charge only of a booking not charged nor billed before, one a move.
    const int addebiti =
        m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")).value(0).toInt();
    if (addebiti > m_addebitiPrima + 1
        || (addebiti > m_addebitiPrima && !m_testatePrima.value(QString::number(m_chiavePrima)).section(u'|', 1).isEmpty()))
        violazioni << QStringLiteral("prenotazione %1 addebitata di nuovo: %2 addebiti, prima %3, riferimento «%4»")
                          .arg(QString::number(m_chiavePrima))
                          .arg(addebiti)
                          .arg(m_addebitiPrima)
                          .arg(m_testatePrima.value(QString::number(m_chiavePrima)).section(u'|', 1));
}

void ScenarioPrenotazioneSpiaggia::controlla(const Passo &passo, QStringList &violazioni)
{
    const QMap<QString, QString> dopo = istantanea();
    const F_PrenotazioneSpiaggia *f = scheda();
    const std::int32_t chiave = f ? CampiScheda::numero(f->Indice->currentText()) : 0;
    bool addebitato = false;
    for (const auto &d : passo.domande)
        addebitato = addebitato || d.testo == QLatin1String("Procedura Terminata");
    const bool documento = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt() > m_documentiPrima;
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!") || addebitato || documento;
    controllaPrenotazioni(passo, successo, m_prima, dopo, m_chiavePrima, chiave, violazioni);
    // Totals: the lines less the discount, in cents.
    for (const QString &r : m_banco->righe(QStringLiteral(
             "SELECT p.Indice, p.Totale, p.Abbuono, (SELECT sum(Avere) FROM TabellaMovimentiSpiaggia m WHERE m.IndicePrenotazioneAssociata = p.Indice"
             " AND m.Tipo = 'Attrezzature') FROM TabellaPrenotazioniSpiaggia p"))) {
        const QStringList c = r.split(u'|');
        if (centesimi(c[1].toDouble()) != centesimi(c[3].toDouble() - c[2].toDouble()))
            violazioni << QStringLiteral("prenotazione %1: totale %2, righe %3 meno abbuono %4").arg(c[0], c[1], c[3], c[2]);
    }
    // The room booking's total equals its lines (its room line carries no amount: the charges);
    // every document a booking names exists.
    for (const QString &r : m_banco->righe(QStringLiteral(
             "SELECT p.Totale, (SELECT COALESCE(sum(Avere), 0) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata = p.Indice"
             " AND m.Tipo <> 'Acconto') FROM TabellaPrenotazioni p"))) {
        const QStringList c = r.split(u'|');
        if (centesimi(c[0].toDouble()) != centesimi(c[1].toDouble()))
            violazioni << QStringLiteral("camera: totale %1, righe %2").arg(c[0], c[1]);
    }
    controllaClienti(passo, successo, chiave, violazioni);
    controllaAddebiti(passo, violazioni);
    // Every stored booking is listed by the booking history (through its customer rows).
    QSet<QString> elencate;
    for (const QStringList &riga :
         planning::StoricoElenchi(m_banco->stato, m_banco->errori).elenco(planning::TipoStorico::Spiaggia, planning::FiltriStorico{}).righe)
        elencate.insert(riga.value(0));
    for (const QString &indice : m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSpiaggia")))
        if (!elencate.contains(indice))
            violazioni << QStringLiteral("la prenotazione %1 non è nello storico delle prenotazioni").arg(indice);
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, Riferimento FROM TabellaPrenotazioniSpiaggia WHERE Riferimento LIKE"
                                                          " 'Fattura del %' OR Riferimento LIKE 'Ricevuta Fiscale del %'"))) {
        const QString riferimento = r.section(u'|', 1);
        const QString tipo = riferimento.section(QStringLiteral(" del "), 0, 0), numero = riferimento.section(QStringLiteral(" n.ro "), 1);
        if (m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE TipoDoc = ? AND NroDoc = ?"), {tipo, numero.toInt()}).value(0)
            == QLatin1String("0"))
            violazioni << QStringLiteral("la prenotazione %1 nomina un documento che non esiste: %2").arg(r.section(u'|', 0, 0), riferimento);
    }
    // No place held twice on one day.
    struct PostoRegistrato {
        QString prenotazione, codice, numero;
        vm::DateTime dal, al;
    };
    QList<PostoRegistrato> posti;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, CodiceArticolo, Numero, Dal, Al FROM"
                                                          " TabellaMovimentiSpiaggia WHERE Tipo = 'PrenotazioneArticolo'"))) {
        const QStringList c = r.split(u'|');
        const auto dal = CampiScheda::data(c[3]), al = CampiScheda::data(c[4]);
        if (dal && al)
            posti.append({c[0], c[1], c[2], *dal, *al});
    }
    for (int i = 0; i < posti.size(); ++i)
        for (int j = i + 1; j < posti.size(); ++j)
            if (posti[i].prenotazione != posti[j].prenotazione
                && shared::AvailabilityRules::SovrapposizioneArticoliSpiaggia(posti[i].codice, posti[i].numero, posti[i].dal, posti[i].al,
                                                                             posti[j].codice, posti[j].numero, posti[j].dal, posti[j].al))
                violazioni << QStringLiteral("il posto %1 N°%2 è di %3 e di %4").arg(posti[i].codice, posti[i].numero, posti[i].prenotazione,
                                                                                      posti[j].prenotazione);
    // After a save the form's places are the stored ones.
    if (successo && f && f == m_schedaPrima.data() && chiave != 0) {
        QStringList mostrati, registrati;
        for (const auto &p : f->prenotazione().posti)
            mostrati << p.codice + u'|' + p.numero + u'|' + p.dal + u'|' + p.al;
        for (const QString &r : m_banco->righe(QStringLiteral("SELECT CodiceArticolo, Numero, Dal, Al FROM TabellaMovimentiSpiaggia WHERE"
                                                              " IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneArticolo' ORDER BY IndiceRiga"),
                                               {chiave})) {
            const QStringList c = r.split(u'|');
            registrati << c[0] + u'|' + c[1] + u'|' + CampiScheda::data(c[2]).value_or(vm::DateTime()).toDateText() + u'|'
                              + CampiScheda::data(c[3]).value_or(vm::DateTime()).toDateText();
        }
        if (mostrati != registrati)
            violazioni << QStringLiteral("prenotazione %1, posti: mostrati [%2], registrati [%3]")
                              .arg(QString::number(chiave), mostrati.join(QStringLiteral("; ")), registrati.join(QStringLiteral("; ")));
    }
}

} // namespace vm::soak
