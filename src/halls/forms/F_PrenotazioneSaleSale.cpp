// The hall booking window's hall rows: the grid, the entry line and its checks.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/CaricamentoSala.h"

#include "halls/PrezzoRigaSala.h"
#include "halls/RegistrazionePrenotazioneSala.h"
#include "halls/forms/HallsContext.h"

#include "rooms/LetturaCampi.h"

#include "shared/Availability.h"
#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::halls {

using rooms::LetturaCampi;
using shared::AvailabilityRules;
using vm::ui::Twips;

namespace {

// The entry fields of columns 3 to 19, in column order.
QList<QWidget *> campiSala(const F_PrenotazioneSale &f)
{
    // The order is a contract: the field at position i belongs to grid column i + 3, and the loops
    // in this file index the list as c - 3. The 17 entries cover columns 3 to 19, so a field
    // added, removed or moved here needs the same change in the column constants and in the
    // headings of mostraSale.
    return {f.Listino, f.CodiceTipologia, f.NroPersoneSala, f.Evento, f.Dal, f.Al, f.DaOra, f.AOra, f.NroPersonePrenotazioneSala,
            f.Colazioni, f.PrezzoColazione, f.Pranzi, f.PrezzoPranzo, f.Cene, f.PrezzoCena, f.PrezzoSala, f.IvaSala};
}

// Whatever is not a combo box is cast to QLineEdit without a check, so campiSala may hold only
// these two kinds of widget.
QString testoDi(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return static_cast<QLineEdit *>(w)->text();
}

void impostaTesto(QWidget *w, const QString &testo)
{
    // setEditText writes the text without picking a list entry, so a stored value that the list
    // does not offer still shows.
    if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(testo);
    else
        static_cast<QLineEdit *>(w)->setText(testo);
}

} // namespace

// Returns nine texts for the columns from NroPersonePrenotazioneSala to the last, in that order,
// because InsSala_Click picks them by offset. The first field that does not read ends it with
// nullopt, and no grid cell has been written by then.
std::optional<QStringList> F_PrenotazioneSale::numeriSala()
{
    using shared::RegolaNumero;
    const RegolaNumero conteggio = PrezzoRigaSala::regolaConteggio();
    const struct {
        QLineEdit *box;
        QString campo;
        RegolaNumero regola;
    } campi[] = {{NroPersonePrenotazioneSala, QStringLiteral("Persone"), conteggio},
                 {Colazioni, QStringLiteral("Colazioni"), conteggio},
                 {PrezzoColazione, QStringLiteral("Prezzo Colazione"), RegolaNumero::importo()},
                 {Pranzi, QStringLiteral("Pranzi"), conteggio},
                 {PrezzoPranzo, QStringLiteral("Prezzo Pranzo"), RegolaNumero::importo()},
                 {Cene, QStringLiteral("Cene"), conteggio},
                 {PrezzoCena, QStringLiteral("Prezzo Cena"), RegolaNumero::importo()},
                 {PrezzoSala, QStringLiteral("Prezzo Totale"), RegolaNumero::importo()},
                 {IvaSala, m_ctx.stato.configurazione.DescrizioneImposta, RegolaNumero::aliquota()}};
    QStringList testi;
    for (const auto &c : campi) {
        const std::optional<double> v = shared::LeggiNumeroBox(c.box, c.campo, c.regola, m_ctx.dialogs);
        if (!v)
            return std::nullopt;
        // Tested before the whole-number case because this field shares the meal counts' rule but
        // treats zero differently: a blank stays blank and a typed 0 is kept as "0", while a meal
        // count of 0 becomes blank.
        if (c.box == NroPersonePrenotazioneSala)
            testi << (c.box->text().trimmed().isEmpty() ? QString() : QString::number(qint64(*v)));
        else if (c.regola.intero) // a meal count: blank for none, as the grid shows the stored rows
            testi << (*v == 0 ? QString() : QString::number(qint64(*v)));
        else if (c.box == IvaSala)
            testi << PrenotazioniSale::testoNumero(*v);
        else
            testi << shared::FormattaValuta(*v);
    }
    return testi;
}

void F_PrenotazioneSale::AggiornaGrigliaSale_Click()
{
    mostraSale(CaricamentoSala::griglia(letto(), RecordPrenotazioneSala::Sale));
}

void F_PrenotazioneSale::mostraSale(RigheGriglia lette)
{
    riempi(*Griglia,
           {QStringLiteral("Indice"), QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"), QStringLiteral("Listino"),
            QStringLiteral("Codice Tipologia"), QStringLiteral("N.P."), QStringLiteral("Evento"), QStringLiteral("Dal"),
            QStringLiteral("Al"), QStringLiteral("Da Ora"), QStringLiteral("A Ora"), QStringLiteral("N.P.P."), QStringLiteral("Col."),
            QStringLiteral("Prezzo"), QStringLiteral("Pran."), QStringLiteral("Prezzo"), QStringLiteral("Cene"), QStringLiteral("Prezzo"),
            QStringLiteral("Prezzo Totale"), m_ctx.stato.configurazione.SiglaImposta},
           lette.righe);
    // The three key columns are hidden by zero width, not left out: their cells are still read and
    // written through textMatrix.
    for (int c = 0; c < 3; ++c)
        Griglia->setColWidth(c, 0);
    const QList<QWidget *> campi = campiSala(*this);
    for (int c = 3; c < ColonneSale::Colonne; ++c)
        Griglia->setColWidth(c, Twips::fromPixels(campi.at(c - 3)->width()) + 20);
    // Has to run before the rows are read back: it rewrites the price cells as money, and
    // m_caricata.sale must hold the texts the grid really shows. Kept as they arrived, rows nobody
    // touched could differ from the grid when the save receives both.
    CalcolaTotaleGrigliaSale_Click();
    lette.righe = righe(*Griglia);
    m_caricata.sale = std::move(lette);
}

void F_PrenotazioneSale::CalcolaTotaleGrigliaSale_Click()
{
    double totale = 0;
    for (int r = 1; r < Griglia->rows(); ++r) {
        const QString cella = Griglia->textMatrix(r, ColonneSale::Avere);
        // A cell that does not read as a number keeps its text. Row 0 holds the headings, hence
        // the start from 1.
        if (shared::LeggiNumero(cella))
            Griglia->setTextMatrix(r, ColonneSale::Avere, shared::FormattaValuta(*shared::LeggiNumero(cella)));
        totale += shared::ConvertiInNumero(Griglia->textMatrix(r, ColonneSale::Avere));
    }
    m_totaleSale = totale;
    TotaleSalePrenotate->setText(shared::FormattaValuta(totale));
}

// Moves a row from the grid to the entry line. The row leaves the grid and waits in m_salaFuori
// until InsSala_Click stores the edit or rimettiSala puts it back.
void F_PrenotazioneSale::Griglia_DblClick()
{
    int r = Griglia->row();
    if (r < 1 || r >= Griglia->rows())
        return;
    // A row already out goes back as it stood before this one comes out.
    if (m_salaFuori) {
        // The place is noted before the row goes back, since its return shifts the rows from there
        // down. With row 2 out, a double click on the row now shown as 2 means row 3 afterwards; a
        // click on row 1 still means row 1.
        const int prima = m_salaFuori->riga;
        rimettiSala();
        if (prima <= r)
            ++r;
    }
    BloccaClickGriglia = true;
    RicercaSospesa = true;
    IndiceRigaSale->setText(QString::number(LetturaCampi::intero(Griglia->textMatrix(r, ColonneSale::IndiceRiga))));
    const QList<QWidget *> campi = campiSala(*this);
    // The cells are copied before togliInEntrata takes the row out, as r would then point at the
    // following row.
    for (int c = 3; c < ColonneSale::Colonne; ++c)
        impostaTesto(campi.at(c - 3), Griglia->textMatrix(r, c));
    togliInEntrata(*Griglia, r, m_salaFuori);
    RicercaSospesa = false;
    rinumera(*Griglia, ColonneSale::IndiceRiga);
    CalcolaTotale_Click();
    CalcolaTotaleGrigliaSale_Click();
}

// InsSala_Click reads both dates again without testing them, relying on a true result here. Blank
// hours are filled in as 0.00 in the boxes themselves, so the later checks and the grid get that
// text.
bool F_PrenotazioneSale::ControllaCampiSalePrenotate()
{
    const QString oraSbagliata = QStringLiteral("Attenzione inserire correttamente l'ora: Formato 'HH.MM'");
    if (CodiceTipologia->currentText().isEmpty())
        return messaggio(QStringLiteral("Attenzione selezionare una sala"), QStringLiteral("CodiceTipologia")), false;
    const auto dal = shared::LeggiData(Dal->text());
    if (!dal)
        return messaggio(QStringLiteral("Attenzione inserire correttamente la data"), QStringLiteral("Dal")), false;
    const auto al = shared::LeggiData(Al->text());
    if (!al)
        return messaggio(QStringLiteral("Attenzione inserire correttamente la data"), QStringLiteral("Al")), false;
    if (dal->dayNumber() > al->dayNumber())
        return messaggio(QStringLiteral("Attenzione inserire correttamente le date"), QStringLiteral("Dal")), false;
    for (QLineEdit *ora : {DaOra, AOra}) {
        if (ora->text().trimmed().isEmpty())
            ora->setText(QStringLiteral("0.00"));
        else if (!AvailabilityRules::hourOf(ora->text()))
            return messaggio(oraSbagliata, ora->objectName()), false;
    }
    const int da = *AvailabilityRules::hourOf(DaOra->text());
    const int a = *AvailabilityRules::hourOf(AOra->text());
    // An end hour of 0 is accepted after any start: 18.00 to 0.00 passes, and so do two blank
    // hours. The dates play no part, so 18.00 to 9.00 is refused even when Al is a later day.
    if (da >= a && a != 0)
        return messaggio(QStringLiteral("Attenzione inserire correttamente l'ora"), QStringLiteral("DaOra")), false;
    return true;
}

void F_PrenotazioneSale::InsSala_Click()
{
    // Every check comes before the first write to the grid, so a refusal leaves the rows as they
    // were and the typing in the entry line.
    if (!ControllaCampiSalePrenotate())
        return;
    const std::optional<QStringList> numeri = numeriSala();
    if (!numeri)
        return;
    const QString sala = CodiceTipologia->currentText();
    if (!m_prenotazioni.EsistenzaSala(sala))
        return messaggio(QStringLiteral("Attenzione, selezionare una sala esistente"));
    const vm::DateTime dal = *shared::LeggiData(Dal->text());
    const vm::DateTime al = *shared::LeggiData(Al->text());
    const QString periodoImpegnato = QString::fromUtf8(RegistrazionePrenotazioneSala::MessaggioPeriodoImpegnato);
    if (shared::Availability(m_ctx.stato, m_ctx.errori).ControllaDisponibilitaSala(indice(), sala, dal, al, DaOra->text(), AOra->text()))
        return messaggio(periodoImpegnato);
    // The new row is also compared with the rows in the grid, saved or not. A row being edited is
    // out of the grid and cannot clash with itself. A grid row whose dates do not read counts as a
    // clash.
    for (int r = 1; r < Griglia->rows(); ++r) {
        const auto dal2 = shared::LeggiData(Griglia->textMatrix(r, ColonneSale::Dal));
        const auto al2 = shared::LeggiData(Griglia->textMatrix(r, ColonneSale::Al));
        if (!dal2 || !al2
            || AvailabilityRules::ControllaSovrapposizioneRigaSala(sala, dal, al, DaOra->text(), AOra->text(),
                                                                   Griglia->textMatrix(r, ColonneSale::CodiceTipologia), *dal2, *al2,
                                                                   Griglia->textMatrix(r, ColonneSale::DaOra),
                                                                   Griglia->textMatrix(r, ColonneSale::AOra)))
            return messaggio(periodoImpegnato);
    }
    const int r = posizione(*Griglia, *IndiceRigaSale);
    // A hall line taken out and put back is its stored row still, edited: it keeps its key, so
    // that the save edits that row (and tells another workstation's change to it).
    if (m_salaFuori)
        for (const int c : {ColonneSale::Indice, ColonneSale::IndicePrenotazioneAssociata})
            Griglia->setTextMatrix(r, c, m_salaFuori->celle.value(c));
    Griglia->setTextMatrix(r, ColonneSale::IndiceRiga, QString::number(LetturaCampi::intero(IndiceRigaSale->text())));
    const QList<QWidget *> campi = campiSala(*this);
    // The columns before the number of persons are copied as typed; the rest come from numeri,
    // already normalised. Column 18, the total price, is numeri's entry 18 - 11 = 7.
    for (int c = 3; c < ColonneSale::NroPersonePrenotazioneSala; ++c)
        Griglia->setTextMatrix(r, c, testoDi(campi.at(c - 3)));
    for (int c = ColonneSale::NroPersonePrenotazioneSala; c < ColonneSale::Colonne; ++c)
        Griglia->setTextMatrix(r, c, numeri->at(c - ColonneSale::NroPersonePrenotazioneSala));
    rinumera(*Griglia, ColonneSale::IndiceRiga);
    // Must come before PulisciCampiSalePrenotate, which calls rimettiSala: with m_salaFuori still
    // set, the old row would return beside its edited copy.
    m_salaFuori.reset(); // put back as edited
    PulisciCampiSalePrenotate();
    PulisciGrigliaSale();
    CalcolaTotaleGrigliaSale_Click();
    CalcolaTotale_Click();
    CodiceTipologia->setFocus();
}

void F_PrenotazioneSale::rimettiSala()
{
    // With no row out there is nothing to do, so the clearing of the entry line can call this at
    // any time.
    if (!m_salaFuori)
        return;
    rimetti(*Griglia, m_salaFuori);
    rinumera(*Griglia, ColonneSale::IndiceRiga);
    CalcolaTotaleGrigliaSale_Click();
    CalcolaTotale_Click();
}

void F_PrenotazioneSale::PulisciCampiSalePrenotate()
{
    rimettiSala(); // a hall row given up is the booking's still
    IndiceRigaSale->clear();
    const QList<QWidget *> campi = campiSala(*this);
    for (int i = 1; i < campi.size(); ++i) // the price list stays for the next row
        impostaTesto(campi.at(i), QString());
}

void F_PrenotazioneSale::Command2_Click()
{
    // Escape on the hall grid ends here. Clearing the fields also returns a row that was taken
    // out, so giving up an edit does not remove the row from the booking.
    RicercaSospesa = false;
    PulisciCampiSalePrenotate();
    PulisciGrigliaSale();
    CodiceTipologia->setFocus();
}

} // namespace vm::halls
