// The extras of the booking: the grid and its type filter, the entry row with its lookups in the
// extras price list, ">>" and taking a line out for editing.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/VistaGriglia.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::bookings {

using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

namespace {

// Keeps the text of an editable list while its items are replaced.
void riempi(QComboBox *c, const QStringList &voci)
{
    const QString testo = c->currentText();
    c->clear();
    c->addItems(voci);
    c->setCurrentIndex(-1);
    c->setEditText(testo);
}

} // namespace

void F_Prenotazione::mostraAccessori()
{
    VistaGriglia::mostra(m_scheda.accessori.righe(), *RigheArt);
}

void F_Prenotazione::Aggiorna_Click()
{
    m_filtroAccessori = TipoSel->currentText();
    const std::int32_t fuori = CampiScheda::numero(IndiceMovimentoAccessori->text());
    // Another filter shows the extras of the reading the booking was loaded with.
    RigheAccessori comeCaricati = RecordPrenotazione::accessori(letto(), TipoSel->currentText());
    m_scheda.accessori = comeCaricati;
    m_scheda.accessori.tieniFuori(fuori);
    // The line out in the entry row, which this filter does not show, stays loaded as it was.
    const RigheAccessori &prima = m_scheda.caricata.righeAccessori;
    for (int r = 0; fuori != 0 && !comeCaricati.caricati().contains(fuori) && r < prima.conteggio(); ++r)
        if (prima.indiceMovimento(r) == fuori) {
            comeCaricati.righe().aggiungi(prima.righe().riga(r));
            comeCaricati.caricati() << fuori;
        }
    m_scheda.caricata.righeAccessori = comeCaricati;
    mostraAccessori();
    DimensionaGriglia_Click();
    FormattaGrigliaAccessori_Click();
}

void F_Prenotazione::DimensionaGriglia_Click()
{
    const QString titoli[] = {QStringLiteral("Indice"),      QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"),
                              QStringLiteral("IndiceAccessorio"), QStringLiteral("Data"), QStringLiteral("Tipo"),
                              QStringLiteral("Descrizione"), QStringLiteral("Qta"),        QStringLiteral("Prezzo"),
                              siglaImposta(),                QStringLiteral("N.C.")};
    const QWidget *campi[] = {nullptr, nullptr, nullptr, nullptr, Data, Tipo, Descrizione, Qta, Prezzo, Iva, NroCamera};
    for (int c = 0; c < RigheAccessori::Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, titoli[c]);
        RigheArt->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
    for (int c : {RigheAccessori::Qta, RigheAccessori::Prezzo, RigheAccessori::Iva})
        RigheArt->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void F_Prenotazione::FormattaGrigliaAccessori_Click()
{
    const double totale = m_scheda.accessori.formatta();
    mostraAccessori();
    TotaleAccessori->setText(shared::FormattaValuta(totale));
}

void F_Prenotazione::PulisciCampiAccessori()
{
    rimettiAccessorioFuori(); // a line given up is the booking's still
    Data->setText(vm::core::Clock::today().toDateText());
    IndiceAccessorio->setEditText(QString());
    IndiceRiga->clear();
    IndiceMovimentoAccessori->clear();
    Tipo->setEditText(QString());
    Descrizione->setEditText(QString());
    Descrizione_Change();
    Qta->clear();
    Prezzo->clear();
    PrezzoUnitario->clear();
    CalcolaImportoAccessorio(); // emptying the unit price works the amount out: "0,00", whatever it held
    NroCamera->setEditText(QString());
    Iva->clear();
}

void F_Prenotazione::PulisciGrigliaAccessori()
{
    for (int r = 1; r < RigheArt->rows(); ++r)
        for (int c = 0; c < RigheArt->cols(); ++c)
            RigheArt->setCellBackColor(r, c, vm::ui::Colours::WindowBackground);
}

void F_Prenotazione::Ins_Click()
{
    RigheAccessori::Voce voce;
    voce.indiceMovimento = IndiceMovimentoAccessori->text();
    voce.indiceRiga = IndiceRiga->text();
    voce.indiceAccessorio = IndiceAccessorio->currentText();
    voce.data = Data->text();
    voce.tipo = Tipo->currentText();
    voce.descrizione = Descrizione->currentText();
    voce.qta = Qta->text();
    voce.prezzo = Prezzo->text();
    voce.iva = Iva->text();
    voce.nroCamera = NroCamera->currentText();
    if (const auto rifiuto = RigheAccessori::controlla(voce, descrizioneImposta())) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        if (auto *campo = findChild<QWidget *>(rifiuto->campo))
            campo->setFocus();
        return;
    }
    // The unit price priced the amount: one typed that is no number priced nothing, and is refused.
    if (!shared::NumeroCorretto(PrezzoUnitario, QStringLiteral("Prezzo Unit."), shared::RegolaNumero::importo(), m_ctx.dialogs))
        return;
    m_scheda.accessori.inserisci(voce);
    m_accessorioFuori.reset(); // put back as edited
    PulisciCampiAccessori();
    PulisciGrigliaAccessori();
    FormattaGrigliaAccessori_Click();
    Tipo->setFocus();
    CalcolaTotale_Click();
}

void F_Prenotazione::RigheArt_DblClick()
{
    int riga = VistaGriglia::riga(RigheArt->row());
    if (riga < 0 || riga >= m_scheda.accessori.conteggio())
        return;
    // A line already out goes back as it stood before this one comes out: the entry shows one.
    if (m_accessorioFuori) {
        const int prima = CampiScheda::numero(m_accessorioFuori->at(RigheAccessori::IndiceRiga)) - 1;
        rimettiAccessorioFuori();
        if (prima <= riga)
            ++riga;
    }
    RigaInModifica = true;
    CaricamentoInCorso = true;
    m_accessorioFuori = m_scheda.accessori.righe().riga(riga);
    const RigheAccessori::Voce voce = m_scheda.accessori.togli(riga);
    IndiceMovimentoAccessori->setText(voce.indiceMovimento);
    IndiceRiga->setText(voce.indiceRiga);
    IndiceAccessorio->setEditText(voce.indiceAccessorio);
    Data->setText(voce.data);
    Tipo->setEditText(voce.tipo);
    Descrizione->setEditText(voce.descrizione);
    Qta->setText(voce.qta);
    Prezzo->setText(voce.prezzo); // after the quantity: the line keeps its own amount
    Iva->setText(voce.iva);
    NroCamera->setEditText(voce.nroCamera);
    CaricamentoInCorso = false;
    CalcolaTotale_Click();
    FormattaGrigliaAccessori_Click();
}

void F_Prenotazione::rimettiAccessorioFuori()
{
    const std::optional<QStringList> fuori = std::exchange(m_accessorioFuori, std::nullopt);
    if (!fuori)
        return;
    m_scheda.accessori.rimetti(*fuori);
    FormattaGrigliaAccessori_Click();
    CalcolaTotale_Click();
}

void F_Prenotazione::Command3_Click()
{
    CaricamentoInCorso = false;
    PulisciCampiAccessori();
    PulisciGrigliaAccessori();
    Data->setFocus();
}

void F_Prenotazione::Command12_Click()
{
    filtraAccessori(QString());
}

void F_Prenotazione::TipoSel_Click()
{
    filtraAccessori(TipoSel->currentText());
}

void F_Prenotazione::filtraAccessori(const QString &tipo)
{
    // The grid is shown again from the booking as loaded, which drops the extras changed and not
    // saved: asked first, the box showing the filter of the extras shown, which "Sì" saves.
    TipoSel->setEditText(m_filtroAccessori);
    if (!confirmLeave())
        return;
    TipoSel->setEditText(tipo);
    Aggiorna_Click();
    CalcolaTotale_Click(); // the booking's total of the extras now shown, those hidden included
}

void F_Prenotazione::TipoSel_GotFocus()
{
    QStringList tipi = m_elenchi.tipiAccessoriPrenotazione(chiave());
    if (!tipi.isEmpty())
        tipi = ElenchiPrenotazione::riempi(tipi, 8);
    riempi(TipoSel, tipi);
}

void F_Prenotazione::Tipo_GotFocus()
{
    riempi(Tipo, ElenchiPrenotazione::riempi(m_elenchi.tipiAccessori(), 7));
}

void F_Prenotazione::Descrizione_Change()
{
    if (CaricamentoInCorso)
        return;
    CaricamentoInCorso = true;
    const QList<ElenchiPrenotazione::Descrizione> trovate = m_elenchi.descrizioniAccessori(Descrizione->currentText(),
                                                                                          Tipo->currentText());
    QStringList descrizioni, indici;
    for (const auto &d : trovate) {
        descrizioni << d.descrizione;
        indici << QString::number(d.indice);
    }
    const QString indice = IndiceAccessorio->currentText();
    IndiceAccessorio->blockSignals(true); // its list changes, not the row chosen
    riempi(IndiceAccessorio, indici);
    IndiceAccessorio->setEditText(indice);
    IndiceAccessorio->blockSignals(false);
    riempi(Descrizione, trovate.isEmpty() ? descrizioni : ElenchiPrenotazione::riempi(descrizioni, 8));
    CaricamentoInCorso = false;
}

void F_Prenotazione::Descrizione_Click(int indice)
{
    IndiceAccessorio->setEditText(indice < IndiceAccessorio->count() ? IndiceAccessorio->itemText(indice) : QString());
    PrezzoUnitario->setText(CampiScheda::numeroSemplice(m_elenchi.prezzoAccessorio(CampiScheda::numero(IndiceAccessorio->currentText()))));
    Iva->setText(CampiScheda::numeroSemplice(m_elenchi.ivaAccessorio(Descrizione->currentText(), Tipo->currentText())));
}

void F_Prenotazione::IndiceAccessorio_Change()
{
    PrezzoUnitario->setText(CampiScheda::numeroSemplice(m_elenchi.prezzoAccessorio(CampiScheda::numero(IndiceAccessorio->currentText()))));
}

void F_Prenotazione::CalcolaImportoAccessorio()
{
    // A quantity or unit price that is no number prices nothing, never worked out of another
    // number ("12.5" is no 125, "1,234," no 1,234).
    shared::MostraImportoRiga(Qta, PrezzoUnitario, Prezzo);
}

} // namespace vm::bookings
