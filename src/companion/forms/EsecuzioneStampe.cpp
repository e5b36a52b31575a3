#include "companion/forms/EsecuzioneStampe.h"

#include "companion/forms/ElencoConfigurazioni.h"
#include "companion/forms/NumeroMostrato.h"
#include "companion/forms/QuirendalContext.h"

#include "companion/Letture.h"
#include "companion/RegoleNumeri.h"

#include "shared/forms/DialoghiCondivisi.h"

#include "reports/PagePainter.h"
#include "reports/PrintTarget.h"
#include "reports/ReportError.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace vm::companion {

namespace {

// ... and of a requested preview whose print failed: its request is gone, the preview stays.
constexpr const char *kAnteprimaAperta = "\n\nIl documento resta in anteprima: si può ripetere la stampa con «Stampa».";

} // namespace

EsecuzioneStampe::EsecuzioneStampe(QuirendalContext &ctx)
    : m_ctx(ctx), m_archivio(ctx.ambiente, ctx.errori), m_motore(ctx.ambiente, ctx.errori)
{
    build();
    connect(NomeConfigurazione, &QComboBox::activated, this, &EsecuzioneStampe::NomeConfigurazione_Click);
    connect(AnteprimaStampa, &QPushButton::clicked, this, &EsecuzioneStampe::AnteprimaStampa_Click);
    connect(StampaDiretta, &QPushButton::clicked, this, &EsecuzioneStampe::StampaDiretta_Click);
    connect(Fine, &QPushButton::clicked, this, &EsecuzioneStampe::Fine_Click);
    connect(Avanti, &QPushButton::clicked, this, &EsecuzioneStampe::Avanti_Click);
    connect(Indietro, &QPushButton::clicked, this, &EsecuzioneStampe::Indietro_Click);
    connect(VScrollFrame, &QScrollBar::valueChanged, this, &EsecuzioneStampe::VScrollFrame_Change);
    NumeroDiCopie->installEventFilter(this);
}

EsecuzioneStampe::~EsecuzioneStampe() = default;

void EsecuzioneStampe::Form_Load()
{
    altezzaCompatta();
    centreOnScreen();
    ChiudiDopoStampa = false;
    PerAnteprimaConfigurazione = false;
    CaricaCombo_Click();
    CaricaStampante_Click();
}

void EsecuzioneStampe::Form_Activate()
{
    StampaAutomatica_Click();
}

bool EsecuzioneStampe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumeroDiCopie && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, NumeroDiCopie, &QLineEdit::selectAll);
    return ui::Form::eventFilter(watched, event);
}

void EsecuzioneStampe::CaricaCombo_Click()
{
    CaricaElencoConfigurazioni(m_archivio, NomeConfigurazione, Indice);
}

void EsecuzioneStampe::CaricaStampante_Click()
{
    const reports::Printers stampanti = m_ctx.stampanti();
    prnDocs->clear();
    prnDocs->addItems(stampanti.names());
    if (m_stampante.isEmpty())
        m_stampante = stampanti.defaultName();
    prnDocs->setEditText(m_stampante);
}

void EsecuzioneStampe::SelezionaStampante_Click()
{
    // A printer that is not installed leaves the current one.
    if (m_ctx.stampanti().names().contains(prnDocs->currentText()))
        m_stampante = prnDocs->currentText();
}

void EsecuzioneStampe::NomeConfigurazione_Click(int index)
{
    Indice->setEditText(Indice->itemText(index));
    pulisciLavagna();
}

void EsecuzioneStampe::ValorizzaIndice_Click()
{
    if (const auto chiave = m_archivio.chiavePerNome(NomeConfigurazione->currentText()))
        Indice->setEditText(QString::number(*chiave));
}

std::optional<int> EsecuzioneStampe::numeroCopie()
{
    const auto copie = shared::LeggiNumeroBox(NumeroDiCopie, QStringLiteral("N. COPIE"), RegoleNumeri::copie(), m_ctx.dialogs);
    return copie ? std::optional<int>(int(*copie)) : std::nullopt;
}

std::optional<std::int32_t> EsecuzioneStampe::paginaDaMostrare()
{
    const auto pagina = shared::LeggiNumeroBox(NP, QStringLiteral("Pagina"), RegoleNumeri::pagina(), m_ctx.dialogs);
    return pagina ? std::optional<std::int32_t>(std::int32_t(*pagina)) : std::nullopt;
}

void EsecuzioneStampe::AnteprimaStampa_Click()
{
    altezzaAlta();
    centreOnScreen();
    Anteprima->setChecked(true);
    // The preview shows one page; every copy would show the same.
    if (numeroCopie() && paginaDaMostrare())
        Stampa_Click();
}

void EsecuzioneStampe::StampaDiretta_Click()
{
    stampaDiretta();
}

EsecuzioneStampe::EsitoStampa EsecuzioneStampe::stampaDiretta()
{
    altezzaCompatta();
    Anteprima->setChecked(false);
    m_filePdf.clear();
    m_erroreStampa.clear();
    m_rifiuto.clear();
    const std::optional<int> copie = numeroCopie();
    if (!copie)
        return EsitoStampa::NonEseguita;
    // Every copy goes into one job: the printer's, or one PDF file. A condition refused is refused
    // for every copy: it is told once.
    for (int copia = 0; copia < *copie && m_erroreStampa.isEmpty() && m_rifiuto.isEmpty(); ++copia)
        Stampa_Click();
    const bool stampata = m_lavoro != nullptr;
    if (m_lavoro && m_erroreStampa.isEmpty()) {
        try {
            m_lavoro->finish();
            m_filePdf = m_lavoro->pdfPath();
        } catch (const reports::ReportError &e) {
            m_erroreStampa = e.description();
        }
    }
    m_lavoro.reset();
    EsitoStampa esito = EsitoStampa::Eseguita;
    if (!m_erroreStampa.isEmpty()) {
        // Velmora's request stays in the exchange folder, for the next start.
        QString testo = QStringLiteral("La stampa non è stata eseguita.\n\n") + m_erroreStampa;
        if (m_richiestaInCorso)
            testo += QString::fromUtf8(RichiestaInAttesa);
        else if (ChiudiDopoStampa)
            testo += QString::fromUtf8(kAnteprimaAperta);
        m_ctx.dialogs.message(testo, ui::Buttons::Ok, ui::Icon::Exclamation);
        esito = EsitoStampa::Fallita;
    } else if (const QString chiesta = prnDocs->currentText(); stampata && !chiesta.isEmpty() && chiesta != m_stampante) {
        // A printer that is not installed: the print went to the current one, and the operator
        // is told which.
        QString testo = QStringLiteral("Attenzione, la stampante «") + chiesta
                        + QStringLiteral("» non è installata: la stampa è stata eseguita sulla stampante «") + m_stampante
                        + QStringLiteral("».");
        if (!m_filePdf.isEmpty())
            testo += QStringLiteral("\n\nStampa salvata nel file: ") + m_filePdf;
        m_ctx.dialogs.message(testo, ui::Buttons::Ok, ui::Icon::Exclamation);
    } else if (!m_filePdf.isEmpty() && !m_richiestaInCorso && !ChiudiDopoStampa) {
        // The operator who printed here is told where the PDF printer wrote; Velmora's request is
        // not waited for.
        m_ctx.dialogs.message(QStringLiteral("Stampa salvata nel file: ") + m_filePdf, ui::Buttons::Ok, ui::Icon::Information);
    }
    if (ChiudiDopoStampa && esito == EsitoStampa::Fallita) {
        // Velmora's preview request was taken when the preview was drawn: ending now would lose the
        // document. The preview stays, to be printed again or closed by the operator.
        AnteprimaStampa_Click();
        return esito;
    }
    if (ChiudiDopoStampa && m_perAvvioRichiesto)
        m_ctx.dialogs.exitProgram(0);
    ChiudiDopoStampa = false; // a runner opened by hand stays, for the operator's next print
    return esito;
}

void EsecuzioneStampe::Stampa_Click()
{
    SelezionaStampante_Click();
    MotoreStampa::Richiesta r;
    r.chiave = ArchivioConfigurazioni::chiaveDelTesto(Indice->currentText());
    r.condizione = QueryDiSelezione->currentText();
    r.codiceAzienda = m_codiceAzienda;
    r.anteprima = Anteprima->isChecked();
    // The page its callers have read; a text that is no page shows none.
    r.paginaAnteprima = std::int32_t(numeroDelBox(NP, RegoleNumeri::pagina()).value_or(0));
    // The layout chosen by a name the lists read, renamed elsewhere since: not printed under it.
    if (r.chiave != 0)
        if (const std::optional<QString> nuovo = NomeCambiatoAltrove(m_archivio, NomeConfigurazione, Indice)) {
            layoutSparito(r.chiave, nuovo);
            return;
        }
    bool pulita = false;
    const MotoreStampa::Esito esito = m_motore.Stampa(r, [&](std::int32_t, const reports::ReportPage &pagina) {
        if (!pulita) {
            pulisciLavagna();
            pulita = true;
        }
        if (r.anteprima)
            mostraPagina(pagina);
        else
            stampaPagina(pagina);
    });
    if (!esito.trovata) {
        // No such layout: nothing is counted or drawn. One the lists named, deleted elsewhere since
        // they were read, is told, unless one was stored meanwhile under its name: that one prints.
        if (r.chiave != 0)
            layoutSparito(r.chiave);
        return;
    }
    m_erroreDati = esito.errore;
    if (!esito.errore.isEmpty()) {
        // Nothing is drawn: the fixed texts alone are no document. A direct print tells it as a
        // print that failed, a request's preview with its request; a preview asked here, at once.
        if (!r.anteprima)
            m_erroreStampa = esito.errore;
        else if (!m_anteprimaRichiesta)
            m_ctx.dialogs.message(esito.errore, ui::Buttons::Ok, ui::Icon::Exclamation);
    } else if (!esito.rifiuto.isEmpty()) {
        m_rifiuto = esito.rifiuto;
        m_ctx.dialogs.message(esito.rifiuto);
    }
    PagineTotali = esito.totalePagine;
    LTotalePagine->setText(QStringLiteral("Totale Pagine : ") + QString::number(PagineTotali));
    if (!pulita)
        pulisciLavagna();
    Scorri->setVisible(r.anteprima);
}

void EsecuzioneStampe::layoutSparito(ArchivioConfigurazioni::Chiave chiave, const std::optional<QString> &rinominata)
{
    const QString nome = NomeDellaChiave(NomeConfigurazione, Indice);
    const std::optional<ArchivioConfigurazioni::Chiave> trovata = m_archivio.chiavePerNome(nome);
    if (!trovata)
        return; // the look-up failed, and the operator has been told
    CaricaCombo_Click();
    if (*trovata != 0 && *trovata != chiave) {
        Indice->setEditText(QString::number(*trovata));
        Stampa_Click();
        return;
    }
    // Told as a print that cannot be made: once, whatever the copies, and a request's stays. A
    // layout renamed is then shown under its name now, printed by the next "Stampa".
    if (rinominata)
        NomeConfigurazione->setEditText(*rinominata);
    const QString testo = rinominata ? RinominataAltrove(nome, *rinominata) : ArchivioConfigurazioni::cancellataAltrove(nome);
    m_erroreDati = testo;
    if (!Anteprima->isChecked())
        m_erroreStampa = testo;
    else if (!m_anteprimaRichiesta)
        m_ctx.dialogs.message(testo, ui::Buttons::Ok, ui::Icon::Exclamation);
}

void EsecuzioneStampe::pulisciLavagna()
{
    m_paginaMostrata = reports::ReportPage();
    QPixmap bianca(Lavagna->size());
    bianca.fill(Qt::white);
    Lavagna->setPixmap(bianca);
}

void EsecuzioneStampe::mostraPagina(const reports::ReportPage &pagina)
{
    // The page at the screen's size: 15 twips to the pixel, 96 pixels to the inch.
    m_paginaMostrata = pagina;
    QImage foglio(Lavagna->size(), QImage::Format_RGB32);
    foglio.setDotsPerMeterX(3780);
    foglio.setDotsPerMeterY(3780);
    foglio.fill(Qt::white);
    QPainter painter(&foglio);
    painter.setRenderHint(QPainter::Antialiasing);
    reports::PagePainter::paint(painter, pagina);
    painter.end();
    Lavagna->setPixmap(QPixmap::fromImage(foglio));
}

void EsecuzioneStampe::stampaPagina(const reports::ReportPage &pagina)
{
    if (!m_erroreStampa.isEmpty())
        return;
    try {
        if (!m_lavoro) {
            reports::PrintTarget::Options opzioni;
            opzioni.jobName = NomeConfigurazione->currentText().trimmed().isEmpty() ? QStringLiteral("Quirendal")
                                                                                   : NomeConfigurazione->currentText();
            m_lavoro = reports::PrintTarget::open(m_ctx.stampanti(), m_stampante, opzioni);
        } else {
            m_lavoro->newPage();
        }
        // Pages are laid out from the top left corner of the printable area.
        QPainter &painter = m_lavoro->painter();
        painter.save();
        painter.translate(m_lavoro->printableRect().topLeft());
        reports::PagePainter::paint(painter, pagina);
        painter.restore();
    } catch (const reports::ReportError &e) {
        m_erroreStampa = e.description();
    }
}

void EsecuzioneStampe::Avanti_Click()
{
    const std::optional<std::int32_t> pagina = paginaDaMostrare();
    if (!pagina || *pagina >= PagineTotali)
        return;
    NP->setText(QString::number(*pagina + 1));
    Stampa_Click();
}

void EsecuzioneStampe::Indietro_Click()
{
    const std::optional<std::int32_t> pagina = paginaDaMostrare();
    if (!pagina || *pagina <= 1)
        return;
    NP->setText(QString::number(*pagina - 1));
    Stampa_Click();
}

void EsecuzioneStampe::VScrollFrame_Change()
{
    PosizizionaSezioni_Click();
    AnteprimaStampa_Click();
}

void EsecuzioneStampe::PosizizionaSezioni_Click()
{
    Lavagna->move(Lavagna->x(), ui::Twips::toPixels(100 - 2000 * VScrollFrame->value()));
}

void EsecuzioneStampe::Fine_Click()
{
    unloadForm();
}

} // namespace vm::companion
