/*
 * Gives the price list windows their common controls, grid handling, questions and prints. The
 * static helpers build and fill what they are handed, while the others reach dialogs, settings,
 * forms and printers through the one context held by reference, which has to outlive the object.
 * The grid and the entry row are tied by position: column 0 is the key, and the columns from 1 on
 * follow the order of the fields passed. A clicked row is copied into the entry row by scegliRiga,
 * and its key waits in the hidden box until rigaDaCancellare reads it back.
 */
#include "rooms/forms/ComandiListino.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"
#include "shared/forms/StampaVisualizzati.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace vm::rooms {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

std::tuple<QGroupBox *, QLabel *, QCheckBox *> ComandiListino::costruisciStampaPdf(QWidget *parent, int left, int top, int width)
{
    // The label and the check box are children of the group, so their positions count from its
    // corner and they appear and vanish with it.
    auto *gruppo = controls::make<QGroupBox>(parent, "StampaPdf", left, top, width, 630);
    gruppo->setTitle(QStringLiteral("PDF"));
    gruppo->hide();
    auto *immagine = controls::label(gruppo, "Picture1", QStringLiteral("PDF"), 120, 270, 600, 300);
    immagine->setFrameShape(QFrame::Box);
    immagine->setAlignment(Qt::AlignCenter);
    auto *abilita = controls::make<QCheckBox>(gruppo, "AbilitaStampaPdf", 840, 270, 540, 300);
    return {gruppo, immagine, abilita};
}

QComboBox *ComandiListino::costruisciElenco(QWidget *parent, const char *nome, int left, int top, int width, int height)
{
    auto *elenco = controls::make<QComboBox>(parent, nome, left, top, width, height);
    // mostraCelle writes through setEditText, which has no effect on a box that is not editable.
    elenco->setEditable(true);
    elenco->setInsertPolicy(QComboBox::NoInsert);
    return elenco;
}

QLineEdit *ComandiListino::costruisciIndice(QWidget *finestra, const char *nome)
{
    auto *indice = controls::make<QLineEdit>(finestra, nome, 0, 0, 300, 315);
    indice->hide();
    return indice;
}

void ComandiListino::impostaGriglia(vm::ui::FlexGrid &griglia)
{
    griglia.setFixedRows(1);
    griglia.setFixedCols(0);
    griglia.setRows(1);
    // The grid's own highlight stays off because scegliRiga marks the chosen row with
    // EvidenziaRiga.
    griglia.setHighlight(vm::ui::FlexGrid::Highlight::Never);
    griglia.setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    griglia.setAllowBigSelection(false);
}

void ComandiListino::invioAlSuccessivo(TastiCampi &tasti, std::initializer_list<QWidget *> campi)
{
    const std::vector<QWidget *> ordine(campi);
    // Three boxes give two links, first to second and second to third; the last gets no handler
    // here. Writing the test as i + 1 < size also keeps an empty list out of the loop, where size
    // - 1 would wrap round to a huge unsigned number.
    for (std::size_t i = 0; i + 1 < ordine.size(); ++i) {
        QWidget *successivo = ordine[i + 1];
        tasti.invio(ordine[i], [successivo] { successivo->setFocus(); });
    }
}

void ComandiListino::invioConAliquota(TastiCampi &tasti, QLineEdit *prezzo, QLineEdit *iva, const double &aliquota)
{
    // `aliquota` is captured by reference so that Enter sees its value at that moment. The caller
    // has to pass a variable that outlives the handler, never a temporary.
    tasti.invio(prezzo, [iva, &aliquota] {
        // A rate already typed is kept. An empty box gets the number with a decimal comma: 5.5
        // becomes "5,5" and 22 stays "22".
        if (iva->text().isEmpty())
            iva->setText(QString::number(aliquota).replace(u'.', u','));
        iva->setFocus();
    });
}

void ComandiListino::riempiGriglia(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonne)
{
    griglia.setRedraw(false);
    griglia.clear();
    griglia.setCols(colonne);
    griglia.setRows(1 + int(righe.size()));
    // Data row r lands in grid row r + 1, and the title row is not written here. A row with fewer
    // texts than `colonne` gives empty cells instead of failing: with 5 columns and 3 texts,
    // columns 3 and 4 are blank.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < colonne; ++c)
            griglia.setTextMatrix(r + 1, c, righe.at(r).value(c));
    griglia.setRedraw(true);
}

// `titoli` needs at least as many entries as `campi`, as the index is not checked. The widths are
// read at the moment of the call, so the fields must already have their final size.
void ComandiListino::dimensionaColonne(vm::ui::FlexGrid &griglia, std::span<const QWidget *const> campi,
                                       std::span<const QString> titoli)
{
    for (std::size_t c = 0; c < campi.size(); ++c) {
        griglia.setTextMatrix(0, int(c), titoli[c]);
        griglia.setColWidth(int(c), campi[c] ? vm::ui::Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
}

QStringList ComandiListino::celleRiga(const vm::ui::FlexGrid &griglia, int riga, int colonne)
{
    QStringList celle;
    for (int c = 0; c < colonne; ++c)
        celle << griglia.textMatrix(riga, c);
    return celle;
}

// The cells {"12", "Suite", "80"} put 12 in `indice`, Suite in the first field and 80 in the
// second. A missing cell empties its field, so nothing of the row shown before remains.
void ComandiListino::mostraCelle(const QStringList &celle, QLineEdit &indice, std::initializer_list<QWidget *> campi)
{
    indice.setText(QString::number(LetturaCampi::indice(celle.value(0))));
    int c = 1;
    for (QWidget *campo : campi) {
        // The counter advances for every field, even one that is neither a combo box nor a line
        // edit, so the fields after it keep their own cells.
        const QString testo = celle.value(c++);
        if (auto *elenco = qobject_cast<QComboBox *>(campo))
            elenco->setEditText(testo);
        else if (auto *riga = qobject_cast<QLineEdit *>(campo))
            riga->setText(testo);
    }
}

void ComandiListino::scegliRiga(vm::ui::FlexGrid &griglia, int riga, QLineEdit &indice, std::initializer_list<QWidget *> campi) const
{
    shared::EvidenziaRiga(griglia, m_ctx.stato.griglia, riga);
    // One cell more than there are fields is read, for the key: three fields take columns 0 to 3.
    mostraCelle(celleRiga(griglia, riga, 1 + int(campi.size())), indice, campi);
}

void ComandiListino::rifiuta(QWidget &finestra, const Rifiuto &rifiuto) const
{
    m_ctx.dialogs.message(rifiuto.messaggio, Buttons::Ok, Icon::Critical);
    // The focus moves after the message has been answered, so the operator returns straight to the
    // field to correct. `campo` has to be the name of a control in this window.
    controls::focusTo(finestra, rifiuto.campo);
}

bool ComandiListino::confermaAggiornamento() const
{
    // Only No stops the overwrite; any other answer goes on.
    return m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"), Buttons::YesNo,
                                 Icon::Question, QString(), Answer::Yes)
           != Answer::No;
}

std::int32_t ComandiListino::rigaDaCancellare(const QLineEdit &indice) const
{
    const std::int32_t chiave = LetturaCampi::indice(indice.text());
    // Key 0 means that no stored row is shown, so the question is not asked. The same 0 is
    // returned for a No, and the caller has to stop on it in both cases.
    if (chiave == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la riga da cancellare"), Buttons::Ok, Icon::Critical);
        return 0;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la riga selezionata?"), Buttons::YesNo, Icon::Question, QString(),
                              Answer::No)
        == Answer::No)
        return 0;
    return chiave;
}

bool ComandiListino::scritturaConsentita() const
{
    return shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Listini, shared::ControlloPermessi::Azione::Modifica,
                                    m_ctx.dialogs);
}

void ComandiListino::operazioneEffettuata() const
{
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void ComandiListino::mostraStampante(QPushButton &stampa) const
{
    const auto &stampanti = m_ctx.stato.stampanti;
    // When no printer was found the tooltip is left as it was, not emptied.
    if (stampanti.StampanteDocsTrovata)
        stampa.setToolTip(QStringLiteral("Stampa con ") + stampanti.StampanteDocs);
}

void ComandiListino::mostraStampaPdf(QGroupBox &stampaPdf) const
{
    stampaPdf.setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
}

bool ComandiListino::suPdf(const QGroupBox &stampaPdf, const QCheckBox &abilita)
{
    // isHidden looks at the frame's own state. isVisible would also be false while the window
    // around it is not on screen, and a ticked box would then be ignored.
    return !stampaPdf.isHidden() && abilita.isChecked();
}

void ComandiListino::stampa(const QStringList &righe, bool suPdf, QWidget *finestra) const
{
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.stampa(righe, suPdf, finestra);
}

void ComandiListino::selezionaStampante() const
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

} // namespace vm::rooms
