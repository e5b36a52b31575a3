#include "halls/DocumentoPrenotazioneSale.h"

#include "halls/RecordPrenotazioneSala.h"

#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <algorithm>

namespace vm::halls {

namespace {

using bookings::RigaDocumento;
using Icona = shared::Avvisi::Icona;

// A time of the hall grid as the document writes it, "09.00"; a text that is no time as it is.
QString oraDocumento(const QString &testo)
{
    QString scritta = testo.trimmed();
    std::optional<vm::DateTime> ora = shared::LeggiOra(scritta);
    if (!ora && !shared::NormalizzaOra(scritta).isEmpty()) // "18" for 18.00
        ora = shared::LeggiOra(scritta);
    if (!ora)
        return testo;
    return QStringLiteral("%1.%2").arg(ora->hour(), 2, 10, QLatin1Char('0')).arg(ora->minute(), 2, 10, QLatin1Char('0'));
}

bool haSaleDocumento(const SchedaPrenotazioneSale &scheda)
{
    return std::any_of(scheda.sale.cbegin(), scheda.sale.cend(), [](const SchedaPrenotazioneSale::Sala &s) { return !s.codice.isEmpty(); });
}

// The document number of the panel: a whole number from 1, as a document's number field holds it.
shared::NumeroLetto numeroDocumento(const QString &testo)
{
    return shared::LeggiNumeroCampo(testo, QStringLiteral("Numero Documento"),
                                    shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong));
}

} // namespace

DocumentoPrenotazioneSale::DocumentoPrenotazioneSale(shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                     documents::DialoghiDocumento &dialoghi, bool multiAzienda)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi), m_multiAzienda(multiAzienda)
{
}

QStringList DocumentoPrenotazioneSale::tipi(const QString &codiceAzienda, bool multiAzienda)
{
    QStringList out{QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Fattura")};
    if (!codiceAzienda.isEmpty() || multiAzienda)
        for (QString &t : out)
            t += u'\\' + codiceAzienda;
    return out;
}

std::optional<rooms::Rifiuto> DocumentoPrenotazioneSale::controlla(const Pannello &pannello, const SchedaPrenotazioneSale &scheda)
{
    if (scheda.indice == 0)
        return rooms::Rifiuto{QStringLiteral("Selezionare una prenotazione"), QString()};
    if (!haSaleDocumento(scheda))
        return rooms::Rifiuto{QStringLiteral("Attenzione nessuna sala inserita"), QString()};
    // No number, or 0 ("?" while the date is none), is "Numero non valido" in its turn; a number
    // the document cannot take ("1.234,50", -1, beyond a Long) is refused naming the box, never
    // read as another one.
    const shared::NumeroLetto numero = numeroDocumento(pannello.numero);
    if (!numero && shared::LeggiNumeroDigitato(pannello.numero).value_or(0) != 0 && bookings::CampiScheda::data(pannello.data))
        return rooms::Rifiuto{numero.messaggio, QStringLiteral("NewNroDoc")};
    if (auto rifiuto = bookings::DocumentoPrenotazione::controllaPannello(pannello.data, numero ? pannello.numero : QStringLiteral("0"),
                                                                          pannello.tipo))
        return rifiuto;
    // The discount line is the booking's discount as typed: one that is no amount writes nothing.
    if (const shared::NumeroLetto abbuono = shared::LeggiNumeroCampo(scheda.abbuono, QStringLiteral("Abbuono"), shared::RegolaNumero::importo());
        !abbuono)
        return rooms::Rifiuto{abbuono.messaggio, QString()};
    return std::nullopt;
}

QString DocumentoPrenotazioneSale::descrizioneSala(const SchedaPrenotazioneSale::Sala &sala)
{
    QString testo = QStringLiteral("Sala: ") + sala.codice + QStringLiteral(" Dal ") + sala.dal + QStringLiteral(" Al ") + sala.al;
    if (!sala.daOra.isEmpty())
        testo += QStringLiteral(" Dalle ") + oraDocumento(sala.daOra);
    if (!sala.aOra.isEmpty())
        testo += QStringLiteral(" Alle ") + oraDocumento(sala.aOra);
    return testo;
}

QList<RigaDocumento> DocumentoPrenotazioneSale::righe(const SchedaPrenotazioneSale &scheda, const QList<Accessorio> &accessori,
                                                      bool dettagliato, double ivaAbbuono)
{
    QList<RigaDocumento> out;
    for (const SchedaPrenotazioneSale::Sala &s : scheda.sale)
        if (!s.codice.isEmpty())
            out.append({QStringLiteral("PrenotazioneSala"), descrizioneSala(s), shared::ConvertiInNumero(s.avere),
                        shared::ConvertiInNumero(s.iva), 1});
    out.append(bookings::RigaDocumento{});
    if (dettagliato) {
        for (const Accessorio &a : accessori)
            out.append({QStringLiteral("Accessori"), a.tipo + QStringLiteral(": ") + a.descrizione, a.qta == 0 ? 0 : a.avere / a.qta,
                        a.iva, a.qta});
    } else {
        // One line per kind, in the kinds' order: their total, at the VAT rate of the first.
        QList<RigaDocumento> tipi;
        for (const Accessorio &a : accessori) {
            auto it = std::find_if(tipi.begin(), tipi.end(),
                                   [&](const RigaDocumento &r) { return vm::db::TextRules::compare(r.descrizione, a.tipo) == 0; });
            if (it == tipi.end())
                tipi.append({QStringLiteral("Accessori"), a.tipo, a.avere, a.iva, 1});
            else
                it->prezzo += a.avere;
        }
        std::stable_sort(tipi.begin(), tipi.end(), [](const RigaDocumento &x, const RigaDocumento &y) {
            return vm::db::TextRules::compare(x.descrizione, y.descrizione) < 0;
        });
        out += tipi;
    }
    out.append(bookings::RigaDocumento{});
    const double abbuono = shared::LeggiNumeroDigitato(scheda.abbuono).value_or(0);
    if (abbuono != 0)
        out.append({QString(), QStringLiteral("Abbuono"), -abbuono, ivaAbbuono, 1});
    return out;
}

QList<DocumentoPrenotazioneSale::Accessorio> DocumentoPrenotazioneSale::accessori(const shared::RecordLetto &letto)
{
    QList<Accessorio> out;
    if (!letto.letto())
        return out;
    // Whatever type filter the grid shows: the booking's every extra.
    for (const shared::RigaRecord &r : letto.righe(RecordPrenotazioneSala::Accessori))
        out.append({r[QStringLiteral("TipoAccessorio")].toString(), r[QStringLiteral("Descrizione")].toString(), r[QStringLiteral("Qta")].toDouble(),
                    r[QStringLiteral("Avere")].toDouble(), r[QStringLiteral("Iva")].toDouble()});
    return out;
}

DocumentoPrenotazioneSale::Esito DocumentoPrenotazioneSale::crea(const Pannello &pannello, const SchedaPrenotazioneSale &scheda,
                                                                  const shared::RecordLetto &letto)
{
    Esito esito;
    if (!bookings::ScritturaDocumentoPrenotazione::consentita(m_stato, shared::ControlloPermessi::Area::Sale, m_dialoghi))
        return esito;
    if ((esito.rifiuto = controlla(pannello, scheda))) {
        m_dialoghi.messaggio(esito.rifiuto->messaggio, Icona::Errore);
        return esito;
    }
    const vm::DateTime data = *bookings::CampiScheda::data(pannello.data);
    const auto numero = std::int32_t(*numeroDocumento(pannello.numero).valore);

    // What the document bills is the booking as the window loaded it, which must stand so when
    // it is written. A reading of another booking is none of this one.
    static const shared::RecordLetto nessuna;
    const shared::RecordLetto &caricata = letto.chiave() == scheda.indice ? letto : nessuna;
    // The customer's fields in the order of the header's.
    const bookings::ScritturaDocumentoPrenotazione::Cliente cliente = {
        scheda.ragSociale, scheda.indirizzo, scheda.cap, scheda.citta, scheda.provincia, scheda.piva, scheda.codiceFiscale};
    const bookings::ScritturaDocumentoPrenotazione::Documento documento{
        pannello.tipo, data, numero, scheda.indice, cliente,
        righe(scheda, accessori(caricata), pannello.dettagliato, m_stato.configurazione.IvaAbbuono)};
    documents::MotoreDocumento::OpzioniRegistrazione opzioni;
    const shared::AltraPostazione::Record nome =
        RecordPrenotazioneSala::nome(caricata.righeTestata(), scheda.indice, scheda.numeroPrenotazione);
    opzioni.confronto = [&](const vm::db::Database &db) {
        esito.conflitto.reset(); // the write may run again after a lock
        if (const auto stato = shared::RegistrazioneRecord::confronta(db, RecordPrenotazioneSala::dichiarato(), caricata))
            esito.conflitto = shared::AltraPostazione::Conflitto{nome, *stato};
        return esito.conflitto;
    };
    opzioni.nellaTransazione = [&](const vm::db::Database &db, const documents::ChiaveDocumento &) {
        esito.letto = shared::RecordLetto::leggi(db, RecordPrenotazioneSala::dichiarato(), scheda.indice);
    };
    const auto registrato =
        bookings::ScritturaDocumentoPrenotazione(m_stato, m_errori, m_dialoghi, m_multiAzienda).registra(documento, opzioni);
    if (!registrato) {
        esito.letto = {};
        return esito; // the engine has told why, or the caller tells the clash
    }

    esito.registrato = true;
    esito.tipo = registrato->tipo;
    esito.numero = registrato->numero;
    esito.data = data;
    return esito;
}

} // namespace vm::halls
