// Where a layout's fields come from: the data archive, its tables and their columns as the filter
// file offers them, the special fields, the drag of an entry onto the page, and Velmora's request
// that keeps the designer to its archive.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/GeometriaTwips.h"
#include "companion/forms/QuirendalContext.h"

#include "companion/FiltroCampi.h"
#include "companion/Letture.h"
#include "companion/Misure.h"

#include "core/Paths.h"
#include "db/Database.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::companion {

QString ConfigurazioneStampe::archivioDati() const
{
    // A local data archive is looked for beside the layout database, whatever the path says.
    if (DataBaseLocale->isChecked())
        return core::Paths::join(m_ctx.ambiente.CartellaDBStampe, SoloIlNome(PercorsoDBST->text()));
    return PercorsoDBST->text();
}

FiltroCampi ConfigurazioneStampe::filtro() const
{
    return FiltroCampi(m_ctx.ambiente.fileProgramma(QString::fromLatin1(FiltroCampi::NomeFile)), TuttiICampi->isChecked());
}

void ConfigurazioneStampe::SelezionaDB_Click()
{
    const QString scelto = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"), QStringLiteral("Database |*.mdb"));
    QDir::setCurrent(m_ctx.ambiente.PercorsoProgramma);
    if (scelto.isEmpty())
        return;
    PercorsoDBST->setText(scelto);
    CompilaListaRecordset_Click();
}

void ConfigurazioneStampe::CompilaListaRecordset_Click()
{
    if (PercorsoDBST->text().trimmed().isEmpty())
        return;
    const QString tabella = TabellaST->currentText();
    const QSignalBlocker blocca(TabellaST);
    TabellaST->clear();
    TabellaST->setEditText(tabella);
    // An archive that does not open lists nothing, silently.
    try {
        const QStringList offerte = filtro().tabelle(db::Database::open(archivioDati()).tableNames());
        TabellaST->addItems(offerte);
    } catch (...) {
    }
    TabellaST->setEditText(tabella);
}

void ConfigurazioneStampe::CompilaListaCampi_Click()
{
    if (PercorsoDBST->text().trimmed().isEmpty())
        return;
    ListaIntestazione->clear();
    ElencoCampi.clear();
    const QString tabella = TabellaST->currentText();
    try {
        QStringList colonne;
        for (const db::FieldInfo &colonna : db::Database::open(archivioDati()).fields(tabella))
            colonne << colonna.name;
        ElencoCampi = filtro().campi(tabella, colonne, PercorsoDBST->text());
    } catch (...) {
        return; // a table the archive does not hold lists nothing
    }
    for (const FiltroCampi::Voce &voce : std::as_const(ElencoCampi))
        ListaIntestazione->addItem(voce.testo);
}

void ConfigurazioneStampe::TabellaST_Click()
{
    CompilaListaCampi_Click();
}

void ConfigurazioneStampe::TuttiICampi_Click()
{
    CompilaListaRecordset_Click();
    CompilaListaCampi_Click();
}

void ConfigurazioneStampe::ListaIntestazione_MouseDown(double X, double Y)
{
    CampoSpecialeTrascinato.clear();
    TrascinaNuovoCampo = false;
    if (iniziaNuovoCampo(ListaIntestazione, X, Y))
        TrascinaNuovoCampo = true;
}

void ConfigurazioneStampe::ListCampiSpeciali_MouseDown(double X, double Y)
{
    TrascinaNuovoCampo = false;
    if (!iniziaNuovoCampo(ListCampiSpeciali, X, Y))
        return;
    TrascinaNuovoCampo = true;
    CampoSpecialeTrascinato = ListCampiSpeciali->currentItem()->text();
}

bool ConfigurazioneStampe::iniziaNuovoCampo(QListWidget *elenco, double X, double Y)
{
    const QListWidgetItem *voce = elenco->currentItem();
    if (!voce || voce->text().isEmpty())
        return false;
    // The new field takes the frame's size, length, alignment and decimals: a box the frame cannot
    // give is told, and no drag starts.
    const std::optional<ValoriEditori> valori = leggiEditori(true, false);
    if (!valori)
        return false;
    IndiceCampoSelezionato = 0;
    ColoraCampoSelezionato(0);
    RimuoviCampo->setEnabled(false);

    // The outline that follows the pointer has the size of the box the drop makes.
    QRectF g = twipsDi(VediAnteprima);
    g.setWidth(valori->Lunghezza * TwipsPerMillimetro);
    const double dimensione = valori->FontDim;
    QFont font = VediAnteprima->font();
    if (dimensione > 0) {
        font.setPointSizeF(std::clamp(dimensione, 1.0, PuntiMassimi));
        g.setHeight(std::min(dimensione, PuntiMassimi) * TwipsPerPunto);
    }
    font.setFamily(SelFont->currentText());
    VediAnteprima->setFont(font);
    VediAnteprima->setText(voce->text());
    const QRectF lista = twipsDi(elenco);
    g.moveTo(lista.left() + X - g.width() / 2, lista.top() + Y - g.height() / 2);
    poniTwips(VediAnteprima, g);
    VediAnteprima->raise();
    iniziaTrascinamento(elenco->viewport(), g.size());
    return true;
}

void ConfigurazioneStampe::InserisciCampoAnteprima_Click()
{
    const QListWidgetItem *voce = ListaIntestazione->currentItem();
    const int riga = ListaIntestazione->currentRow();
    if (CampoSpecialeTrascinato.isEmpty() && (!voce || riga < 0 || riga >= ElencoCampi.size()))
        return;
    const std::optional<ValoriEditori> valori = leggiEditori(true, false);
    if (!valori)
        return;
    EvidenziaFrame(FrameSelezionato);
    const int n = CercaCampoVuoto();
    if (n == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la configurazione ha già ") + QString::number(NumeroMassimoCampi)
                                  + QStringLiteral(" campi: non se ne possono aggiungere altri."),
                              ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    CampoStampa c;
    c.SezioneST = FrameSelezionato;
    if (CampoSpecialeTrascinato.isEmpty()) {
        const FiltroCampi::Voce &v = ElencoCampi[riga];
        c.NomeCampo = v.testo;
        c.NomeCampoDB = v.colonna;
        c.NomeTabellaDB = v.tabella;
        c.PercorsoDB = v.percorso;
        c.Tipo = TipiCampo::CampoDB;
        c.Formato = QStringLiteral("Testo");
    } else {
        c.NomeCampo = CampoSpecialeTrascinato;
        c.Tipo = CampoSpecialeTrascinato;
    }
    c.Font = SelFont->currentText().trimmed().isEmpty() ? QStringLiteral("Arial") : SelFont->currentText();
    c.FontDim = valori->FontDim;
    c.Lunghezza = valori->Lunghezza * TwipsPerMillimetro;
    c.Allineamento = valori->Allineamento;
    c.Grassetto = SelGrassetto->isChecked();
    c.Decimali = valori->Decimali;
    c.Parametri = SelParametri->currentText();
    // The box is centred across the drop point; its bottom edge lies below it by the font's size.
    c.x = PuntoMouseX - c.Lunghezza / 2;
    c.y = PuntoMouseY + c.FontDim * 14.4;
    c.Visibile = true;
    CampiStampa[size_t(n)] = c;
    DisegnaCampo(n, FrameSelezionato, QStringLiteral("Crea"));
    LeggiParametriCampo(n);
    IndiceCampoSelezionato = n;
    RimuoviCampo->setEnabled(true);
    ColoraCampoSelezionato(n);
}

void ConfigurazioneStampe::ConfigurazioneAutomatica_Click()
{
    const QString file = m_ctx.ambiente.fileRichiestaConfigurazione();
    if (m_ctx.ambiente.CartellaCondivisa.isEmpty() || !QFile::exists(file))
        return;
    const QString sezione = QStringLiteral("Config");
    // Velmora keeps the designer to its own archive: the data archive cannot be changed.
    if (LeggiIni(file, sezione, QStringLiteral("Brimvale")) == u"Si") {
        TuttiICampi->hide();
        TuttiICampi->setChecked(false);
        SelezionaDB->hide();
        DataBaseLocale->hide();
        DataBaseLocale->setChecked(true);
        Labeldb->hide();
        PercorsoDBST->hide();
    }
    const QString nome = LeggiIni(file, sezione, QStringLiteral("Nome Report"));
    if (!nome.isEmpty()) {
        NomeConfigurazione->hide();
        NomeConfigurazione->setEditText(nome);
        ValorizzaIndice_Click();
    }
    const QString archivio = LeggiIni(file, sezione, QStringLiteral("Percorso Data Base"));
    if (!archivio.isEmpty()) {
        PercorsoDBST->setText(archivio);
        CompilaListaRecordset_Click();
    }
    // The request serves this opening only.
    QFile::remove(file);
}

} // namespace vm::companion
