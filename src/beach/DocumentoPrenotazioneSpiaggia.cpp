#include "beach/DocumentoPrenotazioneSpiaggia.h"

#include "beach/RiferimentoPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::beach {

namespace {

using bookings::DocumentoPrenotazione;
using bookings::ScritturaDocumentoPrenotazione;
using bookings::RigaDocumento;
using Icona = shared::Avvisi::Icona;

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

QList<RigaDocumento> DocumentoPrenotazioneSpiaggia::righe(const PrenotazioneSpiaggia &prenotazione, double ivaAbbuono)
{
    QList<RigaDocumento> out;
    // Quantity times unit price: the line's own total does not reach the document.
    for (const RigaSpiaggia &r : prenotazione.righe) {
        const double qta = shared::ConvertiInNumero(r[RigaSpiaggia::Qta]);
        out.append({QString(),
                    QStringLiteral("Dal ") + r[RigaSpiaggia::Dal] + QStringLiteral(" al ") + r[RigaSpiaggia::Al] + u' '
                        + r[RigaSpiaggia::Descrizione],
                    qta == 0 ? 0 : shared::ConvertiInNumero(r[RigaSpiaggia::PrezzoUnitario]), shared::ConvertiInNumero(r[RigaSpiaggia::Iva]),
                    qta});
    }
    out.append(RigaDocumento{});
    const double abbuono = shared::ConvertiInNumero(prenotazione.testata.abbuono);
    if (abbuono != 0)
        out.append({QString(), QStringLiteral("Abbuono"), -abbuono, ivaAbbuono, 1});
    return out;
}

std::optional<ClienteSpiaggia> DocumentoPrenotazioneSpiaggia::intestatario(const PrenotazioneSpiaggia &prenotazione)
{
    std::optional<ClienteSpiaggia> out;
    for (const ClienteSpiaggia &c : prenotazione.clienti)
        if (shared::ConvertiInNumero(c[ClienteSpiaggia::ClienteIntestatario]) == 1)
            out = c;
    return out;
}

QString DocumentoPrenotazioneSpiaggia::riferimento(const QString &tipo, const vm::DateTime &data, const QString &numero)
{
    return tipo + QStringLiteral(" del ") + data.toDateText() + QStringLiteral(" n.ro ") + numero;
}

DocumentoPrenotazioneSpiaggia::Esito DocumentoPrenotazioneSpiaggia::crea(const Pannello &pannello, const PrenotazioneSpiaggia &prenotazione)
{
    Esito esito;
    if (!ScritturaDocumentoPrenotazione::consentita(m_stato, shared::ControlloPermessi::Area::Spiaggia, m_dialoghi))
        return esito;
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
    // A booking already charged to a room or billed: the operator is asked before its reference
    // is replaced, so that it is never replaced without a word.
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        const QString gia = m_errori.value([&] { return RiferimentoPrenotazioneSpiaggia::letto(*db, indice); }, QString());
        if (!gia.isEmpty() && !m_dialoghi.domanda(RiferimentoPrenotazioneSpiaggia::domandaDocumento(gia), Icona::Domanda))
            return esito;
    }
    // Asked before anything is written, so that the answer is stored with the document.
    const bool saldata = m_dialoghi.domanda(domandaSaldata(), Icona::Nessuna);

    // The holder's fields in the order of the header's.
    std::optional<ScritturaDocumentoPrenotazione::Cliente> cliente;
    if (const std::optional<ClienteSpiaggia> c = intestatario(prenotazione))
        cliente = ScritturaDocumentoPrenotazione::Cliente{(*c)[ClienteSpiaggia::RagSociale], (*c)[ClienteSpiaggia::Indirizzo],
                                                          (*c)[ClienteSpiaggia::Cap],        (*c)[ClienteSpiaggia::Comune],
                                                          (*c)[ClienteSpiaggia::Provincia],  (*c)[ClienteSpiaggia::Piva],
                                                          (*c)[ClienteSpiaggia::CodiceFiscale]};
    const ScritturaDocumentoPrenotazione::Documento documento{
        pannello.tipo, data, numero, indice, cliente, righe(prenotazione, m_stato.configurazione.IvaAbbuonoSpiaggia)};

    esito.riferimento = riferimento(pannello.tipo, data, QString::number(numero));
    documents::MotoreDocumento::OpzioniRegistrazione opzioni;
    opzioni.controllo = [&](const vm::db::Database &db) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice}).toLong() > 0
                   ? QString()
                   : QStringLiteral("nel frattempo la prenotazione della spiaggia è stata eliminata.");
    };
    opzioni.nellaTransazione = [&](const vm::db::Database &db, const documents::ChiaveDocumento &) {
        RiferimentoPrenotazioneSpiaggia::registra(db, indice, esito.riferimento, saldata);
    };
    // The type is written as chosen, with no company.
    if (!ScritturaDocumentoPrenotazione(m_stato, m_errori, m_dialoghi, false).registra(documento, opzioni))
        return esito; // the engine has told why

    esito.registrato = true;
    return esito;
}

} // namespace vm::beach
