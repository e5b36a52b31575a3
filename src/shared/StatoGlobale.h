#pragma once

#include "db/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vm::shared {

// The state that more than one window shares, for as long as the program runs: where the program
// and the archive are, who is logged in and what the user may do, the keys one window hands to the
// next, the copies of the settings row, the configured printers and the requests to the main
// window. Windows read and write it directly; nothing guards or notifies. It starts at 0, false,
// the empty text and arrays of empty texts, and nothing of it is saved.
//
// The program has one (statoGlobale()); services take the instance they work on, so that tests
// make their own.
struct StatoGlobale {
    using Long = std::int32_t;

    // Program, archive and user: set by the start-up and login form unless said otherwise.
    struct Programma {
        QString PercorsoProgramma;       // the program folder, home of the program-folder files
        QString VersioneProgramma;       // "3.9.4"
        QString PercorsoArchivio;        // the main archive; every operation on the archive opens it
        QString PercorsoArchivioSky;     // ArchivioSky.mdb in the main archive's folder
        QString CartellaArchivio;        // the main archive's folder, with its trailing separator
        QString CartellaImmaginiSpiaggia;// CartellaArchivio + "Immagini Spiaggia" + separator
        QString CartellaCondivisa;       // the exchange folder of the two programs (set by Avvio)
        QString UtenteCorrente;          // "Amministratore" for the built-in administrator
        bool UtenteAmministratore = false;
        bool PasswordAmministratoreVerificata = false;
        bool AggiornamentoEseguito = false;
        std::array<QString, 13> NomiMesi; // 1..12 "Gennaio".."Dicembre" once the start-up form loads
    } programma;

    // The logged-in user's permissions: true when the user's field is 1. "Amministratore" is
    // exempt from every test by name.
    struct Permessi {
        bool PermessoAnagrafiche = false;
        bool PermessoArriviEPartenze = false;
        bool PermessoPlanning = false;
        bool PermessoPrenotazioni = false;
        bool PermessoStoricoPrenotazioni = false;
        bool PermessoSpiaggia = false;
        bool PermessoSale = false;
        bool PermessoPlanningSale = false;
        bool PermessoGestioneCamere = false;
        bool PermessoPrenotazioniRistorante = false;
        bool PermessoDocumenti = false;
        bool PermessoCreditiDebiti = false;
        bool PermessoListini = false;
        bool PermessoInvioTelematico = false;
        bool PermessoStampaIstat = false;
        bool PermessoStampaSituazione = false;
        bool PermessoStatistiche = false;
        bool PermessoSveglie = false;
        bool PermessoCentralino = false;
        bool PermessoStampaTotFattRic = false;
        bool PermessoAnagraficheSoloLettura = false;
        bool PermessoPrenotazioniSoloLettura = false;
        bool PermessoSpiaggiaSoloLettura = false;
        bool PermessoSaleSoloLettura = false;
        bool PermessoDocumentiSoloLettura = false;
        bool PermessoCreditiDebitiSoloLettura = false;
        bool PermessoListiniSoloLettura = false;
    } permessi;

    // Keys handed from one window to the next: the sender sets the key and shows the target, the
    // target reads it when it loads and clears it.
    struct Consegne {
        Long IndicePrenotazioneDaAprire = 0;
        Long IndicePrenotazioneSalaDaAprire = 0;
        Long IndicePrenotazioneSpiaggiaDaAprire = 0;
        QString TipoPrenotazioneAcconti; // "Camere", "Sale" or "Spiaggia"; never cleared
        Long IndiceAnagraficaDaAprire = 0;
        // Rows 1 to 100 (row 0 unused): room, arrival, departure.
        std::array<std::array<QString, 3>, 101> ElencoPrenotazioneMultipla;
        // Rows 1 to 100 (row 0 unused): article code, place number, first day, last day.
        std::array<std::array<QString, 4>, 101> ElencoPrenotazioneMultiplaSpiaggia;
        QString CodiceArticoloSpiaggiaSelezionato;
        QString NumeroArticoloSpiaggiaSelezionato;
        QString DataSelezionata; // the date picker's answer, "" when cancelled
        QString CampoFocusSveglie; // "NumeroCamera" or "Ora"
        QString PercorsoFileSelezionato;
        bool ModalitaAggiuntaCamera = false;
    } consegne;

    // Requests to the main window, acted on at its next activation or refresh.
    struct RichiesteAvvio {
        bool AvvioDaAggiornare = false;
        bool AvvioDaRidimensionare = false;
        bool GrigliaDaRicreare = false;
    } richieste;

    // The one pair of row memories of the list windows' row clicks.
    struct Griglia {
        Long RigaCorrenteGriglia = 0;
        Long RigaPrecedenteGriglia = 0;
    } griglia;

    // The configured printers (fields prnDocs, prnDocumenti, prnPdf) and the installed printers
    // found for them, by name.
    struct Stampanti {
        QString NomeStampanteDocs;
        QString NomeStampanteDocumenti;
        QString NomeStampantePdf;
        QString StampanteDocs;
        QString StampanteDocumenti;
        QString StampantePdf;
        bool StampanteDocsTrovata = false;
        bool StampanteDocumentiTrovata = false;
    } stampanti;

    // Copies of the settings row, named after their fields, and the values derived from them;
    // filled by the configuration loading.
    struct Configurazione {
        Long RigheCamere = 0;
        Long ColonneCamere = 0;
        Long RigheSpiaggia = 0;
        Long ColonneSpiaggia = 0;
        Long NumeroBackupDaMantenere = 0;
        Long IntervalloAggiornamentoAutomaticoSky = 0;
        Long NumeroIntervalliSale = 0; // hall time slots per day

        double IvaPrenotazioni = 0;
        double IvaAbbuono = 0;
        double IvaRistorante = 0;
        double IvaPrenotazioniSale = 0;
        double PrezzoAggiuntivoPernottamento = 0;
        double PrezzoAggiuntivoPernottamentoeColazione = 0;
        double PrezzoAggiuntivoMezzaPensione = 0;
        double PrezzoAggiuntivoPensioneCompleta = 0;
        double IvaSky = 0;
        double IvaSpiaggia = 0;
        double IvaAbbuonoSpiaggia = 0;
        double IvaCentralino = 0;
        double SecondiAggiornamentoCentralino = 0;
        double CostoAlMinutoCentralino = 0;

        vm::DateTime OraPropostaColazione;
        vm::DateTime OraPropostaPranzo;
        vm::DateTime OraPropostaCena;
        vm::DateTime CheckIn;
        vm::DateTime CheckOut;
        vm::DateTime CheckInDalleOre;
        vm::DateTime DurataIntervalloSale; // one hall time slot, as a time of day

        QString PercorsoBackup;
        QString PercorsoBackupAutomatico;
        QString IntervalloSale;
        QString NomePersonalizzazione;
        QString StagionaleDal;
        QString StagionaleAl;
        QString Centralino;
        QString SiglaImposta;
        QString DescrizioneImposta;

        bool AbilitaDiagnosticaErrori = false;
        bool SkyAbilitato = false;
        bool ProceduraAutomaticaSky = false;
        bool DisabilitaControlloAggiornamenti = false;
        bool AbilitaGestioneCentralinoTelefonico = false;
        bool UtilizzaTabelladiCorrispondenzaCamere = false;
        bool UsaImposta = false;
    } configurazione;

    // Other shared values.
    struct Varie {
        bool ListinoCompleto = false;
        bool OrdinaPerCliente = false;
        bool OrdinaPerInserimento = false;
        double FattoreSpaziaturaCamere = 0;
        // By the index of the place's control: column 1 the article code, column 2 the place number.
        std::array<std::array<QString, 3>, 1001> ElencoArticoliSpiaggia;
    } varie;

    // The document rules' values: the nine-slot VAT table (slots 0 to 8, rates in percent; zeros
    // until it is first loaded), the key of the document that the next document form opens and
    // the silent mode, in which the document procedures ask nothing and tell nothing.
    struct Fattura {
        std::array<double, 9> AliquoteIva{};
        QString TipoDocumentoDaAprire;
        QString DataDocumentoDaAprire;
        QString NumeroDocumentoDaAprire;
        QString RichiestaApriDocumento;
        bool RegistraDocumentoDaAprire = false;
        bool ChiudiDocumentoDopoRegistrazione = false;
        bool ModalitaSilenziosa = false;
    } fattura;

    // The calls of the shared error routine since its last reset; the busy notice shows it.
    Long ContatoreErrori = 0;
};

// The program's one shared state.
StatoGlobale &statoGlobale();

} // namespace vm::shared
