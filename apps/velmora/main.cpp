// Velmora: the front desk and back office. It reads no command line: it fills its program folder
// on first start and opens the start-up form, which finds the archive and logs the user in.
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"
#include "frontdesk/forms/StartUpContext.h"
#include "frontdesk/forms/StartUpForms.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"
#include "settings/forms/SettingsContext.h"
#include "settings/forms/SettingsForms.h"

#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/RoomsForms.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/HallsForms.h"
#include "beach/forms/CatalogoSpiaggiaForms.h"

#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include "bookings/forms/BookingsContext.h"
#include "planning/forms/PlanningChartContext.h"
#include "planning/forms/PlanningChartForms.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/F_Prenotazione.h"

#include "paytv/forms/PayTvContext.h"
#include "paytv/forms/PayTvForms.h"

#include "statistics/forms/StatisticsContext.h"
#include "statistics/forms/StatisticheVendita.h"
#include "statistics/forms/StatisticsForms.h"

#include "roomservice/forms/RoomServiceContext.h"
#include "roomservice/forms/RoomServiceForms.h"

#include "switchboard/forms/SwitchboardContext.h"
#include "switchboard/forms/SwitchboardForms.h"

#include "beach/forms/MappaContext.h"
#include "beach/forms/MappaForms.h"
#include "planning/forms/RaggruppamentoContext.h"
#include "planning/forms/RaggruppamentoForms.h"
#include "restaurant/forms/RestaurantContext.h"
#include "restaurant/forms/RestaurantForms.h"
#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaContext.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "authorities/ElencoProvince.h"
#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"
#include "authorities/forms/ComandiCodici.h"
#include "core/Heap.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/SerialLine.h"
#include "documents/AliquoteIva.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviForms.h"
#include "receivables/forms/ReceivablesContext.h"
#include "receivables/forms/ReceivablesForms.h"
#include "shared/AdminGate.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AdminGatePrompt.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/CarattereProgramma.h"
#include "ui/FormRegistry.h"
#include "ui/QtItaliano.h"
#include "ui/WidgetDialogs.h"

#include <QApplication>

#include <utility>

using namespace vm;

int main(int argc, char *argv[])
{
    core::keepHeapWarm();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    ui::installaTraduzioniQt(app);
    ui::impostaCarattereProgramma(app);
    // Every way out goes through the dialog service; hiding one form to show the next is no end.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = core::Paths::programFolder();
    core::Paths::populateProgramFolder(QStringLiteral(VM_RESOURCES_DIR));

    ui::WidgetDialogs dialogs;
    ui::FormRegistry forms;
    shared::StatoGlobale &stato = shared::statoGlobale();
    shared::AvvisiForm avvisi(dialogs, stato);
    shared::GestoreErrori errori(stato, avvisi);
    shared::AdminGate gate(stato, errori, avvisi);
    authorities::ElencoProvince province;

    frontdesk::StartUpContext context{forms, dialogs, stato, errori};
    context.programFolder = programFolder;
    context.documentsFolder = core::Paths::documentsFolder();
    context.sharedFolder = core::Paths::sharedFolder();

    // The workstation's outside connections, in Velmora.ini of the program folder.
    const QString ini = core::Paths::join(programFolder, QStringLiteral("Velmora.ini"));
    context.timeServer = core::IniFile::readString(ini, u"Rete", u"ServerOra", QStringLiteral("time.nist.gov"));
    context.updateServer = core::IniFile::readString(ini, u"Rete", u"ServerAggiornamenti");
    context.assistenzaRemota = core::IniFile::readString(ini, u"Rete", u"AssistenzaRemota");
    context.assistenza = frontdesk::ContattiAssistenza::fromIni(ini);
    context.serialDevice = core::IniFile::readString(ini, u"Centralino", u"Porta", core::SerialLine::defaultDevice());
    context.openSerialLine = [](const QString &device) { return core::SerialLine::open(device); };
    context.services.CaricaTabellaProvince = [&province] { province.CaricaTabellaProvince(); };
    context.services.CaricaAliquoteIva = [&] { documents::AliquoteIva::CaricaAliquoteIva(stato, errori); };
    context.services.VerificaPasswordAmministratore = [&] {
        return shared::VerificaPasswordAmministratore(forms, gate, dialogs);
    };

    // The settings forms: the configuration, opened by the main window behind the administrator
    // gate, the backups and the purge of old data, and the companies form, shown by the
    // configuration and the room plan.
    settings::SettingsContext impostazioni(forms, dialogs, stato, errori, avvisi);
    impostazioni.paginaIpPubblico = core::IniFile::readString(ini, u"Rete", u"PaginaIpPubblico");
    impostazioni.cartellaDocumenti = context.documentsFolder;
    impostazioni.CaricaAliquoteIva = [&stato] { documents::AliquoteIva::CaricaAliquoteIva(stato); };
    impostazioni.printers = [&context] { return context.printers(); };
    settings::SettingsForms::registerIn(impostazioni);
    settings::SettingsForms::registerServices(impostazioni, context.services, context.commands);

    // The document forms, known to the main window's openers by their names.
    documents::DocumentsContext documenti(forms, dialogs, stato, errori, avvisi);
    documenti.multiAzienda = [&context] { return context.MultiAzienda; };
    documenti.printers = [&context] { return context.printers ? context.printers() : reports::Printers::system(); };
    documenti.segnaleAcustico = [] { QApplication::beep(); };
    documenti.apriStatistiche = [&forms] { forms.show<statistics::StatisticheVendita>(); };
    documents::DocumentForms::registerIn(documenti);
    context.commands.add(QStringLiteral("DocumentoNew_E"), [&forms](const auto &) { forms.show<documents::DocumentoNew_E>(); });
    context.commands.add(QStringLiteral("TabellaDocumenti"), [&forms](const auto &) { forms.show<documents::TabellaDocumenti>(); });
    context.commands.add(QStringLiteral("TabPagamenti"), [&forms](const auto &) { forms.show<documents::TabPagamenti>(); });

    frontdesk::StartUpForms::registerIn(context);

    // The room plan, room types and price lists, opened by the main window's commands.
    rooms::RoomsContext roomsContext(forms, dialogs, stato, errori, avvisi);
    roomsContext.multiAzienda = [&context] { return context.MultiAzienda; };
    roomsContext.printers = [&context] { return context.printers(); };
    roomsContext.apriGestioneMultiAzienda = [&forms] { forms.show<settings::GestioneMultiAzienda>(); };
    rooms::RoomsForms::registerIn(roomsContext, context.commands);

    // The halls, their price list and the meal prices of their events.
    halls::HallsContext sale(forms, dialogs, stato, errori, avvisi);
    sale.multiAzienda = [&context] { return context.MultiAzienda; };
    sale.aziendaSelezionata = &context.AziendaSelezionata;
    sale.printers = [&context] { return context.printers(); };
    halls::HallsForms::registerIn(sale, context.commands);

    // The beach catalogue: sectors, article types, equipment types and packages, opened by name.
    shared::ContestoForm catalogoSpiaggia(forms, dialogs, stato, errori, avvisi);
    catalogoSpiaggia.printers = [&context] { return context.printers(); };
    beach::CatalogoSpiaggiaForms::registerIn(catalogoSpiaggia, context.commands);

    // The guests' registry: the guest record behind the main window's "Clienti".
    guests::GuestsContext ospiti(forms, dialogs, stato, errori, avvisi, province);
    ospiti.printers = context.printers;
    ospiti.gestioneSpiaggia = [&forms] {
        const auto *avvio = forms.find<frontdesk::Avvio>();
        return avvio && avvio->AbilitaGestioneSpiaggia->isChecked();
    };
    guests::GuestsForms::registerIn(ospiti);
    context.commands.add(QStringLiteral("F_SchedaAnagrafica"), [&forms](const auto &) { forms.show<guests::F_SchedaAnagrafica>(); });

    // The hotel pay-TV link: the main window's automatic check-out and exchange, and the booking
    // form's rooms with pay-TV and check-ins.
    paytv::PayTvContext payTv(forms, dialogs, stato, errori, avvisi);
    paytv::PayTvForms::registerIn(payTv, context.services, context.commands);

    // The booking form and the list of a room's bookings, which the room board hands rooms and
    // bookings to.
    bookings::BookingsContext bookingsContext(forms, dialogs, stato, errori, avvisi);
    bookingsContext.multiAzienda = [&context] { return context.MultiAzienda; };
    bookingsContext.aziendaSelezionata = &context.AziendaSelezionata;
    bookingsContext.printers = [&context] { return context.printers(); };
    bookingsContext.mostraAvvio = [&forms] { forms.show<frontdesk::Avvio>(); };
    bookingsContext.apriDocumento = [&forms] { forms.show<documents::DocumentoNew_E>(); };
    bookingsContext.province = &province;
    bookingsContext.sky = &payTv.code;
    bookingsContext.segnaleAcustico = [] { QApplication::beep(); };
    // The guest record opens afresh on the guest the booking hands over.
    bookingsContext.apriSchedaAnagrafica = [&ospiti, &stato] {
        const auto indice = std::int32_t(std::exchange(stato.consegne.IndiceAnagraficaDaAprire, 0));
        guests::GuestsForms::apriScheda(ospiti, indice);
    };
    bookings::BookingsForms::registerIn(bookingsContext, context.commands);
    // The deposits form refreshes the totals of the hall booking it was opened on.
    bookingsContext.calcolatotaliSale = [&forms] {
        if (auto *f = forms.find<halls::F_PrenotazioneSale>())
            f->calcolatotali();
    };
    bookings::BookingFormTarget bookingTarget(bookingsContext);
    context.bookingTarget = &bookingTarget;
    // The tour operators open from the booking form's label; when they close, the booking form
    // reloads its lists.
    bookingsContext.apriTourOperator = [&bookingsContext] { bookings::BookingsForms::apriTourOperator(bookingsContext); };
    // An open booking form keeps its booking: the guest record's choice is refused, not dropped.
    ospiti.apriPrenotazione = [&bookingsContext, &stato] {
        const auto indice = std::int32_t(std::exchange(stato.consegne.IndicePrenotazioneDaAprire, 0));
        bookings::BookingsForms::apriPrenotazione(bookingsContext, indice);
    };

    // The occupancy chart, behind the main window's "Planning" and the booking form's "Planning".
    planning::PlanningChartContext planningChart(forms, dialogs, stato, errori, avvisi);
    planningChart.multiAzienda = [&context] { return context.MultiAzienda; };
    planningChart.aziendaSelezionata = &context.AziendaSelezionata;
    planningChart.printers = [&context] { return context.printers(); };
    planning::PlanningChartForms::registerIn(planningChart, context.commands, &bookingsContext);

    // Room service: the booked rooms list, the wake-up calls and the cleaning roster, opened by the
    // main window's commands; the booking form opens the wake-up calls on the room of the stay.
    roomservice::RoomServiceContext servizio(forms, dialogs, stato, errori, avvisi);
    servizio.printers = [&context] { return context.printers ? context.printers() : reports::Printers::system(); };
    servizio.apriPrenotazione = [&forms] { forms.show<bookings::F_Prenotazione>(); };
    servizio.prenotazioneAperta = [&forms] { return forms.isLoaded<bookings::F_Prenotazione>(); };
    servizio.apriSchedaAnagrafica = bookingsContext.apriSchedaAnagrafica;
    roomservice::RoomServiceForms::registerIn(servizio, context.commands);
    bookingsContext.apriSveglie = [&servizio](const QString &camera, const QString &dal, const QString &al) {
        roomservice::RoomServiceForms::apriSveglie(servizio, camera, dal, al);
    };

    // The reports to the authorities and the code tables, opened by the main window's commands; a
    // print for a company carries that company's letterhead.
    authorities::AuthoritiesContext autorita(forms, dialogs, stato, errori, avvisi);
    autorita.multiAzienda = [&context] { return context.MultiAzienda; };
    autorita.aziendaSelezionata = &context.AziendaSelezionata;
    autorita.printers = [&context] { return context.printers ? context.printers() : reports::Printers::system(); };
    autorita.intestazioneAzienda = [&](const QString &codice) {
        settings::MultiAzienda azienda(stato, errori, avvisi);
        azienda.ImpostaDatiAzienda(codice);
        return settings::IntestazioneStampa::letterhead(azienda);
    };
    autorita.cartellaDesktop = core::Paths::desktopFolder();
    autorita.prenotazioneAperta = [&forms] { return forms.isLoaded<bookings::F_Prenotazione>(); };
    autorita.apriPrenotazione = [&forms] { forms.show<bookings::F_Prenotazione>(); };
    authorities::AuthoritiesForms::registerIn(autorita, [&context](const QString &nome, std::function<void()> apri) {
        context.commands.add(nome, [apri](const auto &) { apri(); });
    });
    impostazioni.TrasformaInMaiuscole = [&autorita](const std::function<void(int)> &contatore) {
        authorities::ComandiCodici::TrasformaInMaiuscole(autorita, contatore);
    };

    // The statistics: the occupancy statistics of the main window's "Statistiche", the customer
    // totals of its menu and the sales statistics of the document form's "Statistiche".
    statistics::StatisticsContext statistiche(forms, dialogs, stato, errori, avvisi);
    statistiche.multiAzienda = [&context] { return context.MultiAzienda; };
    statistiche.aziendaSelezionata = &context.AziendaSelezionata;
    statistiche.printers = [&context] { return context.printers(); };
    statistics::StatisticsForms::registerIn(statistiche, context.commands);

    // The receivables and payables, behind the main window's "Crediti/Debiti".
    receivables::ReceivablesContext crediti(forms, dialogs, stato, errori, avvisi);
    crediti.multiAzienda = [&context] { return context.MultiAzienda; };
    crediti.aziendaSelezionata = &context.AziendaSelezionata;
    receivables::ReceivablesForms::registerIn(crediti, [&context](const QString &nome, std::function<void()> apri) {
        context.commands.add(nome, [apri](const auto &) { apri(); });
    });

    // The switchboard: the main window's poll imports the calls and charges them to the rooms; its
    // button opens the settings and the call list, which opens the booking a call was charged to.
    switchboard::SwitchboardContext centralino(forms, dialogs, stato, errori, avvisi);
    centralino.printers = [&context] { return context.printers(); };
    centralino.prenotazioneAperta = autorita.prenotazioneAperta;
    centralino.apriPrenotazione = autorita.apriPrenotazione;
    switchboard::SwitchboardForms::registerIn(centralino, context.services, context.commands);

    // The restaurant: the main window's restaurant button opens the restaurant bookings.
    restaurant::RestaurantContext ristorante(forms, dialogs, stato, errori, avvisi);
    ristorante.printers = [&context] { return context.printers(); };
    restaurant::RestaurantForms::registerIn(ristorante, context.commands);

    // The beach map behind the main window's "Spiaggia", and its layout editor, whose menu shows the
    // beach catalogue forms by their names.
    beach::MappaContext mappaSpiaggia(forms, dialogs, stato, errori, avvisi);
    mappaSpiaggia.printers = [&context] { return context.printers(); };
    mappaSpiaggia.apriForm = [&context](const QString &nome) { return context.commands.open(nome); };
    mappaSpiaggia.VerificaPasswordAmministratore = context.services.VerificaPasswordAmministratore;
    beach::MappaForms::registerIn(mappaSpiaggia, context.commands);

    // The beach bookings: opened by the guest record and the beach map; the deposits form refreshes
    // their deposit total when it closes.
    beach::PrenotazioneSpiaggiaContext spiaggia(forms, dialogs, stato, errori, avvisi);
    spiaggia.printers = [&context] { return context.printers(); };
    spiaggia.apriAcconti = [&forms] { forms.showModal<bookings::F_Acconti>(); };
    spiaggia.apriDocumento = [&context] { context.commands.open(QStringLiteral("DocumentoNew_E")); };
    spiaggia.apriListino = [&context] { context.commands.open(QStringLiteral("F_ListinoSpiaggia")); };
    beach::PrenotazioneSpiaggiaForms::registerIn(spiaggia, context.commands);
    ospiti.apriPrenotazioneSpiaggia = [&spiaggia] { beach::PrenotazioneSpiaggiaForms::apri(spiaggia); };
    bookingsContext.calcolaAccontoSpiaggia = [&forms] {
        if (auto *f = forms.find<beach::F_PrenotazioneSpiaggia>())
            f->calcolaAcconto();
    };
    // The map hands its places and bookings to the booking form.
    beach::PrenotazioneSpiaggiaForms::collega(spiaggia, mappaSpiaggia.consegna);

    // The booking history and the arrivals, behind the main window's "Prenotaz." and "Arr. / Part.";
    // the history opens the bookings it lists in their own forms.
    planning::PlanningContext planning(forms, dialogs, stato, errori, avvisi);
    planning.multiAzienda = [&context] { return context.MultiAzienda; };
    planning.aziendaSelezionata = &context.AziendaSelezionata;
    planning.printers = [&context] { return context.printers(); };
    planning.gestioneSpiaggia = ospiti.gestioneSpiaggia;
    planning.prenotazioneAperta = autorita.prenotazioneAperta;
    planning.apriPrenotazione = autorita.apriPrenotazione;
    planning.prenotazioneSpiaggiaAperta = [&forms] { return forms.isLoaded<beach::F_PrenotazioneSpiaggia>(); };
    planning.prenotazioneSalaAperta = [&forms] { return forms.isLoaded<halls::F_PrenotazioneSale>(); };
    planning.apriPrenotazioneSala = [&forms] { forms.show<halls::F_PrenotazioneSale>(); };
    planning.apriPrenotazioneSpiaggia = [&spiaggia] { beach::PrenotazioneSpiaggiaForms::apri(spiaggia); };
    planning::StoricoArriviForms::registerIn(planning, context.commands);
    // Utility > "Raggruppa Prenotazioni": open bookings merged into a main one.
    planning::RaggruppamentoContext raggruppamento(forms, dialogs, stato, errori, avvisi);
    raggruppamento.multiAzienda = [&context] { return context.MultiAzienda; };
    raggruppamento.aziendaSelezionata = &context.AziendaSelezionata;
    raggruppamento.sky = bookingsContext.sky;
    planning::RaggruppamentoForms::registerIn(raggruppamento, context.commands);

    forms.show<frontdesk::F_AvvioSelezioneUtente>();
    return QApplication::exec();
}
