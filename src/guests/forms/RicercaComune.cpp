/*
 * Proposes towns while the operator types in the postcode, town or province field, and copies the
 * accepted one into all three. Key releases in a field lead through ricercaDa to COMUNE_Ricerca,
 * which keeps the matches in m_trovati and shows either a single proposal or a list. Enter in a
 * field confirms the single proposal; a choice in the list first turns the chosen row into one and
 * then confirms it the same way. Whether CittaV is hidden is the state that links the steps: while
 * it is hidden there is nothing to confirm.
 */
#include "guests/forms/RicercaComune.h"

#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace vm::guests {

namespace {

constexpr int kInvio = 13;
constexpr int kEsc = 27;
// Stands for no key: it marks a search asked for by Up or a double click, which skips the avvia
// test applied to typing.
constexpr int kForzata = 255;

// The key codes the search tells apart; every other key searches.
int codiceTasto(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kInvio;
    case Qt::Key_Escape:
        return kEsc;
    default:
        return 0;
    }
}

// Without a focus policy the proposal cannot take the focus, so the operator stays in the field
// being typed in.
QLineEdit *proposta(QWidget *contenitore, const char *nome)
{
    auto *box = new QLineEdit(contenitore);
    box->setObjectName(QString::fromLatin1(nome));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
    box->hide();
    return box;
}

} // namespace

// The container owns this object and the proposal widgets alike. The three fields must exist
// already, as the filter is installed on them here.
RicercaComune::RicercaComune(const Campi &campi, QWidget *contenitore, const vm::shared::StatoGlobale &stato,
                             vm::shared::GestoreErrori &errori)
    : QObject(contenitore), m_campi(campi), m_ricerca(stato, errori)
{
    CapV = proposta(contenitore, "CapV");
    CittaV = proposta(contenitore, "CittaV");
    ProvinciaV = proposta(contenitore, "ProvinciaV");
    CittaVL = new QListWidget(contenitore);
    CittaVL->setObjectName(QStringLiteral("CittaVL"));
    CittaVL->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
    CittaVL->hide();
    connect(CittaVL, &QListWidget::itemDoubleClicked, this, &RicercaComune::CittaVL_DblClick);
    CittaVL->installEventFilter(this);
    for (QLineEdit *campo : {campi.cap, campi.citta, campi.provincia})
        campo->installEventFilter(this);
}

RicercaComune::Campi RicercaComune::campiIndirizzo(QLineEdit *cap, QLineEdit *citta, QLineEdit *provincia,
                                                   const QLineEdit *indirizzo, const QComboBox *nome)
{
    Campi campi;
    campi.cap = cap;
    campi.citta = citta;
    campi.provincia = provincia;
    // Read when a proposal is confirmed, not now, so the texts are current; both widgets must
    // still exist then.
    campi.indirizzo = [indirizzo] { return indirizzo->text(); };
    campi.nome = [nome] { return nome->currentText(); };
    return campi;
}

void RicercaComune::posizionaSopraCitta(int yProposte, int altezzaElenco)
{
    const QLineEdit *citta = m_campi.citta;
    // The list ends where the town field begins: with the field at y 200 and a height of 80, it
    // covers 120 to 200.
    posiziona(yProposte, QRect(citta->x(), citta->y() - altezzaElenco, citta->width(), altezzaElenco));
}

void RicercaComune::posiziona(int yProposte, const QRect &elenco)
{
    const std::pair<QLineEdit *, QLineEdit *> coppie[] = {{CapV, m_campi.cap}, {CittaV, m_campi.citta}, {ProvinciaV, m_campi.provincia}};
    // Each proposal takes the x and width of its own field, which lines up only if the fields have
    // the same parent as the proposals.
    for (const auto &[box, campo] : coppie)
        box->setGeometry(campo->x(), yProposte, campo->width(), campo->height());
    CittaVL->setGeometry(elenco);
}

// Callers pass the text of one field and leave the others empty. Old proposals are hidden and
// m_trovati is emptied before the search, so one that finds nothing or fails leaves nothing to
// pick.
void RicercaComune::COMUNE_Ricerca(const QString &cap, const QString &citta, const QString &provincia, int codice)
{
    // Enter confirms on the key press and moves the focus, so its release may arrive in the next
    // field; without this test it would start a search there.
    if (codice == kInvio || (m_campi.attiva && !m_campi.attiva()))
        return;
    if (codice == kEsc) {
        COMUNE_NascondiProposti();
        return;
    }
    COMUNE_NascondiProposti();
    using P = RicercaComuni::Per;
    // The last text given wins; each caller gives its own field's.
    const P per = !provincia.isEmpty() ? P::Provincia : !citta.isEmpty() ? P::Comune : P::Cap;
    const QString valore = !provincia.isEmpty() ? provincia : !citta.isEmpty() ? citta : cap;
    if (codice != kForzata &&
        !RicercaComuni::avvia(per, m_campi.cap->text(), m_campi.citta->text(), m_campi.provincia->text()))
        return;
    CittaVL->clear();
    m_trovati.clear();
    if (valore.isEmpty())
        return;
    const auto trovati = m_ricerca.Cerca(per, valore);
    if (!trovati || trovati->isEmpty())
        return;
    m_trovati = *trovati;
    CapV->setText(m_trovati.first().cap);
    ProvinciaV->setText(m_trovati.first().provincia);
    CittaVL->addItems(RicercaComuni::voci(m_trovati));
    // With one match, first and last are the same town. With more, CittaV stays hidden, so Enter
    // in a field confirms nothing until a row is picked from the list.
    CittaV->setText(m_trovati.last().comune);
    CapV->setVisible(per != P::Provincia);
    CittaV->setVisible(m_trovati.size() < 2);
    CittaVL->setVisible(m_trovati.size() >= 2);
    ProvinciaV->show();
    // Raised because the proposals can lie over other controls of the container.
    for (QWidget *w : {static_cast<QWidget *>(CapV), static_cast<QWidget *>(CittaV), static_cast<QWidget *>(ProvinciaV),
                       static_cast<QWidget *>(CittaVL)})
        w->raise();
}

void RicercaComune::COMUNE_ConfermaSelezionato()
{
    if (CittaV->isHidden())
        return;
    // The texts of the address and the name decide whether town and province are written in
    // capitals; a source that is not set counts as empty.
    const bool maiuscole = RicercaComuni::maiuscole(m_campi.indirizzo ? m_campi.indirizzo() : QString(),
                                                    m_campi.nome ? m_campi.nome() : QString());
    // Setting the text from code sends no key event to the fields, so it does not start a new
    // search.
    m_campi.cap->setText(CapV->text());
    m_campi.citta->setText(maiuscole ? CittaV->text().toUpper() : CittaV->text());
    m_campi.provincia->setText(maiuscole ? ProvinciaV->text().toUpper() : ProvinciaV->text());
    COMUNE_NascondiProposti();
    if (m_campi.dopoConferma)
        m_campi.dopoConferma->setFocus(Qt::OtherFocusReason);
}

void RicercaComune::COMUNE_NascondiProposti()
{
    CapV->hide();
    CittaV->hide();
    CittaVL->hide();
    ProvinciaV->hide();
}

void RicercaComune::CittaVL_DblClick()
{
    // Hiding the list must not hand its focus to whatever control comes next in the window.
    if (CittaVL->hasFocus())
        CittaVL->clearFocus();
    const int riga = CittaVL->currentRow();
    const QListWidgetItem *voce = CittaVL->currentItem();
    CittaV->setText(voce ? voce->text() : QString());
    // COMUNE_ConfermaSelezionato does nothing while CittaV is hidden, so it has to be shown before
    // the confirmation below.
    CittaV->show();
    if (CittaV->text().isEmpty())
        return;
    // List rows are matched to m_trovati by position, so the two must stay in the same order. The
    // plain name from the match replaces the list's wording.
    if (riga >= 0 && riga < m_trovati.size()) {
        // The town picked, also when another town has its name.
        const RicercaComuni::Comune &c = m_trovati[riga];
        CapV->setText(c.cap);
        CittaV->setText(c.comune);
        ProvinciaV->setText(c.provincia);
    }
    CittaVL->hide();
    COMUNE_ConfermaSelezionato();
    // Comes after the confirmation, which may have moved the focus to dopoConferma; when both are
    // set, dopoScelta gets it.
    if (m_campi.dopoScelta)
        m_campi.dopoScelta->setFocus(Qt::OtherFocusReason);
}

int RicercaComune::campoDi(const QObject *watched) const
{
    if (watched == m_campi.cap)
        return 1;
    if (watched == m_campi.citta)
        return 2;
    if (watched == m_campi.provincia)
        return 3;
    // 0 stands for none of the three fields, and eventFilter relies on it being false.
    return 0;
}

void RicercaComune::ricercaDa(int campo, int codice)
{
    const QString vuoto;
    switch (campo) {
    case 1:
        COMUNE_Ricerca(m_campi.cap->text(), vuoto, vuoto, codice);
        break;
    case 2:
        COMUNE_Ricerca(vuoto, m_campi.citta->text(), vuoto, codice);
        break;
    case 3:
        COMUNE_Ricerca(vuoto, vuoto, m_campi.provincia->text(), codice);
        break;
    default:
        break;
    }
}

bool RicercaComune::tastiCampo(int campo, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!CampiModulo::eInvio(event))
            return false;
        // A town confirmed from its own field goes on where a confirmation leads, if anywhere.
        const bool proposta = !CittaV->isHidden();
        // This hides CittaV, so whether there was a proposal has to be noted before the call.
        COMUNE_ConfermaSelezionato();
        if (campo == 1) {
            m_campi.citta->setFocus(Qt::OtherFocusReason);
            m_campi.citta->selectAll();
        } else if (campo == 2) {
            // If a proposal was confirmed and dopoConferma is set, the focus is already there and
            // must not be pulled back to the province.
            if (!proposta || !m_campi.dopoConferma)
                m_campi.provincia->setFocus(Qt::OtherFocusReason);
        } else if (m_campi.dopoProvincia) {
            m_campi.dopoProvincia->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool freccia = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // With the list open, an arrow enters it at the first row, and the field is remembered so
        // that Escape can return to it. With the list closed, Up forces a search and Down does
        // nothing.
        if (freccia && !CittaVL->isHidden()) {
            CampoRicercaComune = campo;
            CittaVL->setFocus(Qt::OtherFocusReason);
            CittaVL->setCurrentRow(0);
        } else if (key->key() == Qt::Key_Up) {
            ricercaDa(campo, kForzata);
        } else if (!freccia) {
            ricercaDa(campo, codiceTasto(key));
        }
        return false;
    }
    // Qt sends a press before the double click, so old proposals are hidden first and the forced
    // search then shows its own.
    case QEvent::MouseButtonDblClick:
        ricercaDa(campo, kForzata);
        return false;
    case QEvent::MouseButtonPress:
        COMUNE_NascondiProposti();
        return false;
    case QEvent::FocusIn:
        // Coming into a field drops the proposals left by another. Entering the list does not pass
        // here, so it stays open while a row is being chosen.
        COMUNE_NascondiProposti();
        if (campo == 2)
            return false; // the town field leaves the caret where the system puts it
        return CampiModulo::focusConCursoreInFondo(campo == 1 ? m_campi.cap : m_campi.provincia, event);
    default:
        return false;
    }
}

bool RicercaComune::tastiElenco(QEvent *event)
{
    if (CampiModulo::eInvio(event)) {
        CittaVL_DblClick();
        return true;
    }
    if (CampiModulo::eTasto(event, Qt::Key_Escape)) {
        // Returning to a field also closes the list, through that field's FocusIn. If no field was
        // remembered, the focus goes to dopoScelta, when there is one.
        QWidget *ritorno = CampoRicercaComune == 1   ? m_campi.cap
                           : CampoRicercaComune == 2 ? m_campi.citta
                           : CampoRicercaComune == 3 ? m_campi.provincia
                                                     : m_campi.dopoScelta;
        if (ritorno)
            ritorno->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool RicercaComune::eventFilter(QObject *watched, QEvent *event)
{
    // The list is tested first because it has its own keys: there Enter picks the current row
    // instead of moving on to the next field.
    if (watched == CittaVL)
        return tastiElenco(event);
    if (const int campo = campoDi(watched))
        return tastiCampo(campo, event);
    return false;
}

} // namespace vm::guests
