#pragma once

#include "companion/ArchivioConfigurazioni.h"
#include "companion/forms/MotoreStampa.h"

#include "reports/ReportPage.h"
#include "ui/Form.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vm::reports {
class PrintTarget;
}

namespace vm::companion {

struct QuirendalContext;

// The print runner "Stampa": prints a document from a stored layout on the chosen printer, or
// shows it page by page. Velmora's print requests (QLStampa.ini and those queued behind it) are
// carried out as soon as the form becomes active, in order, each deleted once done and a failed
// one left for the next start; after the direct prints for requests the program ends.
// Every copy of a print goes into one print job (one PDF file on the PDF printer).
class EsecuzioneStampe : public ui::Form
{
    Q_OBJECT

public:
    explicit EsecuzioneStampe(QuirendalContext &ctx);
    ~EsecuzioneStampe() override;

    QFrame *CComandi = nullptr;
    QComboBox *NomeConfigurazione = nullptr, *Indice = nullptr, *prnDocs = nullptr, *QueryDiSelezione = nullptr;
    QLineEdit *NumeroDiCopie = nullptr, *NP = nullptr, *LTotalePagine = nullptr;
    QPushButton *AnteprimaStampa = nullptr, *StampaDiretta = nullptr, *Fine = nullptr, *Indietro = nullptr, *Avanti = nullptr;
    QCheckBox *Anteprima = nullptr;
    QFrame *FAnteprima = nullptr, *FQuery = nullptr, *Scorri = nullptr;
    QLabel *Lavagna = nullptr, *LQuery = nullptr;
    QScrollBar *VScrollFrame = nullptr;

    std::int32_t PagineTotali = 0;
    bool ChiudiDopoStampa = false;
    // Opened for Velmora's requests (by the start form's request check): once they are carried
    // out, or found printed by another start, the program ends.
    bool PerRichiesta = false;
    // Opened by the designer's "Anteprima ...": the layout shown is previewed, Velmora's requests
    // are left to the start Velmora asks for.
    bool PerAnteprimaConfigurazione = false;

    void CaricaCombo_Click();
    void CaricaStampante_Click();
    void SelezionaStampante_Click();
    void NomeConfigurazione_Click(int index);
    void ValorizzaIndice_Click();
    void AnteprimaStampa_Click();
    void StampaDiretta_Click();
    void Avanti_Click();
    void Indietro_Click();
    void VScrollFrame_Change();
    void PosizizionaSezioni_Click();
    void Fine_Click();
    void StampaAutomatica_Click();
    // The print engine over the form's controls: one copy, to the preview or the print job.
    void Stampa_Click();

    // The printer the next print goes to, and the page the preview shows.
    const QString &stampanteCorrente() const { return m_stampante; }
    const reports::ReportPage &paginaMostrata() const { return m_paginaMostrata; }
    // The PDF file of the last print on the PDF printer.
    const QString &filePdf() const { return m_filePdf; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void altezzaCompatta();
    void altezzaAlta();
    // The copies and the page to show, read from their boxes; a refusal is told, naming the box.
    std::optional<int> numeroCopie();
    std::optional<std::int32_t> paginaDaMostrare();
    // A direct print of every copy: done (or refused, and told), or failed at the printer.
    enum class EsitoStampa { Eseguita, NonEseguita, Fallita };
    EsitoStampa stampaDiretta();
    // One of Velmora's requests carried out: printed (or shown, for a preview) and deleted,
    // dropped as one that can never print (told), or failed and left waiting (told).
    enum class EsitoRichiesta { Eseguita, Anteprima, Scartata, Fallita };
    // What the operator is told of a request that could not be carried out and stays.
    static constexpr const char *RichiestaInAttesa =
        "\n\nLa richiesta di stampa resta in attesa nella cartella condivisa: sarà eseguita al prossimo avvio di Quirendal.";
    EsitoRichiesta eseguiRichiesta(const QString &file);
    // The engine found no layout under the key the lists gave (`chiave`): deleted elsewhere since.
    // `rinominata`: the name another workstation gave the layout since the lists were read.
    void layoutSparito(ArchivioConfigurazioni::Chiave chiave, const std::optional<QString> &rinominata = std::nullopt);
    void pulisciLavagna();
    void mostraPagina(const reports::ReportPage &pagina);
    void stampaPagina(const reports::ReportPage &pagina);

    QuirendalContext &m_ctx;
    ArchivioConfigurazioni m_archivio;
    MotoreStampa m_motore;
    QString m_stampante;
    QString m_codiceAzienda; // the company a request names (multi-company mode)
    QString m_filePdf;
    reports::ReportPage m_paginaMostrata;
    std::unique_ptr<reports::PrintTarget> m_lavoro; // the print job of a direct print, while it runs
    QString m_erroreStampa;
    QString m_rifiuto; // the condition the last run of the engine refused
    QString m_erroreDati; // why the last run of the engine could not print at all
    bool m_anteprimaRichiesta = false; // the preview of a request is being drawn
    bool m_richiestaInCorso = false; // a direct print for Velmora's request
    bool m_perAvvioRichiesto = false; // started by Velmora for its requests: the program ends after them
};

} // namespace vm::companion
