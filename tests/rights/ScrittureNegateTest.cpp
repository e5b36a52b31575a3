// Every window that writes, wired as the program wires it, opened by its command or hand-over by a
// user who lacks its area's right, and by one who has it read-only: every write is refused with the
// shared message, whatever its button shows, and the archive is left as it was.
#include "rooms/RoomsTestArchive.h"

#include "support/GtestScriptedDialogs.h"
#include "support/UtenteConDiritti.h"

#include "authorities/ElencoProvince.h"
#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"
#include "authorities/forms/F_InvioTelematico.h"
#include "authorities/forms/F_StampaIstat.h"
#include "beach/forms/CatalogoSpiaggiaForms.h"
#include "beach/forms/F_ListinoSpiaggia.h"
#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaContext.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/F_Prenotazione.h"
#include "bookings/forms/PannelloClienti.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"
#include "documents/forms/UtilityDoc.h"
#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"
#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/HallsForms.h"
#include "halls/forms/PannelloDocumentoSale.h"
#include "receivables/forms/ReceivablesContext.h"
#include "receivables/forms/ReceivablesForms.h"
#include "receivables/forms/scadenze.h"
#include "restaurant/forms/F_PrenotazioniRistorante.h"
#include "restaurant/forms/RestaurantContext.h"
#include "restaurant/forms/RestaurantForms.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/RoomsForms.h"
#include "roomservice/forms/F_Sveglie.h"
#include "roomservice/forms/RoomServiceContext.h"
#include "roomservice/forms/RoomServiceForms.h"
#include "shared/forms/AvvisiForm.h"
#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"
#include "switchboard/forms/SwitchboardContext.h"
#include "switchboard/forms/SwitchboardForms.h"

#include "ui/FormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace {

using namespace vm;
using ui::Answer;

// The areas a user can be given, 20 in all. The test grants them by name, leaving out the window's
// own where the right is to be missing. The names in Finestra::aree must be spelled as they are
// here: one that differs would not be recognised as the window's, the area would be granted and
// the write would no longer be refused.
const char *const kAree[] = {"Anagrafiche", "ArriviEPartenze", "Planning",   "Prenotazioni", "StoricoPrenotazioni",
                             "Spiaggia",    "Sale",            "PlanningSale", "GestioneCamere", "PrenotazioniRistorante",
                             "Documenti",   "CreditiDebiti",   "Listini",    "InvioTelematico", "StampaIstat",
                             "StampaSituazione", "Statistiche", "Sveglie",   "Centralino",   "StampaTotFattRic"};

// Declared ahead because the callbacks below take the fixture by reference, while the fixture is
// itself parameterised on Caso.
class ScrittureNegate;

// One write of a window, as the operator reaches it (its handler, whatever the button shows), the
// questions it asks before it writes, answered Yes, and the word it wants typed first, if any.
struct Scrittura {
    // Goes into the failure trace, to tell which write of the window went wrong.
    const char *nome;
    // In the order in which they are asked; each is queued with a Yes before the write is started.
    std::vector<const char *> domande;
    // Null when no word has to be typed.
    const char *conferma;
    // Receives the window as a plain QWidget, so that writes of different window types fit in one
    // list; finestra() puts the real type back.
    std::function<void(ScrittureNegate &, QWidget &)> esegui;
};

// A window that writes: the fields of the users' table that give its right (one of them is enough)
// and their read-only flags (none: the area has no read-only variant), how it is opened, its writes.
struct Finestra {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char *nome;
    // Since one of them is enough to write, the case without the right has to withhold them all:
    // TerminiPagamento loses both Documenti and CreditiDebiti.
    std::vector<const char *> aree;
    // Added on top of the areas and not in their place. An empty list also means that casi() makes
    // no read-only case for the window.
    std::vector<const char *> soloLettura;
    // Stores whatever rows the window needs, then opens it. It runs after the login, so the window
    // opens with the rights under test.
    std::function<QWidget &(ScrittureNegate &)> apri;
    // Run one after the other on the same open window, so a later write finds the fields as the
    // earlier ones left them.
    std::vector<Scrittura> scritture;
};

const std::vector<Finestra> &finestre();

struct Caso {
    // A position in finestre(), which keeps the parameter small and easy to copy.
    std::size_t finestra;
    bool soloLettura; // the right given read-only; otherwise every right but the window's
};

// One program with the windows of all the areas registered, built anew for each case. The members
// are public because the callbacks in the table are not members of the class and reach the
// archive, the dialogs and the registry through a reference to it.
class ScrittureNegate : public ::testing::TestWithParam<Caso>
{
public:
    void SetUp() override
    {
        // Gives the forms a printer set whose PDFs land in the archive's own folder.
        const auto stampanti = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(archivio.dir.path());
            return p;
        };
        // The contexts are of different types but share the base ContestoForm, so one loop over
        // base pointers serves all twelve. A context added to the fixture has to be added here as
        // well.
        for (shared::ContestoForm *c : std::initializer_list<shared::ContestoForm *>{
                 &documenti, &camere, &sale, &catalogo, &ospiti, &prenotazioni, &servizio, &autorita, &crediti, &centralino, &ristorante,
                 &spiaggia})
            c->printers = stampanti;

        documents::DocumentForms::registerIn(documenti);
        // This registration takes no command list, so the command that opens the editor is added
        // by hand; the same goes for the guest card below.
        commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { forms.show<documents::DocumentoNew_E>(); });
        rooms::RoomsForms::registerIn(camere, commands);
        halls::HallsForms::registerIn(sale, commands);
        beach::CatalogoSpiaggiaForms::registerIn(catalogo, commands);
        guests::GuestsForms::registerIn(ospiti);
        commands.add(QStringLiteral("F_SchedaAnagrafica"), [this](const auto &) { forms.show<guests::F_SchedaAnagrafica>(); });
        // Only the address is kept, so province has to live as long as the bookings context; both
        // are members of the fixture.
        prenotazioni.province = &province;
        bookings::BookingsForms::registerIn(prenotazioni, commands);
        roomservice::RoomServiceForms::registerIn(servizio, commands);
        // The authorities and receivables modules register through a function of a name and an
        // opener instead of the command list. This adapter passes them on to the same commands and
        // drops the argument that a command receives. The opener is captured by copy because it is
        // called long after the registration has returned.
        const auto comando = [this](const QString &nome, std::function<void()> apri) {
            commands.add(nome, [apri](const auto &) { apri(); });
        };
        authorities::AuthoritiesForms::registerIn(autorita, comando);
        receivables::ReceivablesForms::registerIn(crediti, comando);
        switchboard::SwitchboardForms::registerIn(centralino, servizi, commands);
        restaurant::RestaurantForms::registerIn(ristorante, commands);
        // The deposits as the beach booking opens them; shown here without waiting.
        spiaggia.apriAcconti = [this] { forms.show<bookings::F_Acconti>(); };
        beach::PrenotazioneSpiaggiaForms::registerIn(spiaggia, commands);
    }
    void TearDown() override
    {
        // The windows work with the contexts, dialogs and archive of this fixture, so they must be
        // gone before those members are destroyed.
        forms.unloadAll();
        // A deletion or an event handled in one pass can post further ones; the repeated passes
        // let these run too.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The window its command opens, active.
    template <class F>
    F &comando(const char *nome)
    {
        // A failed expectation does not stop the function, and the next line dereferences the
        // window: a command name that opens nothing ends in a null pointer there.
        EXPECT_TRUE(commands.open(QString::fromLatin1(nome))) << nome;
        return attiva(*forms.find<F>());
    }
    template <class F>
    F &attiva(F &f)
    {
        // Also used directly for windows that have no command here and are shown through the
        // registry. The events are processed so that the activation has been handled before a
        // write is tried.
        f.activateWindow();
        QCoreApplication::processEvents();
        return f;
    }
    // Every row of every table that a window writes (not the remembered options, nor the print
    // work tables, which any user writes).
    QStringList archivioSalvato() const
    {
        // One string per row, with the table's name in front, so that a difference between two
        // snapshots shows which table was touched. Taking whole rows catches changed values as
        // well as added or removed rows.
        QStringList righe;
        const db::Database db = archivio.db();
        QStringList tabelle = db.tableNames();
        // Sorted so that two snapshots list the tables in the same order whatever order the
        // database gives them in.
        tabelle.sort();
        for (const QString &t : tabelle) {
            // A window may write these without the right under test, so counting them would report
            // a change where no refused write went through. A new table is compared by default,
            // unless its name starts with an underscore or with Stampa.
            if (t.startsWith(u'_') || t == u"Variabili" || t.startsWith(QLatin1String("Stampa")))
                continue;
            // The name is quoted because it is put into the statement as an identifier, which
            // cannot be a bound parameter.
            for (const QString &r : archivio.righe(QStringLiteral("SELECT * FROM \"%1\"").arg(t)))
                righe << t + u':' + r;
        }
        return righe;
    }

    // Members are built in this order and destroyed in reverse. The message form needs the dialogs
    // and the archive's state, the error routine needs the message form, and the contexts below
    // need them all, so the archive comes first and the contexts last.
    rooms::test::RoomsArchive archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    frontdesk::MainWindowServices servizi;
    // Stands before the contexts because ospiti takes it in its initialiser.
    authorities::ElencoProvince province;

    documents::DocumentsContext documenti{forms, dialogs, archivio.stato, errori, avvisi};
    rooms::RoomsContext camere{forms, dialogs, archivio.stato, errori, avvisi};
    halls::HallsContext sale{forms, dialogs, archivio.stato, errori, avvisi};
    shared::ContestoForm catalogo{forms, dialogs, archivio.stato, errori, avvisi};
    guests::GuestsContext ospiti{forms, dialogs, archivio.stato, errori, avvisi, province};
    bookings::BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
    roomservice::RoomServiceContext servizio{forms, dialogs, archivio.stato, errori, avvisi};
    authorities::AuthoritiesContext autorita{forms, dialogs, archivio.stato, errori, avvisi};
    receivables::ReceivablesContext crediti{forms, dialogs, archivio.stato, errori, avvisi};
    switchboard::SwitchboardContext centralino{forms, dialogs, archivio.stato, errori, avvisi};
    restaurant::RestaurantContext ristorante{forms, dialogs, archivio.stato, errori, avvisi};
    beach::PrenotazioneSpiaggiaContext spiaggia{forms, dialogs, archivio.stato, errori, avvisi};
};

// A write of a window of type F: a call on the window, after the questions named.
template <class F>
struct Passo {
    // Lets a table row stop as early as it can: most need just a name and a call, some add
    // questions, and one adds a typed word, for which the questions are given as an empty list.
    // Being a constructor, it also lets such rows be written as plain braces.
    Passo(const char *n, std::function<void(ScrittureNegate &, F &)> e, std::vector<const char *> d = std::vector<const char *>(),
          const char *c = nullptr)
        : nome(n), esegui(std::move(e)), domande(std::move(d)), conferma(c)
    {
    }
    const char *nome;
    // Typed on the real window, which is what allows the steps in the table to take `auto &f` and
    // still reach the members of the form.
    std::function<void(ScrittureNegate &, F &)> esegui;
    std::vector<const char *> domande;
    const char *conferma;
};

// Turns a typed description into the untyped Finestra. F is used to check the opener and the steps
// when they are compiled, and is then hidden behind QWidget so that all windows fit in one table.
template <class F>
Finestra finestra(const char *nome, std::vector<const char *> aree, std::vector<const char *> soloLettura,
                  std::function<F &(ScrittureNegate &)> apri, std::vector<Passo<F>> scritture)
{
    // The opener is captured by copy, since the parameter is gone when the test calls it. The
    // writes start empty and are filled in below.
    Finestra w{nome, std::move(aree), std::move(soloLettura), [apri](ScrittureNegate &t) -> QWidget & { return apri(t); }, {}};
    // The downcast holds because the test passes to each write the very window that this entry's
    // opener returned, which is an F. A write must therefore never be run on the window of another
    // entry.
    for (const Passo<F> &p : scritture)
        w.scritture.push_back(
            {p.nome, p.domande, p.conferma, [e = p.esegui](ScrittureNegate &t, QWidget &f) { e(t, static_cast<F &>(f)); }});
    return w;
}

// The deposits of a booking of `tipo`, handed over as its window hands them: one deposit stored.
std::function<bookings::F_Acconti &(ScrittureNegate &)> acconti(const char *tipo, const char *prenotazioni, const char *movimenti)
{
    // The three names are captured as bare pointers and read only when the window is opened, so
    // callers must pass string literals or other text that lives that long.
    return [=](ScrittureNegate &t) -> bookings::F_Acconti & {
        // The returned index ties the deposit below to this booking and is also what the window is
        // asked to open.
        const std::int32_t p = t.archivio.riga(QString::fromLatin1(prenotazioni), {{"NumeroPrenotazione", 1}});
        t.archivio.riga(QString::fromLatin1(movimenti),
                        {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Acconto")}, {"Dare", 50.0},
                         {"Data", DateTime::fromDate(2025, 3, 1)}, {"Descrizione", QStringLiteral("Acconto")}});
        // Index and kind are handed over together, before the window is shown: the same index can
        // exist among rooms, halls and beach, and the kind tells which booking is meant.
        t.archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
        t.archivio.stato.consegne.TipoPrenotazioneAcconti = QString::fromLatin1(tipo);
        return t.attiva(t.forms.show<bookings::F_Acconti>());
    };
}

// Shared by the three entries for deposits, which differ in the booking they belong to and in the
// right that covers it, but have the same buttons.
const std::vector<Passo<bookings::F_Acconti>> &scrittureAcconti()
{
    // Kept for the whole run; each of the three entries works from its own copy.
    static const std::vector<Passo<bookings::F_Acconti>> s = {
        {"Inserisci",
         [](ScrittureNegate &, bookings::F_Acconti &f) {
             // Date and amount are both filled in, so that the entry is complete when it meets the
             // check of the right.
             f.Data->setText(QStringLiteral("02/03/2025"));
             f.Importo->setText(QStringLiteral("20,00"));
             f.Ins_Click();
         }},
        {"Cancella",
         [](ScrittureNegate &, bookings::F_Acconti &f) {
             // Row 0 holds the titles, so row 1 is the first deposit listed; its index is copied
             // into the field that names the movement to cancel.
             f.Indice->setText(f.RigheArt->textMatrix(1, bookings::F_Acconti::ColIndice));
             f.Cancella_Click();
         },
         {"cancellare il movimento selezionato?"}},
        {"TuttiFatturati", [](ScrittureNegate &, bookings::F_Acconti &f) { f.Command6_Click(); }, {"come Fatturati?"}},
        {"TuttiNonFatturati", [](ScrittureNegate &, bookings::F_Acconti &f) { f.Command1_Click(); }, {"come NON Fatturati?"}},
    };
    return s;
}

const std::vector<Finestra> &finestre()
{
    using T = ScrittureNegate;
    // Built at the first call and kept until the program ends, so the positions stored in Caso and
    // the references taken from the table stay valid. To cover a new window, add an entry here;
    // casi() and the test names follow from it.
    static const std::vector<Finestra> tutte = {
        finestra<halls::F_PrenotazioneSale>(
            "PrenotazioneSale", {"Sale"}, {"SaleSoloLettura"}, [](T &t) -> auto & { return t.comando<halls::F_PrenotazioneSale>("F_PrenotazioneSale"); },
            {{"Registra", [](T &, auto &f) { f.Registra_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Cancella_Click(); }},
             {"Acconti", [](T &, auto &f) { f.Command6_Click(); }},
             {"CreaDocumento", [](T &, auto &f) { halls::PannelloDocumentoSale::di(f)->TrasformaIn_Click(); }}}),
        finestra<beach::F_PrenotazioneSpiaggia>(
            "PrenotazioneSpiaggia", {"Spiaggia"}, {"SpiaggiaSoloLettura"},
            [](T &t) -> auto & { return t.comando<beach::F_PrenotazioneSpiaggia>("F_PrenotazioneSpiaggia"); },
            {{"Registra", [](T &, auto &f) { f.Registra_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Cancella_Click(); }},
             {"AddebitaACamera", [](T &, auto &f) { f.Addebita_Click(); }},
             {"InserisciCliente", [](T &, auto &f) { f.Command4_Click(); }},
             {"CreaDocumento", [](T &, auto &f) { f.TrasformaIn_Click(); }}}),
        finestra<bookings::F_Prenotazione>(
            "Prenotazione", {"Prenotazioni"}, {"PrenotazioniSoloLettura"},
            [](T &t) -> auto & { return t.comando<bookings::F_Prenotazione>("F_Prenotazione"); },
            {{"Registra", [](T &, auto &f) { f.Registra_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Cancella_Click(); }},
             {"InserisciOspite", [](T &, auto &f) { f.Clienti->Command4_Click(); }},
             {"CreaDocumento",
              [](T &, auto &f) {
                  // Ticked before the conversion is called, as part of the same step.
                  f.Saldato->setChecked(true);
                  f.TrasformaIn_Click();
              }}}),
        finestra<bookings::F_Acconti>("AccontiCamere", {"Prenotazioni"}, {"PrenotazioniSoloLettura"},
                                      acconti("Camere", "TabellaPrenotazioni", "TabellaMovimenti"), scrittureAcconti()),
        finestra<bookings::F_Acconti>("AccontiSale", {"Sale"}, {"SaleSoloLettura"},
                                      acconti("Sale", "TabellaPrenotazioniSale", "TabellaMovimentiSale"), scrittureAcconti()),
        finestra<bookings::F_Acconti>("AccontiSpiaggia", {"Spiaggia"}, {"SpiaggiaSoloLettura"},
                                      acconti("Spiaggia", "TabellaPrenotazioniSpiaggia", "TabellaMovimentiSpiaggia"), scrittureAcconti()),
        finestra<documents::DocumentoNew_E>(
            "Documento", {"Documenti"}, {"DocumentiSoloLettura"},
            [](T &t) -> auto & { return t.comando<documents::DocumentoNew_E>("DocumentoNew_E"); },
            {{"Registra", [](T &, auto &f) { f.Registra_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Cancella_Click(); }},
             {"Converti", [](T &, auto &f) { f.Command2_Click(); }}}),
        finestra<documents::UtilityDoc>(
            "CancellazioneDocumenti", {"Documenti"}, {"DocumentiSoloLettura"},
            [](T &t) -> auto & {
                // The utilities of the editor showing a stored invoice: the invoice selected.
                t.archivio.riga(QStringLiteral("Testate"), {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", DateTime::fromDate(2025, 3, 1)},
                                                            {"NroDoc", 12}, {"RagSociale", QStringLiteral("ROSSI MARIO")}});
                // The request repeats the row just stored: a Fattura of 1 March 2025, number 12.
                // Type, date and number must stay equal to those values, or the editor would be
                // asked for an invoice that is not there.
                auto &fattura = t.archivio.stato.fattura;
                fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
                fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
                fattura.DataDocumentoDaAprire = QStringLiteral("01/03/2025");
                fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
                // The utilities are opened by the editor's own button and not by a command, so the
                // window is then looked up in the registry.
                t.comando<documents::DocumentoNew_E>("DocumentoNew_E").Utility_Click();
                return t.attiva(*t.forms.find<documents::UtilityDoc>());
            },
            {{"CancellaSelezionati", [](T &, auto &f) { f.Command1_Click(); }, {}, "SI"}}),
        finestra<documents::TabellaDocumenti>(
            "GruppiDocumenti", {"Documenti"}, {"DocumentiSoloLettura"},
            [](T &t) -> auto & { return t.attiva(t.forms.show<documents::TabellaDocumenti>()); },
            {{"Registra", [](T &, auto &f) { f.Memorizza_Click(); }},
             {"Elimina",
              [](T &, auto &f) {
                  // The group to delete has to be named in the form first; Registra, tried before,
                  // left the field as it was on opening.
                  f.Gruppo->setEditText(QStringLiteral("Fatturazione"));
                  f.Cancella_Click();
              }},
             {"ParametriBase", [](T &, auto &f) { f.ParametriBase_Click(); }}}),
        finestra<documents::TabPagamenti>(
            "TerminiPagamento", {"Documenti", "CreditiDebiti"}, {"DocumentiSoloLettura", "CreditiDebitiSoloLettura"},
            [](T &t) -> auto & { return t.attiva(t.forms.show<documents::TabPagamenti>()); },
            {{"Registra", [](T &, auto &f) { f.MemorizzaPagamento_Click(); }},
             {"Elimina",
              [](T &, auto &f) {
                  f.DescrizionePagamento->setEditText(QStringLiteral("Rimessa diretta"));
                  f.CancellaPagamento_Click();
              }}}),
        finestra<guests::F_SchedaAnagrafica>(
            "SchedaAnagrafica", {"Anagrafiche"}, {"AnagraficheSoloLettura"},
            [](T &t) -> auto & { return t.comando<guests::F_SchedaAnagrafica>("F_SchedaAnagrafica"); },
            {{"Registra", [](T &, auto &f) { f.Registra_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Cancella_Click(); }},
             {"Importa", [](T &, auto &f) { f.ImportaFile_Click(); }}}),
        finestra<restaurant::F_PrenotazioniRistorante>(
            "PrenotazioniRistorante", {"PrenotazioniRistorante"}, {},
            [](T &t) -> auto & {
                // Stored before the window opens and dated today by the program's clock, so there
                // is a booking for the steps that delete or charge one; those name it by index 1.
                t.archivio.riga(QStringLiteral("TabellaPrenotazioniRistorante"),
                                {{"Data", core::Clock::today()}, {"RagSociale", QStringLiteral("Verdi")}, {"Tipo", QStringLiteral("Pranzo")},
                                 {"NroPersone", 2}});
                return t.comando<restaurant::F_PrenotazioniRistorante>("F_PrenotazioniRistorante");
            },
            {{"Registra",
              [](T &, auto &f) {
                  // A full booking, with name, meal, persons and price, so that the save has a
                  // complete entry to refuse.
                  f.Data->setText(core::Clock::today().toDateText());
                  f.RagSociale->setEditText(QStringLiteral("Rossi"));
                  f.Tipo->setEditText(QStringLiteral("Cena"));
                  f.NroPersone->setText(QStringLiteral("2"));
                  f.Prezzo->setText(QStringLiteral("30"));
                  f.Registra_Click();
              }},
             {"Elimina",
              [](T &, auto &f) {
                  // The index is typed straight into the form's field, in place of a click on the
                  // list.
                  f.IndicePrenotazione->setText(QStringLiteral("1"));
                  f.Cancella_Click();
              },
              {"cancellare la prenotazione selezionata?"}},
             {"EliminaVisualizzate", [](T &, auto &f) { f.Command5_Click(); }, {"cancellerà tutte le prenotazioni visualizzate"}},
             {"AddebitaACamera",
              [](T &, auto &f) {
                  // These fields belong to the charge and are separate from the IndicePrenotazione
                  // used for deleting, so they are filled on their own.
                  f.IndicePrenotazioneDaAddebitare->setText(QStringLiteral("1"));
                  f.PrezzoDaAddebitare->setText(QStringLiteral("30"));
                  f.Addebita_Click();
              }},
             {"AnnullaAddebito",
              [](T &, auto &f) {
                  // Set again, so that this step does not depend on what the charge before it left
                  // in the field.
                  f.IndicePrenotazioneDaAddebitare->setText(QStringLiteral("1"));
                  f.Command3_Click();
              },
              {"cancellare l'addebito della prenotazione selezionata?"}}}),
        finestra<receivables::scadenze>(
            "CreditiDebiti", {"CreditiDebiti"}, {"CreditiDebitiSoloLettura"},
            [](T &t) -> auto & { return t.comando<receivables::scadenze>("scadenze"); },
            {{"RegistraCredito", [](T &, auto &f) { f.RegistraCredito_Click(); }},
             {"CancellaSelezionati", [](T &, auto &f) { f.CancellaSel_Click(); }},
             {"SaldaTutto", [](T &, auto &f) { f.SaldaTutto_Click(); }}}),
        finestra<rooms::F_ListinoCamere>(
            "ListinoCamere", {"Listini"}, {"ListiniSoloLettura"},
            [](T &t) -> auto & { return t.comando<rooms::F_ListinoCamere>("F_ListinoCamere"); },
            {{"Registra", [](T &, auto &f) { f.Ins_Click(); }}, {"Elimina", [](T &, auto &f) { f.Command15_Click(); }}}),
        finestra<rooms::F_ListinoAccessori>(
            "ListinoAccessori", {"Listini"}, {"ListiniSoloLettura"},
            [](T &t) -> auto & { return t.comando<rooms::F_ListinoAccessori>("F_ListinoAccessori"); },
            {{"Registra", [](T &, auto &f) { f.Ins_Click(); }}, {"Elimina", [](T &, auto &f) { f.Command15_Click(); }}}),
        finestra<halls::F_ListinoSale>(
            "ListinoSale", {"Listini"}, {"ListiniSoloLettura"}, [](T &t) -> auto & { return t.comando<halls::F_ListinoSale>("F_ListinoSale"); },
            {{"Registra", [](T &, auto &f) { f.Ins_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Command3_Click(); }},
             {"RegistraPasti", [](T &, auto &f) { f.InsPasti_Click(); }},
             {"EliminaPasti", [](T &, auto &f) { f.Command2_Click(); }}}),
        finestra<beach::F_ListinoSpiaggia>(
            "ListinoSpiaggia", {"Listini"}, {"ListiniSoloLettura"},
            [](T &t) -> auto & { return t.comando<beach::F_ListinoSpiaggia>("F_ListinoSpiaggia"); },
            {{"Registra", [](T &, auto &f) { f.Ins_Click(); }},
             {"Elimina", [](T &, auto &f) { f.Command15_Click(); }},
             {"Duplica", [](T &, auto &f) { f.Command3_Click(); }},
             {"CancellaAnno", [](T &, auto &f) { f.Command4_Click(); }},
             {"Stagione", [](T &, auto &f) { f.Command2_Click(); }}}),
        finestra<switchboard::F_ImportazioneCentralinoTelefonico>(
            "Centralino", {"Centralino"}, {},
            [](T &t) -> auto & {
                return t.comando<switchboard::F_ImportazioneCentralinoTelefonico>("F_ImportazioneCentralinoTelefonico");
            },
            {{"Importa", [](T &, auto &f) { f.Command2_Click(); }},
             {"Elimina",
              [](T &, auto &f) {
                  // This opener stores no row of its own; the index only gives the deletion
                  // something to refer to.
                  f.Indice->setText(QStringLiteral("1"));
                  f.Command15_Click();
              },
              {""}}}),
        finestra<switchboard::F_CorrispondenzaCamereCentralino>(
            "CorrispondenzaCamere", {"Centralino"}, {},
            [](T &t) -> auto & { return t.attiva(t.forms.show<switchboard::F_CorrispondenzaCamereCentralino>()); },
            {{"Registra", [](T &, auto &f) { f.Command2_Click(); }},
             {"Elimina",
              [](T &, auto &f) {
                  // Typed for the same reason as in the entry above.
                  f.Indice->setText(QStringLiteral("1"));
                  f.Command3_Click();
              },
              {""}},
             {"Ricrea", [](T &, auto &f) { f.Command4_Click(); }, {""}}}),
        finestra<roomservice::F_Sveglie>(
            "Sveglie", {"Sveglie"}, {}, [](T &t) -> auto & { return t.comando<roomservice::F_Sveglie>("F_Sveglie"); },
            {{"Registra", [](T &, auto &f) { f.Command2_Click(); }}, {"Elimina", [](T &, auto &f) { f.Command3_Click(); }}}),
        finestra<authorities::F_InvioTelematico>(
            "InvioTelematico", {"InvioTelematico"}, {},
            [](T &t) -> auto & { return t.comando<authorities::F_InvioTelematico>("F_InvioTelematico"); },
            {{"CreaFile", [](T &, auto &f) { f.CreaFile_Click(); }}}),
        finestra<authorities::F_StampaIstat>(
            "StampaIstat", {"StampaIstat"}, {}, [](T &t) -> auto & { return t.comando<authorities::F_StampaIstat>("F_StampaIstat"); },
            {{"NumeroDellaStampa",
              [](T &, auto &f) {
                  f.DataRiferimento->setText(QStringLiteral("01/03/2025"));
                  // Called directly with a number, 7, instead of through a button, so that the
                  // write itself is tried without making a whole print. The date above belongs to
                  // the same step.
                  f.SalvaProgressivo(7);
              }},
             {"CancellaNumero",
              [](T &, auto &f) {
                  // Names the stored number to cancel.
                  f.Indice->setText(QStringLiteral("1"));
                  f.Command4_Click();
              }}}),
    };
    return tutte;
}

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Caso.
// Without it a failing case would be described by its raw bytes.
void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << finestre()[caso.finestra].nome << (caso.soloLettura ? " SoloLettura" : " SenzaDiritto");
}

// Makes one case per window without the right, and a second one where a read-only flag exists. Of
// the 22 entries 16 have such a flag, so the suite has 22 + 16 = 38 cases.
std::vector<Caso> casi()
{
    std::vector<Caso> out;
    for (std::size_t i = 0; i < finestre().size(); ++i) {
        out.push_back({i, false});
        if (!finestre()[i].soloLettura.empty())
            out.push_back({i, true});
    }
    return out;
}

// Logs in with the rights of the case, opens the window, calls every write in turn and expects the
// same refusal each time. The handlers are called directly, so a disabled or hidden button cannot
// hide a write that lacks its own check.
TEST_P(ScrittureNegate, EveryWriteIsRefusedAndNothingIsStored)
{
    const Finestra &w = finestre()[GetParam().finestra];
    std::vector<const char *> diritti;
    for (const char *area : kAree) {
        // Compared by content: two equal literals need not share an address.
        const bool sua = std::find_if(w.aree.begin(), w.aree.end(), [area](const char *a) { return qstrcmp(a, area) == 0; }) != w.aree.end();
        // For PrenotazioneSale this gives 19 areas without the right and all 20 in the read-only
        // case, where the flag added below makes 21 names.
        if (!sua || GetParam().soloLettura)
            diritti.push_back(area);
    }
    if (GetParam().soloLettura)
        diritti.insert(diritti.end(), w.soloLettura.begin(), w.soloLettura.end());
    // Comes before the window is opened, so that the window is set up for this user and not for
    // one with other rights.
    vm::test::accediCon(archivio.stato, errori, QStringLiteral("Luca"), diritti);

    QWidget &f = w.apri(*this);
    // Taken after opening, so the rows stored by the opener count as the starting state.
    const QStringList prima = archivioSalvato();
    for (const Scrittura &s : w.scritture) {
        SCOPED_TRACE(s.nome);
        // Dialogs are scripted in the order they are expected: the typed word, then the questions,
        // then the refusal. They must all be queued before the write, which runs through them in a
        // single call.
        if (s.conferma)
            dialogs.expectInput(QString()).answerText(QString::fromLatin1(s.conferma));
        for (const char *domanda : s.domande)
            dialogs.expectMessage(QString::fromUtf8(domanda)).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione."));
        s.esegui(*this, f);
        // Proves that the refusal was really shown. A handler that returned silently would leave
        // it pending, and it would then upset the next write as well.
        EXPECT_TRUE(dialogs.pending().isEmpty()) << "refused with the shared message";
    }
    // Compared once, after all the writes: a difference shows the table and the row, but not which
    // of the writes caused it.
    EXPECT_EQ(archivioSalvato(), prima);
}

// Names are joined without a space, as in AccontiSaleSoloLettura, because GoogleTest accepts only
// letters, digits and underscores here; PrintTo, meant for reading, may use one.
INSTANTIATE_TEST_SUITE_P(Finestre, ScrittureNegate, ::testing::ValuesIn(casi()), [](const auto &entry) {
    return std::string(finestre()[entry.param.finestra].nome) + (entry.param.soloLettura ? "SoloLettura" : "SenzaDiritto");
});

} // namespace
