#include "bookings/DocumentoPrenotazione.h"

#include "bookings/AccontiPrenotazione.h"
#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "bookings/FatturatoPrenotazione.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/MovimentiDocumento.h"
#include "bookings/RecordPrenotazione.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <cmath>

namespace vm::bookings {

namespace {

using Icona = shared::Avvisi::Icona;
using M = MappaAnagrafiche;

// What the document needs of the stored booking, read once before the document is made.
struct Archiviati {
    QList<MovimentiDocumento::Acconto> acconti;
    QList<MovimentiDocumento::Accessorio> accessori;
    QList<MovimentiDocumento::Ospite> ospiti;
    shared::RigheCaricate righeAcconti; // the same deposits read whole, whose billed ones the document marks
};

} // namespace

DocumentoPrenotazione::DocumentoPrenotazione(shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                             documents::DialoghiDocumento &dialoghi, bool multiAzienda)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi), m_multiAzienda(multiAzienda)
{
}

std::optional<rooms::Rifiuto> DocumentoPrenotazione::controlla(const Pannello &pannello, const Scheda &scheda)
{
    if (scheda.indice == 0)
        return rooms::Rifiuto{QStringLiteral("Selezionare una prenotazione"), QString()};
    if (scheda.camere.soggiorni() == 0)
        return rooms::Rifiuto{QStringLiteral("Attenzione nessuna camera inserita"), QString()};
    return controllaPannello(pannello.data, pannello.numero, pannello.tipo);
}

std::optional<rooms::Rifiuto> DocumentoPrenotazione::controllaPannello(const QString &data, const QString &numero, const QString &tipo)
{
    if (!CampiScheda::data(data))
        return rooms::Rifiuto{QStringLiteral("Data non Corretta"), QStringLiteral("NewData")};
    // Documents are numbered from 1: a number below it could be reached neither by the document
    // form nor by the utilities.
    // A number beyond a Long is no "0": it is refused below by the box's name and its range.
    if (std::nearbyint(vm::db::TextRules::val(numero)) < 1)
        return rooms::Rifiuto{QStringLiteral("Numero non valido"), QStringLiteral("NewNroDoc")};
    // A number the Long field cannot take as typed ("15bis", "1,5", "1.234,50", beyond it) is
    // refused by the box's name, never read as another number.
    if (const shared::NumeroLetto letto = shared::LeggiNumeroCampo(numero, QStringLiteral("N.ro"), documents::RegolaNumeroDocumento()); !letto)
        return rooms::Rifiuto{letto.messaggio, QStringLiteral("NewNroDoc")};
    if (tipo.trimmed().isEmpty())
        return rooms::Rifiuto{QStringLiteral("Documento di arrivo non valido"), QStringLiteral("NewDocumento")};
    return std::nullopt;
}

std::optional<int> DocumentoPrenotazione::intestatario(const RigheAnagrafiche &ospiti)
{
    std::optional<int> trovato;
    for (int r = 0; r < ospiti.conteggio(); ++r)
        if (vm::db::TextRules::val(ospiti.cella(r, M::ClienteIntestatario)) == 1)
            trovato = r;
    return trovato;
}

QString DocumentoPrenotazione::EstrapolaTipoDoc(const QString &tipo)
{
    const qsizetype barra = tipo.lastIndexOf(u'\\');
    return barra < 0 ? tipo : tipo.left(barra);
}

QString DocumentoPrenotazione::messaggioNienteDaFatturare()
{
    return QStringLiteral("Attenzione, non ci sono acconti da fatturare: il documento non è stato registrato.");
}

QString DocumentoPrenotazione::azione()
{
    return QStringLiteral("creare il documento");
}

QString DocumentoPrenotazione::messaggioDaRegistrare()
{
    return shared::AltraPostazione::daRegistrarePrimaDi({QStringLiteral("la prenotazione")}, azione());
}

std::optional<ScritturaDocumentoPrenotazione::Cliente> DocumentoPrenotazione::cliente(const RigheAnagrafiche &ospiti)
{
    // With no guest marked the customer is left for the operator to fill in.
    const std::optional<int> riga = intestatario(ospiti);
    if (!riga)
        return std::nullopt;
    // The guest grid's columns of the header's fields, in their order.
    const int colonne[] = {M::RagSociale, 9, 10, 11, 12, 13, 14};
    ScritturaDocumentoPrenotazione::Cliente out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ospiti.cella(*riga, colonne[i]);
    return out;
}

DocumentoPrenotazione::Esito DocumentoPrenotazione::crea(Genere genere, const Pannello &pannello, const Scheda &scheda,
                                                         const shared::RecordLetto &letto)
{
    using R = RecordPrenotazione;
    Esito esito;
    if (!ScritturaDocumentoPrenotazione::consentita(m_stato, shared::ControlloPermessi::Area::Prenotazioni, m_dialoghi))
        return esito;
    // The document bills the booking as stored: typing not saved would be billed and then dropped.
    if (scheda.indice != 0 && scheda.modificata) {
        m_dialoghi.messaggio(messaggioDaRegistrare(), Icona::Errore);
        return esito;
    }
    if ((esito.rifiuto = controlla(pannello, scheda))) {
        m_dialoghi.messaggio(esito.rifiuto->messaggio, Icona::Errore);
        return esito;
    }
    const vm::DateTime data = *CampiScheda::data(pannello.data);
    const auto numero = std::int32_t(*shared::LeggiNumeroCampo(pannello.numero, QString(), documents::RegolaNumeroDocumento()).valore);
    const std::int32_t indice = scheda.indice;
    // Named by its number as loaded.
    const QString numeroPrenotazione =
        letto.trovato() ? QString::number(letto.testata()[QStringLiteral("NumeroPrenotazione")].toLong()) : scheda.numeroPrenotazione;
    const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + numeroPrenotazione};
    const auto confronta = [&](const vm::db::Database &db) -> std::optional<shared::AltraPostazione::Conflitto> {
        if (letto.letto() && letto.chiave() != indice)
            return shared::AltraPostazione::Conflitto{record, shared::AltraPostazione::Stato::Modificata};
        if (const auto stato = shared::RegistrazioneRecord::confronta(db, R::dichiarato(), letto))
            return shared::AltraPostazione::Conflitto{record, *stato};
        return std::nullopt;
    };

    Archiviati letti;
    std::optional<FatturatoPrenotazione::Documento> giaChiusa; // the closing document made already
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        if (!db || !m_errori.step([&] {
                const vm::db::ReadSnapshot momento(*db);
                // What the lines are made from, read at one moment with the comparison: a booking
                // changed since the load is refused before its deposits are looked at.
                esito.conflitto = confronta(*db);
                letti.acconti = MovimentiDocumento::acconti(*db, indice);
                letti.righeAcconti = shared::RigheCaricate::leggi(
                    *db, {QStringLiteral("TabellaMovimenti"), QStringLiteral("Tipo = ? AND IndicePrenotazioneAssociata = ?"),
                          {QString::fromLatin1(AccontiPrenotazione::TipoAcconto), indice}});
                letti.accessori = MovimentiDocumento::accessori(*db, indice);
                letti.ospiti = MovimentiDocumento::ospiti(*db, indice);
                if (genere != Genere::Acconto && letto.trovato())
                    giaChiusa = FatturatoPrenotazione::chiusura(*db, letto.testata());
            }))
            return esito;
    }
    if (esito.conflitto)
        return esito;
    // The stay billed in full already: billed again only as the operator agrees.
    if (giaChiusa && !m_dialoghi.domanda(FatturatoPrenotazione::domandaDocumento(numeroPrenotazione, *giaChiusa), Icona::Domanda))
        return esito;

    // The deposits to bill, as stored now: none left makes no empty document.
    if (genere == Genere::Acconto) {
        double daFatturare = 0;
        for (const MovimentiDocumento::Acconto &a : letti.acconti)
            daFatturare += a.fatturato ? 0 : a.dare;
        if (daFatturare <= 0) {
            m_dialoghi.messaggio(messaggioNienteDaFatturare(), Icona::Attenzione);
            return esito;
        }
    }

    RigheDocumentoPrenotazione::Dati dati{scheda.numeroPrenotazione,
                                          scheda.dataPrenotazione,
                                          scheda.camere,
                                          scheda.ospiti,
                                          scheda.totalePrezzoTrattamento,
                                          scheda.abbuono,
                                          letti.acconti,
                                          letti.accessori,
                                          letti.ospiti,
                                          m_stato.configurazione.IvaPrenotazioni,
                                          m_stato.configurazione.IvaAbbuono};
    const RigheDocumentoPrenotazione creatore(dati, pannello.opzioni);
    const QList<RigaDocumento> righe = genere == Genere::Acconto          ? creatore.CreaDocumentoAcconto()
                                       : genere == Genere::PrezziACamera ? creatore.CreaDocumentoPrezziACamera()
                                                                         : creatore.CreaDocumentoPrezziAPersona();
    const QList<std::int32_t> fatturati = genere == Genere::Acconto ? creatore.accontiDaFatturare() : QList<std::int32_t>();

    ScritturaDocumentoPrenotazione::Documento documento{pannello.tipo, data, numero, indice, cliente(scheda.ospiti), righe};
    documents::MotoreDocumento::OpzioniRegistrazione opzioni;
    // What the lines were made from must still stand as loaded: a room line, an extra, a guest or
    // a deposit changed elsewhere meanwhile would be billed otherwise than it is stored.
    opzioni.confronto = [&](const vm::db::Database &db) {
        esito.conflitto = confronta(db); // the body may run again after a lock: its last run counts
        return esito.conflitto;
    };
    // A booking closed is billed no more.
    opzioni.controllo = [&](const vm::db::Database &db) {
        return AddebitoCamera::aperta(db, indice) ? QString() : ScritturaDocumentoPrenotazione::prenotazioneNonAperta();
    };
    bool riferimento = false;
    shared::RecordLetto dopo;
    opzioni.nellaTransazione = [&](const vm::db::Database &db, const documents::ChiaveDocumento &chiave) {
        AccontiPrenotazione::segnaFatturati(db, letti.righeAcconti, fatturati);
        riferimento = MovimentiDocumento::SalvaRiferimentoInPrenotazione(db, indice, chiave.TipoDoc, QString::number(chiave.NroDoc),
                                                                         chiave.DataDoc);
        dopo = letto.rileggi(db);
    };
    const auto registrato = ScritturaDocumentoPrenotazione(m_stato, m_errori, m_dialoghi, m_multiAzienda).registra(documento, opzioni);
    if (!registrato)
        return esito; // the engine has told why, or the clash is the caller's to tell

    esito.conflitto.reset();
    esito.registrato = true;
    esito.tipo = registrato->tipo;
    esito.numero = registrato->numero;
    esito.data = data;
    esito.riferimento = riferimento;
    esito.letto = std::move(dopo);
    return esito;
}

} // namespace vm::bookings
