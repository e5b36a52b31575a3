// The pay-TV window's events tab: the search parameters, the list of bought events and its count,
// and the keys of the window's choosers and date boxes.
#include "paytv/forms/F_Sky.h"

#include "paytv/forms/PayTvContext.h"

#include "bookings/CampiScheda.h"

#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_Calendario.h"

#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vm::paytv {

// Collects the search from the controls each time it is called and keeps nothing, so a refresh
// follows what the boxes hold now, even if Cerca was not pressed after a change.
ElenchiSky::FiltroEventi F_Sky::QueryGenerale() const
{
    ElenchiSky::FiltroEventi filtro;
    filtro.visualizzaImportati = VisualizzaImportati->isChecked();
    filtro.camera = Camera->text();
    filtro.tipo = Tipo->currentText();
    filtro.stato = Stato->currentText();
    // A box that holds no date sets no bound.
    filtro.dal = vm::DateTime::parse(Dal->text());
    filtro.al = vm::DateTime::parse(Al->text());
    return filtro;
}

void F_Sky::Aggiorna_Click()
{
    const QList<QStringList> righe = m_elenchi.eventi(QueryGenerale(), &m_caricateEventi);
    riempi(*RigheArt, righe);
    // CalcolaEventiTotali: the number of events listed.
    NumeroEventi->setText(righe.isEmpty() ? QString() : QStringLiteral("(%1)").arg(righe.size()));
    DimensionaGriglia_Click();
}

void F_Sky::DimensionaGriglia_Click()
{
    // Needs one entry for each column of RigheArt, in the same order: the loop runs to cols() and
    // would read past the end if a column were added to the grid alone. The first entry hides the
    // index.
    static const struct {
        const char *titolo;
        int larghezza;
    } colonne[] = {{"", 0},         {"Descrizione Evento", 3000}, {"Data / Ora", 2000}, {"Data", 1200}, {"Ora", 1000},
                   {"Tipo", 800},   {"Costo", 700},               {"Camera", 800},      {"Stato", 1100}};
    RigheArt->setRedraw(false);
    for (int c = 0; c < RigheArt->cols(); ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(colonne[c].titolo));
        RigheArt->setColWidth(c, colonne[c].larghezza);
    }
    RigheArt->setRedraw(true);
}

void F_Sky::Cerca_Click()
{
    Aggiorna_Click();
}

// Clears the five search fields and searches again at once. The choice to show imported events is
// not among them and stays as set.
void F_Sky::CL_Click()
{
    Dal->clear();
    Al->clear();
    Tipo->setCurrentIndex(-1);
    Camera->clear();
    Stato->setCurrentIndex(-1);
    Cerca_Click();
}

void F_Sky::CaricaTipo_Click()
{
    Tipo->clear();
    Tipo->addItems(m_elenchi.tipiEvento());
    // Filling an empty combo selects its first entry; without this the next search would be
    // limited to that type.
    Tipo->setCurrentIndex(-1);
}

void F_Sky::CaricaStato_Click()
{
    Stato->clear();
    Stato->addItems(m_elenchi.statiEvento());
    // Leaves the state unselected, for the same reason as the type above.
    Stato->setCurrentIndex(-1);
}

// The tab edits no event, so another row can be chosen without a question; its index goes to the
// hidden Indice.
void F_Sky::RigheArt_Click()
{
    const int r = rigaCliccata(*RigheArt);
    if (r == 0)
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r);
    Indice->setText(QString::number(bookings::CampiScheda::numero(RigheArt->textMatrix(r, 0))));
}

void F_Sky::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

// The choice is stored as 1 or 0 before the list is reloaded with it.
void F_Sky::VisualizzaImportati_MouseUp()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QStringLiteral("F_Sky_VisualizzaImportati"), VisualizzaImportati->isChecked() ? 1 : 0);
    Aggiorna_Click();
}

bool F_Sky::eventFilter(QObject *watched, QEvent *event)
{
    auto *data = qobject_cast<QLineEdit *>(watched);
    if (data && (data == Dal || data == Al)) {
        if (event->type() == QEvent::FocusOut) {
            QString testo = data->text();
            shared::NormalizzaData(testo, m_ctx.dialogs);
            // NormalizzaData works on a copy of the text; the box is rewritten only if that copy
            // changed, which spares a needless change signal and cursor move.
            if (testo != data->text())
                data->setText(testo);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Runs until the calendar is closed, so the date is read after it. An empty
            // DataSelezionata leaves the box as it was.
            m_ctx.forms.showModal<shared::F_Calendario>();
            if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
                data->setText(m_ctx.stato.consegne.DataSelezionata);
            // The double click ends here; otherwise the edit box would also handle it and select
            // text.
            return true;
        }
    } else if (auto *scelta = qobject_cast<QComboBox *>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            // Picked from the list only: Backspace empties, any other typed key is discarded.
            const auto *tasto = static_cast<QKeyEvent *>(event);
            if (tasto->key() == Qt::Key_Backspace) {
                scelta->setCurrentIndex(-1);
                return true;
            }
            // A letter, digit or space is swallowed. Arrow keys carry no text, and Tab or Enter
            // only a control character, so they still reach the combo.
            if (!tasto->text().isEmpty() && tasto->text().at(0).isPrint())
                return true;
        } else if (event->type() == QEvent::FocusOut && scelta == OperazioneDaEffettuare
                   && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            OperazioneDaEffettuare_Click(); // remembered when left too, not when its list opens
        }
    }
    // Focus changes come through here too, even when handled above, so the controls still do their
    // own work on them.
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::paytv
