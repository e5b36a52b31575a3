// The restaurant form's entry: the customer from the registry, the states, the meal and its hour,
// the keys of the boxes, and the save.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/F_Calendario.h"
#include "ui/FormRegistry.h"
#include "ui/Dialogs.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace vm::restaurant {

namespace {

// Fills, checks and saves the booking in the entry boxes. A customer is found by name or by code,
// and both ways end in CaricaDatiCliente, which reads the registry through the index held in
// IndiceCliente. Registra_Click gathers the boxes into one record and writes it against the
// reading taken when the booking was picked, asking again where another workstation or a billed
// charge stands in the way. The entry is emptied only once that is settled, so a refusal costs no
// typing.
std::int32_t numeroIniziale(const QString &testo)
{
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

// Two digits for each part: five past seven gives "07.05", a form leggiOra reads back.
QString testoOra(const vm::DateTime &ora)
{
    return QStringLiteral("%1.%2").arg(ora.hour(), 2, 10, QLatin1Char('0')).arg(ora.minute(), 2, 10, QLatin1Char('0'));
}

// The hour box's text as a time of day ("19.30", "19:30"), when it is one.
std::optional<vm::DateTime> leggiOra(const QString &testo)
{
    // Both separators become a dot before the split, on a copy since replace changes its string.
    // "19" gives one part and "19.30.00" three, and both are refused.
    const QStringList parti = QString(testo).replace(u':', u'.').split(u'.');
    if (parti.size() != 2)
        return std::nullopt;
    bool okOre = false, okMinuti = false;
    const int ore = parti[0].toInt(&okOre), minuti = parti[1].toInt(&okMinuti);
    // "23.59" passes and "24.00" does not. Minutes are read as a plain number, so "7.5" means
    // 7:05.
    if (!okOre || !okMinuti || ore < 0 || ore > 23 || minuti < 0 || minuti > 59)
        return std::nullopt;
    return vm::DateTime::fromTime(ore, minuti);
}

} // namespace

void F_PrenotazioniRistorante::PulisciCampiCliente()
{
    IndiceCliente->setEditText(QString());
    RagSociale->setEditText(QString());
    CodiceAnagrafica->clear();
}

// Leaves the entry as a new booking: with no index, Registra_Click does not take it for a stored
// one. Emptying m_voceLetta makes later writes fall back on m_caricate, and m_record.fissa() comes
// last so that it finds the boxes already empty.
void F_PrenotazioniRistorante::PulisciCampiPrenotazione()
{
    PulisciCampiCliente();
    IndicePrenotazione->clear();
    for (QLineEdit *box : {NroPersone, Ora, NroCamera, Prezzo, IndicePrenotazioneDaAddebitare, NroCameraDaAddebitare, PrezzoDaAddebitare})
        box->clear();
    for (QComboBox *box : {Tipo, TipoPrenotazione, Stato})
        box->setEditText(QString());
    MovimentoGiaAddebitato = false;
    m_voceLetta = {};
    m_record.fissa();
}

void F_PrenotazioniRistorante::RagSociale_Change()
{
    // Refilling the lists below changes the box's text; the guard keeps those changes from
    // starting another search.
    if (m_guardiaNomi)
        return;
    // An entry chosen from the list puts its own text in the box: that is no typing, and the list
    // stays as it is, so that the choice reads the customer of the entry chosen.
    const int voce = RagSociale->currentIndex();
    if (voce >= 0 && !RagSociale->currentText().isEmpty() && RagSociale->itemText(voce) == RagSociale->currentText())
        return;
    m_guardiaNomi = true;
    const QString testo = RagSociale->currentText();
    // Text and cursor are kept aside because clear() wipes both, and the operator may be in the
    // middle of a word.
    const int cursore = RagSociale->lineEdit()->cursorPosition();
    QList<std::pair<QString, qint64>> nomi;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            nomi.clear();
            // Not a search by prefix: it takes the first 99 names from the typed text onwards in
            // alphabetical order, so names with another beginning can follow the matching ones.
            vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT RagSociale, Indice FROM TabellaAnagrafiche"
                                                                   " WHERE RagSociale >= ? ORDER BY RagSociale")
                                                        + vm::db::firstRowsClause(99),
                                                    {testo + QLatin1Char(' ')});
            for (; !rs.eof(); rs.moveNext())
                nomi.append({rs.value(0).toString(), rs.value(1).toLong()});
        });
    // Clearing the list would also lose the index of the customer now in the entry, so it is saved
    // and put back.
    const QString record = IndiceCliente->currentText();
    IndiceCliente->clear();
    IndiceCliente->setEditText(record);
    RagSociale->clear();
    if (!nomi.isEmpty()) {
        // The two lists are filled in step: the same position holds a name here and its index
        // there, which RagSociale_Click relies on.
        for (const auto &[nome, indice] : nomi) {
            RagSociale->addItem(nome);
            IndiceCliente->addItem(QString::number(indice));
        }
        // Adding the first item to an empty combo box makes it current and overwrites the text, so
        // the saved index is set again.
        IndiceCliente->setEditText(record);
        // The blank rows have no partner in IndiceCliente: with 3 names, positions 3 to 7 are
        // blank and exist only here.
        while (RagSociale->count() < 8)
            RagSociale->addItem(QString());
    }
    RagSociale->setEditText(testo);
    RagSociale->lineEdit()->setCursorPosition(cursore);
    m_guardiaNomi = false;
}

void F_PrenotazioniRistorante::RagSociale_Click(int posizione)
{
    // A blank row lies past the end of the index list, so it gives an empty index instead of
    // another customer's.
    IndiceCliente->setEditText(posizione < IndiceCliente->count() ? IndiceCliente->itemText(posizione) : QString());
    // Held while the customer's name is written, so that it does not count as typing and start a
    // search.
    m_guardiaNomi = true;
    CaricaDatiCliente();
    m_guardiaNomi = false;
}

void F_PrenotazioniRistorante::CaricaDatiCliente()
{
    QString codice, nome;
    bool trovato = false;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT CodiceAnagrafica, RagSociale FROM TabellaAnagrafiche WHERE Indice = ?"),
                {numeroIniziale(IndiceCliente->currentText())});
            trovato = !rs.eof();
            if (trovato) {
                codice = rs.value(0).toString();
                nome = rs.value(1).toString();
            }
        });
    // An archive that could not be read ends here too, and the customer's three boxes are emptied
    // together so that no half-matching customer remains.
    if (!trovato) {
        PulisciCampiCliente();
        return;
    }
    CodiceAnagrafica->setText(codice);
    RagSociale->setEditText(nome);
}

// Turns the typed code into an index and lets CaricaDatiCliente fill the rest. The order by Indice
// settles which customer is taken when several share a code.
void F_PrenotazioniRistorante::CercaAnagrafica()
{
    vm::db::Value indice;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            indice = db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? ORDER BY Indice"),
                                {CodiceAnagrafica->text()});
        });
    // An unknown code changes nothing: the boxes keep what they had.
    if (indice.isNull())
        return;
    IndiceCliente->setEditText(QString::number(indice.toLong()));
    CaricaDatiCliente();
}

// The choices are the states already used in stored bookings, each once, so a new state joins the
// list after it is first saved. The typed text is put back at the end, because refilling the list
// replaces it.
void F_PrenotazioniRistorante::ListaStati(QComboBox *box)
{
    const QString testo = box->currentText();
    const QStringList stati =
        m_ctx.errori.columnTexts(m_ctx.stato.programma.PercorsoArchivio,
                                 QStringLiteral("SELECT Stato FROM TabellaPrenotazioniRistorante GROUP BY Stato ORDER BY Stato"), {},
                                 vm::db::SkipTexts::Empty);
    box->clear();
    box->addItems(stati);
    while (box->count() < 8)
        box->addItem(QString());
    box->setEditText(testo);
}

// Choosing a meal replaces the hour with the one proposed in the configuration, even if another
// was typed; a text that is none of the three meals leaves it alone.
void F_PrenotazioniRistorante::Tipo_Click()
{
    const auto &c = m_ctx.stato.configurazione;
    const QString tipo = Tipo->currentText();
    if (tipo == QLatin1String(PrenotazioneRistorante::Colazione))
        Ora->setText(testoOra(c.OraPropostaColazione));
    else if (tipo == QLatin1String(PrenotazioneRistorante::Pranzo))
        Ora->setText(testoOra(c.OraPropostaPranzo));
    else if (tipo == QLatin1String(PrenotazioneRistorante::Cena))
        Ora->setText(testoOra(c.OraPropostaCena));
}

void F_PrenotazioniRistorante::Ora_LostFocus()
{
    QString testo = Ora->text();
    const QString normale = shared::NormalizzaOra(testo);
    if (normale != Ora->text())
        Ora->setText(normale);
}

// The order matters: the boxes are checked first, then the permission, then the question about
// overwriting, and only then is anything written. Each way out before the end leaves the entry
// filled.
void F_PrenotazioniRistorante::Registra_Click()
{
    const std::optional<vm::DateTime> giorno = shared::LeggiData(Data->text());
    const auto rifiuta = [this](const char *testo, QWidget *box) {
        m_ctx.dialogs.message(QString::fromUtf8(testo), ui::Buttons::Ok, ui::Icon::Critical);
        box->setFocus();
    };
    if (!giorno)
        return rifiuta("Attenzione, inserire correttamente la data!", Data);
    if (RagSociale->currentText().isEmpty())
        return rifiuta("Attenzione, inserire un cliente!", RagSociale);
    if (Tipo->currentText().isEmpty())
        return rifiuta("Attenzione, inserire il tipo di prenotazione!", Tipo);
    // Covers are whole persons (0: none, as a cancelled automatic meal keeps); the price an amount.
    using shared::RegolaNumero;
    // An empty result means the number was not accepted, and the save stops; 0 is a valid count
    // and goes on.
    const std::optional<double> persone = shared::LeggiNumeroBox(NroPersone, QStringLiteral("N° Persone"),
                                                                 RegolaNumero::numeroIntero(0, shared::kMassimoLong), m_ctx.dialogs);
    if (!persone)
        return;
    const std::optional<double> prezzo = shared::LeggiNumeroBox(Prezzo, QStringLiteral("Prezzo"), RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzo)
        return;

    DatiPrenotazione d;
    d.data = *giorno;
    d.indiceCliente = numeroIniziale(IndiceCliente->currentText());
    d.codiceAnagrafica = CodiceAnagrafica->text();
    d.ragSociale = RagSociale->currentText();
    d.nroPersone = *persone;
    // An hour that cannot be read does not stop the save: the field is simply left without a
    // value.
    d.ora = leggiOra(Ora->text());
    d.tipo = Tipo->currentText();
    d.tipoPrenotazione = TipoPrenotazione->currentText();
    d.stato = Stato->currentText();
    d.nroCamera = NroCamera->text();
    d.prezzo = *prezzo;
    const std::int32_t indice = numeroIniziale(IndicePrenotazione->text());

    // Stays false if the archive cannot be opened, so the question about overwriting is skipped.
    bool esiste = false;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { esiste = RegistrazionePrenotazione::esiste(*db, indice); });
    if (!consentito())
        return;
    if (esiste
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"),
                                 ui::Buttons::YesNo, ui::Icon::Question)
               != ui::Answer::Yes)
        return;
    // A booking another workstation changed or deleted since it was picked is asked about: compared
    // with the entry's own reading, which no refresh of the list replaces.
    const shared::RigheCaricate letta = m_voceLetta.contiene(indice) ? m_voceLetta : m_caricate;
    // Set again by every run of the write, so after the second one it tells whether the charge is
    // still refused.
    QString fatturata;
    const auto scrivi = [&](AddebitoRistorante::SeFatturata seFatturata) {
        return shared::ScriviDopoDomanda(
            m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("La prenotazione non è stata salvata."),
            letta, [&](const vm::db::Database &db, const shared::RigheCaricate &caricate) {
                // Compares with the rows handed in by ScriviDopoDomanda, not with letta directly,
                // and returns the conflict for it to put to the operator.
                const auto esito = RegistrazionePrenotazione::registra(db, caricate, indice, d, seFatturata);
                fatturata = esito.fatturata;
                return esito.scontro;
            });
    };
    auto risposta = scrivi(AddebitoRistorante::SeFatturata::Rifiuta);
    // The charge a room booking's closing document billed is changed only after the operator's Yes.
    if (risposta && !fatturata.isEmpty()) {
        if (!chiediSeFatturata(AddebitoRistorante::domandaModificare(fatturata)))
            return; // nothing written: the entry keeps what was typed
        risposta = scrivi(AddebitoRistorante::SeFatturata::Addebita);
    }
    // Three outcomes keep the entry: no answer came back, the operator cancelled, or the charge is
    // still reported as billed.
    if (!risposta || *risposta == shared::RispostaAltraPostazione::Annulla || !fatturata.isEmpty())
        return; // the entry keeps what was typed
    // Saved, or the operator chose to see what is stored.
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    Data->setFocus();
}

// The charge box can be used only for a stored booking, one whose index is not 0. It is unticked
// before being disabled, so that a new entry does not inherit the tick of the last one.
void F_PrenotazioniRistorante::IndicePrenotazione_Change()
{
    const bool memorizzata = numeroIniziale(IndicePrenotazione->text()) != 0;
    if (!memorizzata)
        CheckAddebitaConto->setChecked(false);
    CheckAddebitaConto->setEnabled(memorizzata);
}

} // namespace vm::restaurant
