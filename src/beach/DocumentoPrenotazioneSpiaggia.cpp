#include "beach/DocumentoPrenotazioneSpiaggia.h"

#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/RiferimentoPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/NumeroDigitato.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::beach {

namespace {

using bookings::DocumentoPrenotazione;
using bookings::ScritturaDocumentoPrenotazione;
using bookings::RigaDocumento;
using Icona = shared::Avvisi::Icona;
using shared::AltraPostazione;

QString giornoDocumentoSpiaggia(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

} // namespace

DocumentoPrenotazioneSpiaggia::DocumentoPrenotazioneSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                             documents::DialoghiDocumento &dialoghi)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi)
{
}

std::optional<rooms::Rifiuto> DocumentoPrenotazioneSpiaggia::controlla(const Pannello &pannello, const PrenotazioneSpiaggia &prenotazione)
{
    if (bookings::CampiScheda::numero(prenotazione.testata.indice) == 0)
        return rooms::Rifiuto{QStringLiteral("Selezionare una prenotazione"), QString()};
    return DocumentoPrenotazione::controllaPannello(pannello.data, pannello.numero, pannello.tipo);
}

QList<RigaDocumento> DocumentoPrenotazioneSpiaggia::righe(const shared::RecordLetto &letta, double ivaAbbuono)
{
    QList<RigaDocumento> out;
    for (const shared::RigaRecord &r : letta.righe(RecordPrenotazioneSpiaggia::Righe)) {
        const double qta = r[QStringLiteral("Qta")].toDouble();
        // Quantity times the unit price as stored, not as the form shows it cut to the cent: the
        // document keeps up to eight decimals of it, so 3 at 38,714285… bill 116,14 as the
        // booking holds, where 3 × 38,71 would bill 116,13. A line total typed by hand does not
        // reach the document.
        out.append({QString(),
                    QStringLiteral("Dal ") + giornoDocumentoSpiaggia(r[QStringLiteral("Dal")]) + QStringLiteral(" al ")
                        + giornoDocumentoSpiaggia(r[QStringLiteral("Al")]) + u' ' + r[QStringLiteral("Descrizione")].toString(),
                    qta == 0 ? 0 : r[QStringLiteral("PrezzoUnitario")].toDouble(), r[QStringLiteral("Iva")].toDouble(), qta});
    }
    out.append(RigaDocumento{});
    const double abbuono = letta.testata()[QStringLiteral("Abbuono")].toDouble();
    if (abbuono != 0)
        out.append({QString(), QStringLiteral("Abbuono"), -abbuono, ivaAbbuono, 1});
    return out;
}

std::optional<ScritturaDocumentoPrenotazione::Cliente> DocumentoPrenotazioneSpiaggia::intestatario(const shared::RecordLetto &letta)
{
    std::optional<ScritturaDocumentoPrenotazione::Cliente> out;
    for (const shared::RigaRecord &c : letta.righe(RecordPrenotazioneSpiaggia::Clienti)) {
        if (c[QStringLiteral("ClienteIntestatario")].toLong() != 1)
            continue;
        // The holder's fields in the order of the header's.
        ScritturaDocumentoPrenotazione::Cliente cliente;
        const char *const campi[] = {"RagSociale", "Indirizzo", "Cap", "Comune", "Provincia", "Piva", "CodiceFiscale"};
        for (std::size_t i = 0; i < cliente.size(); ++i)
            cliente[i] = c[QString::fromLatin1(campi[i])].toString();
        out = cliente;
    }
    return out;
}

QString DocumentoPrenotazioneSpiaggia::riferimento(const QString &tipo, const vm::DateTime &data, const QString &numero)
{
    return tipo + QStringLiteral(" del ") + data.toDateText() + QStringLiteral(" n.ro ") + numero;
}

DocumentoPrenotazioneSpiaggia::Esito DocumentoPrenotazioneSpiaggia::crea(const Pannello &pannello,
                                                                         const PrenotazioneSpiaggiaCaricata &caricata)
{
    Esito esito;
    if (!ScritturaDocumentoPrenotazione::consentita(m_stato, shared::ControlloPermessi::Area::Spiaggia, m_dialoghi))
        return esito;
    const PrenotazioneSpiaggia &prenotazione = caricata.valori;
    if ((esito.rifiuto = controlla(pannello, prenotazione))) {
        m_dialoghi.messaggio(esito.rifiuto->messaggio, Icona::Errore);
        return esito;
    }
    // The number as typed, read whole ("1.234" is 1234; "12abc" or one beyond a Long is refused).
    const shared::NumeroLetto letto =
        shared::LeggiNumeroCampo(pannello.numero, QStringLiteral("N.ro"), documents::RegolaNumeroDocumento());
    if (!letto) {
        esito.rifiuto = rooms::Rifiuto{letto.messaggio, QStringLiteral("NewNroDoc")};
        m_dialoghi.messaggio(letto.messaggio, Icona::Errore);
        return esito;
    }
    const std::int32_t indice = bookings::CampiScheda::numero(prenotazione.testata.indice);
    const vm::DateTime data = *bookings::CampiScheda::data(pannello.data);
    const auto numero = std::int32_t(*letto.valore);
    // A reading of another booking is none of this one: nothing is known to stand as shown.
    static const shared::RecordLetto nessuna;
    const shared::RecordLetto &letta = caricata.letto.chiave() == indice ? caricata.letto : nessuna;
    const AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + prenotazione.testata.numeroPrenotazione};
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    // Whether the booking still stands as loaded, before each question: nothing is asked of a
    // booking the write would refuse. The write compares again.
    const auto cambiata = [&] {
        std::optional<AltraPostazione::Stato> stato;
        if (!m_errori.step([&] { stato = shared::RegistrazioneRecord::confronta(*db, RecordPrenotazioneSpiaggia::dichiarato(), letta); }))
            return true; // the error routine has told the operator
        if (stato)
            esito.conflitto = AltraPostazione::Conflitto{record, *stato};
        return stato.has_value();
    };
    if (cambiata())
        return esito;
    // A booking already charged to a room or billed: the operator is asked before its reference
    // is replaced, so that it is never replaced without a word.
    const QString gia = letta.testata()[QStringLiteral("Riferimento")].toString();
    if (!gia.isEmpty() && (!m_dialoghi.domanda(RiferimentoPrenotazioneSpiaggia::domandaDocumento(gia), Icona::Domanda) || cambiata()))
        return esito;
    // Asked before anything is written, so that the answer is stored with the document.
    const bool saldata = m_dialoghi.domanda(domandaSaldata(), Icona::Nessuna);

    // What is billed is the booking as read, which the write finds stored as it was.
    const ScritturaDocumentoPrenotazione::Documento documento{
        pannello.tipo, data, numero, indice, intestatario(letta), righe(letta, m_stato.configurazione.IvaAbbuonoSpiaggia)};

    esito.riferimento = riferimento(pannello.tipo, data, QString::number(numero));
    documents::MotoreDocumento::OpzioniRegistrazione opzioni;
    opzioni.confronto = [&](const vm::db::Database &scrittura) -> std::optional<AltraPostazione::Conflitto> {
        esito.conflitto.reset(); // the body runs again after a lock
        if (const auto stato = shared::RegistrazioneRecord::confronta(scrittura, RecordPrenotazioneSpiaggia::dichiarato(), letta))
            esito.conflitto = AltraPostazione::Conflitto{record, *stato};
        return esito.conflitto;
    };
    opzioni.nellaTransazione = [&](const vm::db::Database &scrittura, const documents::ChiaveDocumento &) {
        RiferimentoPrenotazioneSpiaggia::registra(scrittura, indice, esito.riferimento, saldata);
    };
    // The type is written as chosen, with no company.
    if (!ScritturaDocumentoPrenotazione(m_stato, m_errori, m_dialoghi, false).registra(documento, opzioni))
        return esito; // the engine has told why, or the clash is the caller's to tell

    esito.registrato = true;
    return esito;
}

} // namespace vm::beach
