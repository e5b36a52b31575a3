#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/ElencoConfigurazioni.h"
#include "companion/forms/EsecuzioneStampe.h"
#include "companion/forms/QuirendalContext.h"

#include "companion/DatabaseStampe.h"
#include "companion/Letture.h"

#include "shared/CampiBinari.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace vm::companion {

ConfigurazioneStampe::ConfigurazioneStampe(QuirendalContext &ctx)
    : m_ctx(ctx), m_archivio(ctx.ambiente, ctx.errori)
{
    build();
    connectControls();
}

void ConfigurazioneStampe::connectControls()
{
    // The operator's reload asks about the layout shown first, as every other way of leaving it.
    connect(Aggiorna, &QPushButton::clicked, this, [this] {
        if (confirmClose())
            Aggiorna_Click();
    });
    connect(RegistraConfigurazioneStampa, &QPushButton::clicked, this, &ConfigurazioneStampe::RegistraConfigurazioneStampa_Click);
    connect(Cancella, &QPushButton::clicked, this, &ConfigurazioneStampe::Cancella_Click);
    connect(Nuovo, &QPushButton::clicked, this, &ConfigurazioneStampe::Nuovo_Click);
    connect(Duplica, &QPushButton::clicked, this, &ConfigurazioneStampe::Duplica_Click);
    connect(Fine, &QPushButton::clicked, this, &ConfigurazioneStampe::Fine_Click);
    connect(Anteprima, &QPushButton::clicked, this, &ConfigurazioneStampe::Anteprima_Click);
    connect(CancellaImmagine, &QPushButton::clicked, this, &ConfigurazioneStampe::CancellaImmagine_Click);
    connect(NomeConfigurazione, &QComboBox::activated, this, &ConfigurazioneStampe::NomeConfigurazione_Click);
    connect(NomeConfigurazione, &QComboBox::editTextChanged, this, [this](const QString &nome) {
        m_nomePrima = std::exchange(m_nomeOra, nome);
    });
    connect(Indice, &QComboBox::editTextChanged, this, &ConfigurazioneStampe::Indice_Change);
    connect(Timer1, &QTimer::timeout, this, &ConfigurazioneStampe::Timer1_Timer);
    connect(IntestazioneOgniPagina, &QCheckBox::toggled, this, [this](bool ogniPagina) {
        offriOpzioneCorpo(ogniPagina, CorpoInizioPagina);
    });
    connect(PiePaginaOgniPagina, &QCheckBox::toggled, this, [this](bool ogniPagina) {
        offriOpzioneCorpo(ogniPagina, CorpoFinePagina);
    });
    connect(Immagine_Visibile, &QCheckBox::toggled, this, &ConfigurazioneStampe::PosizizionaSezioni_Click);
    NomeConfigurazione->lineEdit()->installEventFilter(this);

    connect(RimuoviCampo, &QPushButton::clicked, this, &ConfigurazioneStampe::RimuoviCampo_Click);
    connect(a4, &QPushButton::clicked, this, &ConfigurazioneStampe::a4_Click);
    connect(SelezionaImmagine, &QPushButton::clicked, this, &ConfigurazioneStampe::SelezionaImmagine_Click);
    connect(SelezionaDB, &QPushButton::clicked, this, &ConfigurazioneStampe::SelezionaDB_Click);
    connect(TabellaST, &QComboBox::activated, this, &ConfigurazioneStampe::TabellaST_Click);
    connect(TuttiICampi, &QCheckBox::toggled, this, &ConfigurazioneStampe::TuttiICampi_Click);
    connect(VScrollFrame, &QScrollBar::valueChanged, this, &ConfigurazioneStampe::PosizizionaSezioni_Click);
    for (QWidget *w : std::initializer_list<QWidget *>{IntestazioneST, CorpoST, PiePaginaST, LIntestazione, LCorpo, LPiePagina,
                                                       ImmagineIntestazioneST, ImmagineCorpoST, ImmaginePiePaginaST, CorpoTotST,
                                                       ListaIntestazione->viewport(), ListCampiSpeciali->viewport(),
                                                       H_IntestazioneST, H_CorpoST, HTot_CorpoST, H_PiePaginaST, DX, DY,
                                                       Immagine_Left, Immagine_Top, Immagine_Height, Immagine_Width}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    // The page's sizes, margins and picture take a typed point as their decimal comma.
    for (QLineEdit *box : {H_IntestazioneST, H_CorpoST, HTot_CorpoST, H_PiePaginaST, DX, DY, Immagine_Left, Immagine_Top,
                           Immagine_Height, Immagine_Width})
        shared::PuntoInVirgola(box);
    collegaEditori();
    SelFormato_Change();
}

void ConfigurazioneStampe::Form_Load()
{
    centreOnScreen();
    CreazioneDB_Click();
    m_primaAttivazione = true;
    PulisciCampi_Click();
    PosizizionaSezioni_Click();
    ConfigurazioneAutomatica_Click();
    CaricaCombo_Click();
    Sezione_Click(Sezioni::Intestazione);
    m_registrata = fotografia();
}

void ConfigurazioneStampe::Form_Activate()
{
    if (!m_primaAttivazione)
        return;
    m_primaAttivazione = false;
    CaricaFonts();
}

void ConfigurazioneStampe::CreazioneDB_Click()
{
    DatabaseStampe::CreazioneDB(m_ctx.ambiente.PercorsoDBStampe);
}

ArchivioConfigurazioni::Chiave ConfigurazioneStampe::chiave() const
{
    return ArchivioConfigurazioni::chiaveDelTesto(Indice->currentText());
}

void ConfigurazioneStampe::Indice_Change()
{
    const bool memorizzata = chiave() != 0;
    Duplica->setVisible(memorizzata);
    Anteprima->setVisible(memorizzata);
}

void ConfigurazioneStampe::Timer1_Timer()
{
    Timer1->stop();
    Aggiorna_Click();
}

void ConfigurazioneStampe::ValorizzaIndice_Click()
{
    if (const auto trovata = m_archivio.chiavePerNome(NomeConfigurazione->currentText()))
        Indice->setEditText(QString::number(*trovata));
}

void ConfigurazioneStampe::CaricaCombo_Click()
{
    CaricaElencoConfigurazioni(m_archivio, NomeConfigurazione, Indice);
    Indice_Change();
}

void ConfigurazioneStampe::Anteprima_Click()
{
    // The layout shown goes to the runner by its key, as stored: a name typed over it may be
    // another layout's, or none.
    EsecuzioneStampe &esecuzione = m_ctx.forms.show<EsecuzioneStampe>();
    esecuzione.NomeConfigurazione->setEditText(NomeConfigurazione->currentText());
    esecuzione.Indice->setEditText(QString::number(chiave()));
    esecuzione.QueryDiSelezione->setEditText(QString());
    esecuzione.AnteprimaStampa_Click();
}

void ConfigurazioneStampe::Aggiorna_Click()
{
    RimuoviCampo->setEnabled(false);
    ScaricaCampi();
    ImpostazioniPagina pagina = impostazioni();
    // The boxes take the numbers the row holds; a column that holds none leaves its box as it is.
    for (std::optional<double> *numero : pagina.numeri())
        numero->reset();
    const ArchivioConfigurazioni::Caricamento caricamento = m_archivio.carica(chiave(), pagina, CampiStampa);
    m_caricata = caricamento.caricata;
    if (chiave() != 0 && caricamento.caricata.riga.letta() && !caricamento.trovata) {
        sparita();
        return;
    }
    if (caricamento.trovata) {
        mostra(pagina);
        caricaImmagine(caricamento.immagine);
    }
    for (const auto &[numero, nomeSezione] : caricamento.campi)
        DisegnaCampo(numero, nomeSezione, QStringLiteral("Crea"));
    PosizizionaSezioni_Click();
    CompilaListaRecordset_Click();
    CompilaListaCampi_Click();
    m_registrata = fotografia();
}

bool ConfigurazioneStampe::ControllaCampi()
{
    const QString nome = NomeConfigurazione->currentText();
    if (nome.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Inserire Un Nome alla Configurazione"), ui::Buttons::Ok, ui::Icon::Critical);
        NomeConfigurazione->setFocus();
        return false;
    }
    // No other layout may hold the name, whatever its letters: a print request names its layout
    // by it. A stored layout keeps its own.
    if (m_archivio.esisteNome(nome, chiave())) {
        avvisaNomeInUso(nome);
        return false;
    }
    return true;
}

void ConfigurazioneStampe::avvisaNomeInUso(const QString &nome)
{
    m_ctx.dialogs.message(QStringLiteral("Attenzione, La configurazione di nome: ") + nome + QStringLiteral("\nè già presente in memoria.")
                              + QStringLiteral("\n\nModificare il nome e registrare di nuovo"),
                          ui::Buttons::Ok, ui::Icon::Question);
}

void ConfigurazioneStampe::RegistraConfigurazioneStampa_Click()
{
    if (!ControllaCampi())
        return;
    // Every number is stored as its box shows it, or the box is refused and nothing is written.
    const std::optional<ImpostazioniPagina> pagina = impostazioniDaRegistrare();
    if (!pagina)
        return;
    if (IndiceCampoSelezionato != 0 && verificaEsistenzaCampo(IndiceCampoSelezionato, FrameSelezionato)
        && !leggiEditori(true, true))
        return;
    // The header's picture goes to the layout through tmp.bin; without a picture there is no file
    // and the stored one stays.
    const QString fileImmagine = shared::FileDaSalvare(m_ctx.ambiente.PercorsoProgramma);
    QFile::remove(fileImmagine);
    const QPixmap picture = immagine();
    if (!picture.isNull())
        picture.save(fileImmagine, "PNG");

    if (chiave() != 0 && m_archivio.memorizzata(chiave())
        && m_ctx.dialogs.message(QStringLiteral("Attenzione! Si stà modificando una configurazione esistente, Continuare?"),
                                 ui::Buttons::YesNo, ui::Icon::Question)
               != ui::Answer::Yes)
        return;
    // A layout another workstation changed or deleted since it was loaded is stored only after a
    // question. The comparison covers its row and its field rows: `confronto` follows what the
    // operator was last asked about.
    ArchivioConfigurazioni::Caricata confronto = m_caricata;
    ArchivioConfigurazioni::Registrazione esito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, confronto.riga, [&](const shared::RigheCaricate &) {
            esito = m_archivio.registra(
                chiave(), *pagina, CampiStampa,
                [this](int n, const QString &nomeSezione) { return verificaEsistenzaCampo(n, nomeSezione); }, fileImmagine,
                confronto);
            if (esito.esito == ArchivioConfigurazioni::Esito::AltraPostazione)
                confronto = esito.caricata;
            return esito.scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica) {
        ricarica();
        return;
    }
    switch (esito.esito) {
    case ArchivioConfigurazioni::Esito::AltraPostazione: // No: nothing written, the layout stays as shown
    case ArchivioConfigurazioni::Esito::NonEseguita: // the operator has been told what was not stored
        return;
    case ArchivioConfigurazioni::Esito::NomeInUso:
        avvisaNomeInUso(NomeConfigurazione->currentText());
        return;
    case ArchivioConfigurazioni::Esito::Registrata:
        break;
    }
    m_caricata = esito.caricata;
    if (esito.chiave != chiave())
        Indice->setEditText(QString::number(esito.chiave));
    CaricaCombo_Click();
    m_registrata = fotografia();
    m_ctx.dialogs.message(QStringLiteral("Registrazione Effettuata"), ui::Buttons::Ok, ui::Icon::Information);
}

void ConfigurazioneStampe::ricarica()
{
    // A layout deleted elsewhere leaves the designer on a new one.
    if (chiave() == 0 || !m_archivio.memorizzata(chiave())) {
        nuova(); // the typing given up: nothing to ask
        return;
    }
    CaricaCombo_Click();
    Aggiorna_Click();
}

void ConfigurazioneStampe::sparita()
{
    // The lists named a layout another workstation deleted since: one stored meanwhile under its
    // name is the one to show; with none, the operator is told and the designer is on a new layout,
    // with nothing of what it showed before to be stored under that name.
    const QString nome = NomeDellaChiave(NomeConfigurazione, Indice);
    const std::optional<ArchivioConfigurazioni::Chiave> trovata = m_archivio.chiavePerNome(nome);
    if (!trovata)
        return; // the look-up failed, and the operator has been told
    if (*trovata != 0 && *trovata != chiave()) {
        Indice->setEditText(QString::number(*trovata));
        CaricaCombo_Click();
        Aggiorna_Click();
        return;
    }
    m_ctx.dialogs.message(ArchivioConfigurazioni::cancellataAltrove(nome), ui::Buttons::Ok, ui::Icon::Exclamation);
    nuova();
}

void ConfigurazioneStampe::Cancella_Click()
{
    // A stored layout goes with all its fields only when the operator says so.
    if (chiave() != 0) {
        const QString nome = NomeDellaChiave(NomeConfigurazione, Indice);
        if (m_ctx.dialogs.message(QStringLiteral("Attenzione! Si stà cancellando la configurazione di nome: ") + nome
                                      + QStringLiteral(" con tutti i suoi campi, Continuare?"),
                                  ui::Buttons::YesNo, ui::Icon::Question)
            != ui::Answer::Yes)
            return;
    }
    // The layout as loaded, or nothing: one changed or given fields elsewhere since stays, and the
    // operator may reload it, to delete it as it is stored then.
    const ArchivioConfigurazioni::Cancellazione esito = m_archivio.cancella(chiave(), m_caricata);
    if (esito.conflitto) {
        if (shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *esito.conflitto))
            ricarica();
        return;
    }
    // A layout that could not be deleted stays in the form: the operator has been told. The one
    // deleted, or never stored, is gone: nothing to ask about.
    if (esito)
        nuova();
}

void ConfigurazioneStampe::Duplica_Click()
{
    Indice->setEditText(QString());
    NomeConfigurazione->setEditText(QStringLiteral("Nome Duplicato .."));
}

void ConfigurazioneStampe::nuova()
{
    PulisciCampi_Click();
    CaricaCombo_Click();
    Aggiorna_Click();
    NomeConfigurazione->setFocus();
    NomeConfigurazione->lineEdit()->selectAll();
}

bool ConfigurazioneStampe::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return ui::Form::eventFilter(watched, event);
    if (w == NomeConfigurazione->lineEdit() && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, NomeConfigurazione->lineEdit(), &QLineEdit::selectAll);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (eventoEditori(w, event))
            return true;
        return mouseSuCanvas(w, static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (eventoEditori(w, event))
            return true;
        return tastoSuCanvas(w, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        eventoEditori(w, event);
        fuocoSuCanvas(w, static_cast<QFocusEvent *>(event));
        return false;
    default:
        return ui::Form::eventFilter(watched, event);
    }
}

} // namespace vm::companion
