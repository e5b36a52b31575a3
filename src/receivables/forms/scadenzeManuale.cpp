// The receivables window's manual face: the fields of a credit or debit entered by hand, the
// registry names and the payment terms offered.
#include "receivables/forms/scadenze.h"

#include "receivables/MovimentoManuale.h"

#include "documents/SelezioneDocumenti.h"
#include "documents/TerminiPagamento.h"
#include "documents/forms/TabPagamenti.h"
#include "guests/ProposteAnagrafiche.h"
#include "guests/RegistroAnagrafiche.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vm::receivables {

void scadenze::collegaManuale()
{
    using S = scadenze;
    for (QObject *o : std::initializer_list<QObject *>{tipoCrDb, TipoDoc, TipoDoc->lineEdit(), DataDoc, NroDoc, Pagamento,
                                                       Pagamento->lineEdit(), DataRiscossione, NotaCred, Cliente,
                                                       Cliente->lineEdit(), NuovoCredito, RegistraCredito, Label15})
        o->installEventFilter(this);
    connect(SelezioneFun, &QPushButton::clicked, this, &S::SelezioneFun_Click);
    connect(tipoCrDb, &QComboBox::activated, this, &S::tipoCrDb_Click);
    connect(Cliente, &QComboBox::editTextChanged, this, &S::Cliente_Change);
    connect(Cliente, &QComboBox::activated, this, &S::Cliente_Click);
    connect(CodCliFor, &QLineEdit::textChanged, this, &S::CodCliFor_Change);
    connect(Pagamento, &QComboBox::editTextChanged, this, &S::Pagamento_Click);
    connect(TabPag, &QPushButton::clicked, this, &S::TabPag_Click);
    connect(RegistraCredito, &QPushButton::clicked, this, &S::RegistraCredito_Click);
    connect(Command9, &QPushButton::clicked, this, &S::Command9_Click);
}

// Enter moves along the entry; the focus arriving selects the amounts' and dates' text.
bool scadenze::filtroManuale(QObject *watched, QEvent *event)
{
    const QEvent::Type e = event->type();
    auto in = [watched](QComboBox *c) { return watched == c || watched == c->lineEdit(); };
    if (e == QEvent::KeyPress) {
        const auto *k = static_cast<const QKeyEvent *>(event);
        if (watched == NuovoCredito && k->text() == QLatin1String(".")) {
            NuovoCredito->insert(QStringLiteral(","));
            return true;
        }
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        const std::pair<bool, QWidget *> prossimo[] = {
            {in(tipoCrDb), TipoDoc},
            {in(TipoDoc), DataDoc},
            {watched == DataDoc, NroDoc},
            {watched == NroDoc, Pagamento},
            {in(Pagamento), DataRiscossione->isVisible() ? static_cast<QWidget *>(DataRiscossione) : Cliente},
            {watched == DataRiscossione, NotaCred},
            {watched == NotaCred, Cliente},
            {in(Cliente), NuovoCredito},
            {watched == NuovoCredito, RegistraCredito},
        };
        for (const auto &[qui, dopo] : prossimo)
            if (qui) {
                dopo->setFocus(Qt::TabFocusReason);
                return true;
            }
        if (watched == RegistraCredito) {
            RegistraCredito->click();
            return true;
        }
        return false;
    }
    if (e == QEvent::MouseButtonRelease && watched == Label15) {
        Label15_Click();
        return true;
    }
    if (e == QEvent::FocusIn) {
        if (watched == Cliente)
            Cliente_GotFocus();
        else if (watched == DataDoc || watched == NroDoc || watched == NuovoCredito)
            static_cast<QLineEdit *>(watched)->selectAll();
    } else if (e == QEvent::FocusOut) {
        if (watched == Cliente)
            Cliente_LostFocus();
        else if (watched == DataDoc)
            DataDoc_LostFocus();
        else if (watched == DataRiscossione)
            DataRiscossione_LostFocus();
        else if (watched == NroDoc)
            NroDoc_LostFocus();
        else if (watched == NuovoCredito)
            NuovoCredito_LostFocus();
    } else if (e == QEvent::MouseButtonDblClick && (watched == DataDoc || watched == DataRiscossione)) {
        scegliData(static_cast<QLineEdit *>(watched));
    }
    return false;
}

void scadenze::SelezioneFun_Click()
{
    const bool aManuale = SelezioneFun->text() == QLatin1String("Immissione Manuale Credito ...");
    SelezioneFun->setText(aManuale ? QStringLiteral("Torna alla Maschera Principale") : QStringLiteral("Immissione Manuale Credito ..."));
    FPrincipale->setVisible(!aManuale);
    FManuale->setVisible(aManuale);
}

void scadenze::tipoCrDb_Click()
{
    // The name goes with the kind: a name typed is asked about first, registered under the kind shown.
    if ((!Cliente->currentText().isEmpty() || !CodCliFor->text().isEmpty()) && !confirmLeave(m_manuale, {tipoCrDb}))
        return;
    Cliente->clear();
    Cliente->setEditText(QString());
    CodCliFor->clear();
    CodCliFor_Change(); // also when it was empty already
    Provincia->clear();
    RegistraCredito->setText(QStringLiteral("Registra ") + tipoCrDb->currentText());
}

bool scadenze::tipoScelto()
{
    if (MovimentoManuale::Segno(tipoCrDb->currentText()) != 0)
        return true;
    m_ctx.dialogs.message(QStringLiteral("Selezionare se Debito o Credito"));
    tipoCrDb->setFocus(Qt::OtherFocusReason);
    return false;
}

// The list starts at the name typed; the text and the code stay as they are.
void scadenze::riempiNomi(const QString &testo)
{
    QStringList nomi;
    if (const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        nomi = m_ctx.errori.value([&] { return vm::documents::SelezioneDocumenti::NomiAnagrafica(*db, testo); }, nomi);
    rimpiazzaVoci(Cliente, nomi);
}

void scadenze::Cliente_Change()
{
    if (tipoScelto())
        riempiNomi(Cliente->currentText());
}

void scadenze::Cliente_GotFocus()
{
    Cliente_Change();
}

std::optional<std::pair<QString, vm::guests::Anagrafica>> scadenze::anagraficaDi(const QString &nome) const
{
    const std::int32_t indice = vm::guests::ProposteAnagrafiche(m_ctx.stato, m_ctx.errori).AnagraficaEsistente(nome, {}, {});
    if (indice == 0)
        return std::nullopt;
    const std::optional<vm::guests::Anagrafica> a = vm::guests::RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).Carica(indice);
    if (!a)
        return std::nullopt;
    return std::pair{QString::number(indice), *a};
}

void scadenze::Cliente_Click()
{
    if (!tipoScelto())
        return;
    const auto trovata = anagraficaDi(Cliente->currentText());
    if (!trovata)
        return;
    CodCliFor->setText(trovata->first);
    Cliente->setEditText(trovata->second.RagSociale);
    Provincia->setText(trovata->second.Provincia);
}

void scadenze::Cliente_LostFocus()
{
    const QString nome = Cliente->currentText();
    if (nome.trimmed().isEmpty()) {
        CodCliFor->clear();
        return;
    }
    const auto trovata = anagraficaDi(nome);
    CodCliFor->setText(trovata ? trovata->first : QString());
}

void scadenze::CodCliFor_Change()
{
    Cliente->setStyleSheet(vm::ui::Colours::backgroundStyle(CodCliFor->text().isEmpty() ? Rosa : GialloPallido));
}

void scadenze::LeggiPagamenti()
{
    const QStringList termini = vm::documents::TerminiPagamento(m_ctx.stato, m_ctx.errori).Descrizioni();
    rimpiazzaVoci(Pagamento, termini);
}

// A term named in full hides the due date and the note, which it replaces; any other text shows
// them again as the operator typed them: a letter typed into the term is no reason to lose them.
void scadenze::Pagamento_Click()
{
    const QString testo = Pagamento->currentText();
    PagamentoTrovato = !testo.isEmpty() && vm::documents::TerminiPagamento(m_ctx.stato, m_ctx.errori).Leggi(testo).has_value();
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Label8, DataRiscossione, NotaCred})
        w->setVisible(!PagamentoTrovato);
}

void scadenze::Label15_Click()
{
    m_ctx.forms.showModal<vm::documents::TabPagamenti>();
    LeggiPagamenti();
}

void scadenze::TabPag_Click()
{
    m_ctx.forms.show<vm::documents::TabPagamenti>();
}

void scadenze::DataDoc_LostFocus()
{
    // An empty box is today; a date typed is shown as the date boxes show it ("010126" is
    // 01/01/2026); any other text stays, for the registration to refuse.
    QString data = DataDoc->text();
    if (data.trimmed().isEmpty())
        DataDoc->setText(vm::core::Clock::today().toDateText());
    else if (!shared::NormalizzaDataSilenziosa(data).isEmpty())
        DataDoc->setText(data);
}

void scadenze::DataRiscossione_LostFocus()
{
    if (!DataRiscossione->text().isEmpty() && !shared::LeggiData(DataRiscossione->text()))
        DataRiscossione->setText(vm::core::Clock::today().toDateText());
}

// Leaving the reference number or the amount rewrites a number that reads in its form; any other
// text stays as typed, for the registration to refuse naming the box.
void scadenze::NroDoc_LostFocus()
{
    if (const std::optional<double> numero = shared::LeggiNumeroDigitato(NroDoc->text()))
        NroDoc->setText(QString::number(*numero, 'g', 15).replace(u'.', u','));
}

void scadenze::NuovoCredito_LostFocus()
{
    if (const std::optional<double> importo = shared::LeggiNumeroDigitato(NuovoCredito->text()))
        NuovoCredito->setText(shared::FormattaValuta(std::fabs(*importo)));
}

} // namespace vm::receivables
