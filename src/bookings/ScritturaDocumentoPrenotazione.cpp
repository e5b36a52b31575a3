/*
 * Turns a booking's data into a document and stores it through the document engine. registra fills
 * the engine's model in a fixed order, header first and then scriviRighe, which copies the number,
 * date and type from that header into each line. Both steps pass texts through taglia, which
 * gathers the names of those cut in one list, and numbers are written as text by numeroDellaRiga
 * and prezzoDellaRiga. The warning and the hand-over through the shared state come only after the
 * engine has stored the document.
 */
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "documents/Arrotondamenti.h"
#include "documents/DialoghiDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/StatoGlobale.h"

#include <cmath>

namespace vm::bookings {

using documents::ModelloDocumento;

ScritturaDocumentoPrenotazione::ScritturaDocumentoPrenotazione(shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                               documents::DialoghiDocumento &dialoghi, bool multiAzienda)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi), m_multiAzienda(multiAzienda)
{
}

bool ScritturaDocumentoPrenotazione::consentita(const shared::StatoGlobale &stato, shared::ControlloPermessi::Area area,
                                                documents::DialoghiDocumento &dialoghi)
{
    using shared::ControlloPermessi;
    const ControlloPermessi permessi(stato);
    if (permessi.consente(area, ControlloPermessi::Azione::Modifica)
        && documents::MotoreDocumento::ScritturaConsentita(stato))
        return true;
    dialoghi.messaggio(ControlloPermessi::messaggioNegato(), shared::Avvisi::Icona::Attenzione);
    return false;
}

// Rows follow the order of CampoCliente, because registra pairs row i with customer value i. A
// field added to the enum needs its row here too: a missing one would leave a null member pointer
// for registra to write through.
const std::array<ScritturaDocumentoPrenotazione::CampoTestata, ScritturaDocumentoPrenotazione::CampiCliente> &
ScritturaDocumentoPrenotazione::campiTestata()
{
    // The document keeps 200 characters of the name whatever its field holds.
    static const std::array<CampoTestata, CampiCliente> campi = {{
        {&ModelloDocumento::RagSociale, 200, "Ragione Sociale"},
        {&ModelloDocumento::Indirizzo, 50, "Indirizzo"},
        {&ModelloDocumento::Cap, 50, "CAP"},
        {&ModelloDocumento::Citta, 50, "Città"},
        {&ModelloDocumento::Provincia, 50, "Provincia"},
        {&ModelloDocumento::Piva, 50, "Partita IVA"},
        {&ModelloDocumento::CodFis, 50, "Codice Fiscale"},
    }};
    return campi;
}

QString ScritturaDocumentoPrenotazione::taglia(const QString &testo, int lunghezza, const QString &nome, QStringList &troncati)
{
    if (testo.size() <= lunghezza)
        return testo;
    troncati << nome + QStringLiteral(" (") + QString::number(lunghezza) + QStringLiteral(" caratteri)");
    return testo.left(lunghezza);
}

QString ScritturaDocumentoPrenotazione::messaggioTroncati(const QStringList &troncati)
{
    if (troncati.isEmpty())
        return QString();
    return QStringLiteral("Attenzione! Alcuni testi erano troppo lunghi per il documento e sono stati accorciati:") + u'\r'
           + troncati.join(u'\r');
}

namespace {

// A number of a document's line to its eighth decimal, the most the document keeps.
double rigaAllOttavoDecimale(double valore)
{
    constexpr double OttoDecimali = 1e8;
    return std::nearbyint(valore * OttoDecimali) / OttoDecimali;
}

} // namespace

QString ScritturaDocumentoPrenotazione::numeroDellaRiga(double valore)
{
    const double arrotondato = rigaAllOttavoDecimale(valore);
    // Also catches a negative zero: -0.000000001 rounds to -0, which would otherwise be written
    // with its sign.
    if (arrotondato == 0)
        return QStringLiteral("0");
    int decimali = 0;
    // Counts the decimals by shifting the point until the value is whole: 12.5 becomes 125 after
    // one step, giving "12,5". The tolerance accepts a product that binary doubles leave a hair
    // off a whole number.
    for (double scalato = arrotondato; decimali < 8 && std::abs(scalato - std::nearbyint(scalato)) > 1e-6; scalato *= 10)
        ++decimali;
    return QString::number(arrotondato, 'f', decimali).replace(u'.', u',');
}

QString ScritturaDocumentoPrenotazione::prezzoDellaRiga(const RigaDocumento &riga)
{
    const auto alCentesimo = [](double importo) { return double(documents::InCentesimi(importo)) / 100; };
    // The quantity is rounded as numeroDellaRiga writes it, so the unit price is worked out from
    // the quantity the line will show. Testing the rounded value also keeps a tiny remainder from
    // becoming a divisor.
    const double qta = rigaAllOttavoDecimale(riga.qta);
    if (qta == 0)
        return numeroDellaRiga(alCentesimo(riga.prezzo));
    // For 3 units at 3.3333 the amount 9.9999 becomes 10.00, and the unit is written "3,33333333".
    return numeroDellaRiga(alCentesimo(qta * riga.prezzo) / qta);
}

std::optional<ScritturaDocumentoPrenotazione::Registrato>
ScritturaDocumentoPrenotazione::registra(const Documento &documento, documents::MotoreDocumento::OpzioniRegistrazione opzioni)
{
    documents::MotoreDocumento motore(m_stato, m_errori, m_dialoghi);
    motore.setMultiAzienda(m_multiAzienda);
    ModelloDocumento &doc = motore.doc;
    doc.TipoDoc = documento.tipo;
    doc.DataDoc = documento.data.toDateText();
    doc.NroDoc = QString::number(documento.numero);
    // Only what follows the last backslash is the company: "A\B\02" gives "02". The type itself
    // keeps its full text.
    if (m_multiAzienda && documento.tipo.contains(u'\\'))
        doc.CodiceAzienda = documento.tipo.mid(documento.tipo.lastIndexOf(u'\\') + 1);
    doc.IndiceDocumentoCollegato = documento.prenotazione;

    // The header first, then the lines: the warning names the texts cut in that order.
    QStringList troncati;
    const auto &campi = campiTestata();
    // Without a customer each of these fields is set to an empty text, and no cut is recorded.
    for (size_t i = 0; i < campi.size(); ++i)
        doc.*campi[i].campo = documento.cliente ? taglia((*documento.cliente)[i], campi[i].lunghezza,
                                                         QString::fromUtf8(campi[i].etichetta), troncati)
                                                : QString();
    scriviRighe(doc, documento.righe, troncati);

    // Set on this method's own copy of the options, so it overrides whatever the caller asked
    // without changing the caller's object.
    opzioni.soloNuovo = true;
    // A refusal leaves here before the warning and the hand-over, so the shared state still holds
    // what it held before.
    if (!motore.Registra(opzioni).registrato)
        return std::nullopt;

    const Registrato registrato{doc.TipoDoc, doc.NroDoc};
    if (!troncati.isEmpty())
        m_dialoghi.messaggio(messaggioTroncati(troncati), shared::Avvisi::Icona::Attenzione);
    consegna(registrato.tipo, registrato.numero, documento.data);
    return registrato;
}

void ScritturaDocumentoPrenotazione::scriviRighe(ModelloDocumento &doc, const QList<RigaDocumento> &righe, QStringList &troncati)
{
    int n = 0;
    for (const RigaDocumento &r : righe) {
        documents::RigaFatt riga;
        riga[documents::ColNroDoc] = doc.NroDoc;
        riga[documents::ColDataDoc] = doc.DataDoc;
        riga[documents::ColTipoDoc] = doc.TipoDoc;
        // Numbering starts at 1, and the same n names the line in the warning below.
        riga[documents::ColRigaDoc] = QString::number(++n);
        riga[documents::ColCodArt] = r.codArt;
        riga[documents::ColDescrizione] = taglia(r.descrizione, LunghezzaDescrizione,
                                                 QStringLiteral("Descrizione della riga ") + QString::number(n), troncati);
        riga[documents::ColQta] = numeroDellaRiga(r.qta);
        riga[documents::ColPrezzoIvaInclusa] = prezzoDellaRiga(r);
        riga[documents::ColIva] = numeroDellaRiga(r.iva);
        riga[documents::ColScontoArt] = QStringLiteral("0");
        riga[documents::ColChiMovimenta] = doc.TipoDoc;
        doc.RigheFatt.push_back(riga);
    }
    doc.NumeroNuovoDocumento = 0; // the number is the operator's: a number taken refuses the document
    doc.DocumentoModificato = true;
    doc.ConMessaggi = false;
}

// Const although it writes: m_stato is a reference, so the request lands in the shared state and
// outlives this object.
void ScritturaDocumentoPrenotazione::consegna(const QString &tipo, const QString &numero, const vm::DateTime &data) const
{
    // The document form shows the document: it is stored already, with its totals and instalments.
    shared::StatoGlobale::Fattura &consegna = m_stato.fattura;
    consegna.RichiestaApriDocumento = tipo;
    consegna.TipoDocumentoDaAprire = tipo;
    consegna.DataDocumentoDaAprire = data.toDateText();
    consegna.NumeroDocumentoDaAprire = numero;
    consegna.RegistraDocumentoDaAprire = false;
    consegna.ChiudiDocumentoDopoRegistrazione = false;
}

} // namespace vm::bookings
