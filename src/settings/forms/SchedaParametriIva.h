#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace vm::reports {
class Printers;
}

namespace vm::settings {

class EventiControlli;
class FirmeSchedaDiNotifica;
struct SettingsContext;

// The tab "Parametri - IVA" of the configuration: the messages printed on documents and guest
// cards, the three printers, the nine VAT slots with the tax wording and the rates of the areas,
// the hall and restaurant parameters, the board supplements and the check-in and check-out hours.
class SchedaParametriIva : public QWidget
{
    Q_OBJECT

public:
    SchedaParametriIva(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent = nullptr);

    QGroupBox *Frame3;
    QPlainTextEdit *MessaggioFineDoc;
    QCheckBox *MostraMessaggioFineDoc;
    QGroupBox *Frame6;
    QTabWidget *SSTab2;
    QComboBox *prnDocs, *prnPdf, *prnDocumenti;
    QGroupBox *Frame12;
    std::array<QLineEdit *, 9> Iva{}; // Iva(0) .. Iva(8), named Iva0 .. Iva8
    QRadioButton *UsaIva, *UsaImposta;
    QLineEdit *IvaPrenotazioni, *IvaSky, *IvaAbbuono, *IvaCentralino;
    QCheckBox *AbilitaDiagnosticaErrori;   // never visible
    QCheckBox *NascondiSitoFornitore;      // never visible
    QCheckBox *NascondiDataEdOraDiStampa;
    QGroupBox *Frame13;
    QPlainTextEdit *MessaggioModuloArrivo;
    QCheckBox *MostraMessaggioModuloArrivo;
    FirmeSchedaDiNotifica *Firme;
    QCheckBox *StampaModuloArrivoInDupliceCopia; // never visible
    QGroupBox *Frame10;
    QLineEdit *OraPropostaColazione, *OraPropostaPranzo, *OraPropostaCena, *IvaRistorante, *IvaPrenotazioniSale;
    QComboBox *IntervalloSale;
    QGroupBox *Frame23;
    QLineEdit *IvaSpiaggia, *IvaAbbuonoSpiaggia;
    QGroupBox *Frame7;
    QLineEdit *PrezzoAggiuntivoPernottamento, *PrezzoAggiuntivoPernottamentoeColazione,
        *PrezzoAggiuntivoMezzaPensione, *PrezzoAggiuntivoPensioneCompleta;
    QGroupBox *Frame28;
    QLineEdit *CheckInDalleOre, *CheckOutEntroLeOre;

    // Iva1_LostFocus .. Iva8_LostFocus.
    void Iva_LostFocus(int slot);
    // A time field left: its text normalised as a time, or emptied.
    static void Ora_LostFocus(QLineEdit *campo);
    // caricastampanti: every printer into prnDocs and prnDocumenti, those named "PDF" into prnPdf.
    void caricastampanti(const reports::Printers &stampanti);
    // The slots that documents use locked (slot 0 always is).
    void BloccaIveInUso(const std::array<bool, 9> &usati);
    // ControlloIve: false, after the warning, when a rate stands in two slots.
    bool ControlloIve();

private:
    QGroupBox *gruppoMessaggi();
    QGroupBox *gruppoStampanti();
    QGroupBox *gruppoAliquote();
    QGroupBox *gruppoSchedaNotifica();
    QGroupBox *gruppoSaleRistorante();
    QGroupBox *gruppoSpiaggia();
    QGroupBox *gruppoTrattamenti();
    QGroupBox *gruppoArriviPartenze();
    void collegaEventi(EventiControlli &eventi);

    SettingsContext &m_ctx;
};

} // namespace vm::settings
