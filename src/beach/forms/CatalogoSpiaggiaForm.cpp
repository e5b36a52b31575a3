/*
 * Builds the frame shared by the beach catalogue windows and carries the row being edited through
 * selection, refusal, deletion and closing. A selection goes through evidenziaRiga, which
 * highlights the chosen row and keeps in m_caricata what the list had read for it. Deletion starts
 * from the key in the hidden Indice box, while closing goes through confirmClose, which can save
 * by way of the derived window's registraRecord. costruisciTelaio has to run before the methods
 * that use the controls, because their pointers are null until then.
 */
#include "beach/forms/CatalogoSpiaggiaForm.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

using rooms::controls::make;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

CatalogoSpiaggiaForm::CatalogoSpiaggiaForm(shared::ContestoForm &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    m_tasti = new rooms::TastiCampi(this);
}

void CatalogoSpiaggiaForm::costruisciTelaio(const char *nome, const QString &titolo, int larghezzaGriglia)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titolo);
    setFixedSize(Twips::size(10110, 5130));
    Frame1 = make<QGroupBox>(this, "Frame1", 0, 0, 10095, 3915);
    Command2 = make<QPushButton>(Frame1, "Command2", QStringLiteral("✔"), 5940, 210, 405, 345);
    Command2->setToolTip(QStringLiteral("INSERISCI TIPOLOGIA"));
    RigheArt = make<vm::ui::FlexGrid>(Frame1, "RigheArt", 120, 570, larghezzaGriglia, 3285);
    rooms::ElencoTipologie::prepara(*RigheArt);
    Indice = make<QLineEdit>(this, "Indice", 0, 0, 300, 315);
    Indice->hide();
    // Coordinates are in twips: Frame1 is 3915 high, so Frame2 starts 15 below it at 3930 and ends
    // at 5115, inside the form's 5130.
    Frame2 = make<QGroupBox>(this, "Frame2", 0, 3930, 10095, 1185);
    // Side by side, 15 twips apart.
    Nuovo = make<QPushButton>(Frame2, "Nuovo", QStringLiteral("Nuovo"), 7080, 150, 975, 795);
    Command15 = make<QPushButton>(Frame2, "Command15", QStringLiteral("Cancella"), 8070, 150, 975, 795);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 9060, 150, 975, 795);
    connect(Fine, &QPushButton::clicked, this, &CatalogoSpiaggiaForm::Fine_Click);
}

void CatalogoSpiaggiaForm::riempiGriglia(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonnaColore,
                                         const QList<int> &colori)
{
    m_riempimento = true;
    griglia.setRedraw(false);
    // Goes back to the title row alone, then makes room for one row per record: 3 records give 4
    // grid rows, with record i on row i + 1.
    griglia.setRows(1);
    griglia.setRows(1 + int(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        const QStringList &celle = righe.at(i);
        for (int c = 0; c < celle.size(); ++c)
            griglia.setTextMatrix(i + 1, c, c == colonnaColore ? QString() : celle.at(c));
        // value(i) gives 0 when the colour list is shorter than the rows, so a missing colour does
        // not read out of range.
        if (colonnaColore >= 0)
            griglia.setCellBackColor(i + 1, colonnaColore, colori.value(i));
    }
    griglia.setRedraw(true);
    m_riempimento = false;
}

void CatalogoSpiaggiaForm::dimensionaGriglia(vm::ui::FlexGrid &griglia, const QList<std::pair<QString, int>> &colonne)
{
    for (int c = 0; c < colonne.size(); ++c) {
        if (!colonne.at(c).first.isEmpty())
            griglia.setTextMatrix(0, c, colonne.at(c).first);
        griglia.setColWidth(c, colonne.at(c).second);
    }
}

int CatalogoSpiaggiaForm::twips(const QWidget *w)
{
    return Twips::fromPixels(w->width());
}

int CatalogoSpiaggiaForm::evidenziaRiga(int colonnaColore)
{
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    // Leaves m_caricata and the highlight untouched, so the caller must load nothing on 0.
    if (r < 1)
        return 0;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r, colonnaColore);
    // The record is found by the key in column 0, not by its position in the grid, so each
    // window's list must put the key there.
    m_caricata = m_elenco.riga(rooms::LetturaCampi::indice(RigheArt->textMatrix(r, 0)));
    return r;
}

void CatalogoSpiaggiaForm::nessunaRiga()
{
    Indice->clear();
    m_caricata = {};
}

void CatalogoSpiaggiaForm::pulisciEvidenziazione(int colonnaColore)
{
    shared::PulisciEvidenziazione(*RigheArt, colonnaColore);
}

std::int32_t CatalogoSpiaggiaForm::indiceMostrato() const
{
    return rooms::LetturaCampi::indice(Indice->text());
}

void CatalogoSpiaggiaForm::errore(const QString &testo)
{
    m_ctx.dialogs.message(testo, Buttons::Ok, Icon::Critical);
}

void CatalogoSpiaggiaForm::rifiuta(const rooms::Rifiuto &rifiuto)
{
    errore(rifiuto.messaggio);
    // A refusal without a field name only shows its message and leaves the focus alone.
    if (!rifiuto.campo.isEmpty())
        rooms::controls::focusTo(*this, rifiuto.campo);
}

bool CatalogoSpiaggiaForm::conferma(const QString &domanda)
{
    return m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question, QString(), Answer::Yes) == Answer::Yes;
}

void CatalogoSpiaggiaForm::operazioneEffettuata()
{
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

bool CatalogoSpiaggiaForm::cancellaMostrata(const QString &nessuna, const QString &domanda, const Cancella &cancella,
                                            const std::function<QString(std::int32_t)> &codiceSalvato,
                                            const std::function<bool(const QString &)> &inUso,
                                            const std::function<void(std::int32_t)> &ricarica)
{
    const std::int32_t indice = indiceMostrato();
    if (indice == 0) {
        errore(nessuna);
        return false;
    }
    if (inUso) {
        // An empty stored code skips the guard. A caller that passes inUso must pass codiceSalvato
        // too, since it is called unchecked.
        const QString codice = codiceSalvato(indice);
        if (!codice.isEmpty() && inUso(codice))
            return false;
    }
    if (!conferma(domanda))
        return false;
    std::optional<shared::AltraPostazione::Scontro> scontro;
    if (cancella(indice, &scontro))
        return true;
    // A failure without a clash just returns false. After a clash the result is false even when
    // the row is read again, because it has still not been deleted.
    if (scontro && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, scontro->conflitto) && ricarica)
        ricarica(indice);
    return false;
}

void CatalogoSpiaggiaForm::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

bool CatalogoSpiaggiaForm::confirmClose()
{
    // The save is passed as a callback, and the virtual call inside it reaches the derived
    // window's own version.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { registraRecord(); });
}

} // namespace vm::beach
