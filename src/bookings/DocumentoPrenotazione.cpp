#include "bookings/DocumentoPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/MovimentiDocumento.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <cmath>

namespace vm::bookings {

namespace {

using documents::ModelloDocumento;
using documents::RigaFatt;
using Icona = shared::Avvisi::Icona;
using M = MappaAnagrafiche;

// What the document needs of the stored booking, read once before the document is made.
struct Archiviati {
    QList<MovimentiDocumento::Acconto> acconti;
    QList<MovimentiDocumento::Accessorio> accessori;
    QList<MovimentiDocumento::Ospite> ospiti;
};

} // namespace

QString DocumentoPrenotazione::taglia(const QString &testo, int lunghezza, const QString &nome, QStringList &troncati)
{
    if (testo.size() <= lunghezza)
        return testo;
    troncati << nome + QStringLiteral(" (") + QString::number(lunghezza) + QStringLiteral(" caratteri)");
    return testo.left(lunghezza);
}

const std::array<DocumentoPrenotazione::CampoTestata, 7> &DocumentoPrenotazione::campiTestata()
{
    // The document keeps 200 characters of the name whatever its field holds.
    static const std::array<CampoTestata, 7> campi = {{
        {&ModelloDocumento::RagSociale, M::RagSociale, 200, "Ragione Sociale"},
        {&ModelloDocumento::Indirizzo, 9, 50, "Indirizzo"},
        {&ModelloDocumento::Cap, 10, 50, "CAP"},
        {&ModelloDocumento::Citta, 11, 50, "Città"},
        {&ModelloDocumento::Provincia, 12, 50, "Provincia"},
        {&ModelloDocumento::Piva, 13, 50, "Partita IVA"},
        {&ModelloDocumento::CodFis, 14, 50, "Codice Fiscale"},
    }};
    return campi;
}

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

QString DocumentoPrenotazione::messaggioTroncati(const QStringList &troncati)
{
    if (troncati.isEmpty())
        return QString();
    return QStringLiteral("Attenzione! Alcuni testi erano troppo lunghi per il documento e sono stati accorciati:") + u'\r'
           + troncati.join(u'\r');
}

QString DocumentoPrenotazione::messaggioNienteDaFatturare()
{
    return QStringLiteral("Attenzione, non ci sono acconti da fatturare: il documento non è stato registrato.");
}

void DocumentoPrenotazione::testata(ModelloDocumento &doc, const RigheAnagrafiche &ospiti, QStringList &troncati) const
{
    // With no guest marked the customer is left for the operator to fill in.
    const std::optional<int> riga = intestatario(ospiti);
    for (const CampoTestata &c : campiTestata())
        doc.*c.campo = riga ? taglia(ospiti.cella(*riga, c.colonna), c.lunghezza, QString::fromUtf8(c.etichetta), troncati) : QString();
}

DocumentoPrenotazione::Esito DocumentoPrenotazione::crea(Genere genere, const Pannello &pannello, const Scheda &scheda)
{
    Esito esito;
    if (!shared::ControlloPermessi(m_stato).consente(shared::ControlloPermessi::Area::Prenotazioni,
                                                      shared::ControlloPermessi::Azione::Modifica)) {
        m_dialoghi.messaggio(shared::ControlloPermessi::messaggioNegato(), Icona::Attenzione);
        return esito;
    }
    if ((esito.rifiuto = controlla(pannello, scheda))) {
        m_dialoghi.messaggio(esito.rifiuto->messaggio, Icona::Errore);
        return esito;
    }
    const vm::DateTime data = *CampiScheda::data(pannello.data);
    const auto numero = std::int32_t(*shared::LeggiNumeroCampo(pannello.numero, QString(), documents::RegolaNumeroDocumento()).valore);
    const std::int32_t indice = scheda.indice;

    Archiviati letti;
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        if (!db || !m_errori.step([&] {
                letti.acconti = MovimentiDocumento::acconti(*db, indice);
                letti.accessori = MovimentiDocumento::accessori(*db, indice);
                letti.ospiti = MovimentiDocumento::ospiti(*db, indice);
            }))
            return esito;
    }

    // The deposits to bill, as stored now: none left makes no empty document. The save checks
    // them again inside its transaction.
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

    documents::MotoreDocumento motore(m_stato, m_errori, m_dialoghi);
    motore.setMultiAzienda(m_multiAzienda);
    ModelloDocumento &doc = motore.doc;
    doc.TipoDoc = pannello.tipo;
    doc.DataDoc = data.toDateText();
    doc.NroDoc = QString::number(numero);
    if (m_multiAzienda && pannello.tipo.contains(u'\\'))
        doc.CodiceAzienda = pannello.tipo.mid(pannello.tipo.lastIndexOf(u'\\') + 1);
    doc.IndiceDocumentoCollegato = indice;
    QStringList troncati;
    testata(doc, scheda.ospiti, troncati);
    scriviRighe(doc, righe, troncati);

    documents::MotoreDocumento::OpzioniRegistrazione opzioni;
    opzioni.soloNuovo = true;
    // What the lines were made from must still hold: a deposit billed or changed elsewhere
    // meanwhile would be billed twice, or deducted wrongly.
    opzioni.controllo = [&](const vm::db::Database &db) {
        return MovimentiDocumento::acconti(db, indice) == letti.acconti
                   ? QString()
                   : QStringLiteral("nel frattempo gli acconti della prenotazione sono stati cambiati. Ripetere l'operazione.");
    };
    bool riferimento = false;
    opzioni.nellaTransazione = [&](const vm::db::Database &db, const documents::ChiaveDocumento &chiave) {
        MovimentiDocumento::segnaFatturati(db, indice, fatturati);
        riferimento = MovimentiDocumento::SalvaRiferimentoInPrenotazione(db, indice, chiave.TipoDoc, QString::number(chiave.NroDoc),
                                                                         chiave.DataDoc);
    };
    if (!motore.Registra(opzioni).registrato)
        return esito; // the engine has told why

    esito.registrato = true;
    esito.tipo = doc.TipoDoc;
    esito.numero = doc.NroDoc;
    esito.data = data;
    esito.riferimento = riferimento;
    if (!troncati.isEmpty())
        m_dialoghi.messaggio(messaggioTroncati(troncati), Icona::Attenzione);

    consegna(m_stato, esito.tipo, esito.numero, data);
    return esito;
}

void DocumentoPrenotazione::scriviRighe(ModelloDocumento &doc, const QList<RigaDocumento> &righe, QStringList &troncati)
{
    int n = 0;
    for (const RigaDocumento &r : righe) {
        RigaFatt riga;
        riga[documents::ColNroDoc] = doc.NroDoc;
        riga[documents::ColDataDoc] = doc.DataDoc;
        riga[documents::ColTipoDoc] = doc.TipoDoc;
        riga[documents::ColRigaDoc] = QString::number(++n);
        riga[documents::ColCodArt] = r.codArt;
        riga[documents::ColDescrizione] = taglia(r.descrizione, LunghezzaDescrizione,
                                                 QStringLiteral("Descrizione della riga ") + QString::number(n), troncati);
        riga[documents::ColQta] = documents::TestoNumero(r.qta);
        riga[documents::ColPrezzoIvaInclusa] = documents::TestoNumero(r.prezzo);
        riga[documents::ColIva] = documents::TestoNumero(r.iva);
        riga[documents::ColScontoArt] = QStringLiteral("0");
        riga[documents::ColChiMovimenta] = doc.TipoDoc;
        doc.RigheFatt.push_back(riga);
    }
    doc.NumeroNuovoDocumento = 0; // the number is the operator's: a number taken refuses the document
    doc.DocumentoModificato = true;
    doc.ConMessaggi = false;
}

void DocumentoPrenotazione::consegna(shared::StatoGlobale &stato, const QString &tipo, const QString &numero, const vm::DateTime &data)
{
    // The document form shows the document: it is stored already, with its totals and instalments.
    shared::StatoGlobale::Fattura &consegna = stato.fattura;
    consegna.RichiestaApriDocumento = tipo;
    consegna.TipoDocumentoDaAprire = tipo;
    consegna.DataDocumentoDaAprire = data.toDateText();
    consegna.NumeroDocumentoDaAprire = numero;
    consegna.RegistraDocumentoDaAprire = false;
    consegna.ChiudiDocumentoDopoRegistrazione = false;
}

} // namespace vm::bookings
