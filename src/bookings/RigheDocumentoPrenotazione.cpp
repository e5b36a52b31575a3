/*
 * Builds the lines of a booking's closing and deposit documents from the data handed to the
 * constructor, which is held by reference and must outlive this object. Each public builder starts
 * an empty list and passes it through private steps that append to it, so the order of the calls
 * is the order on the document. Lines that carry an amount have a quantity; headings and guest
 * names have quantity 0. Extras, and boards when not detailed, first go through raggruppa(), which
 * merges equal rows and sorts the groups.
 */
#include "bookings/RigheDocumentoPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"

#include "db/TextRules.h"

#include <algorithm>
#include <vector>

namespace vm::bookings {

namespace {

using Camere = RigheCamere;
using M = MappaAnagrafiche;
using vm::db::TextRules::compare;
using vm::db::TextRules::key;

const QString RigaCamera = QStringLiteral("PrenotazioneCamera");
const QString RigaAccessori = QStringLiteral("Accessori");
const QString RigaAcconto = QStringLiteral("Acconto");
// This text and the next are both written into deposit lines and used by rigaDiAcconto() to know
// them again, so a change here also stops it from matching lines written with the old wording.
const QString TitoloAcconti = QStringLiteral("Acconto Prenotazione N° ");
const QString PrimaDiUnAcconto = QStringLiteral(" - ");

// A missing date gives an empty text, so the line is still written.
QString testoData(const std::optional<vm::DateTime> &giorno)
{
    return giorno ? giorno->toDateText() : QString();
}

// Rows gathered as the archive groups them: texts equal under its collation fall together, and
// the groups come in ascending order of their fields.
struct Gruppo {
    QString tipo;
    QString descrizione;
    double iva = 0;
    double qta = 0;
    double importo = 0;
    // How many source rows fell together. The callers start each row at 1, so an average over it
    // never divides by 0.
    int righe = 0;
};

// The first row of a group is copied whole and later ones add only quantity, amount and count; the
// group therefore keeps the first row's spelling and, where `uguale` ignores the rate, the first
// row's rate. `uguale` and `prima` must look at the same fields, or the order of the groups would
// depend on the order of the rows.
template <class Uguale, class Prima>
std::vector<Gruppo> raggruppa(std::vector<Gruppo> righe, Uguale uguale, Prima prima)
{
    std::vector<Gruppo> gruppi;
    for (const Gruppo &r : righe) {
        const auto it = std::find_if(gruppi.begin(), gruppi.end(), [&](const Gruppo &g) { return uguale(g, r); });
        if (it == gruppi.end()) {
            gruppi.push_back(r);
        } else {
            it->qta += r.qta;
            it->importo += r.importo;
            it->righe += r.righe;
        }
    }
    std::stable_sort(gruppi.begin(), gruppi.end(), prima);
    return gruppi;
}

} // namespace

QString RigheDocumentoPrenotazione::titoloAcconti() const
{
    return TitoloAcconti + m_dati.numeroPrenotazione + QStringLiteral(" del ") + m_dati.dataPrenotazione;
}

// A plain prefix test. Guest lines start with "- ", without the leading blank of a deposit, and so
// do not match.
bool RigheDocumentoPrenotazione::rigaDiAcconto(const QString &descrizione)
{
    return descrizione.startsWith(TitoloAcconti) || descrizione.startsWith(PrimaDiUnAcconto);
}

QList<RigaDocumento> RigheDocumentoPrenotazione::CreaDocumentoPrezziACamera() const
{
    QList<RigaDocumento> righe;
    camere(righe);
    trattamentiAggiuntivi(righe);
    chiusura(righe);
    return righe;
}

QList<RigaDocumento> RigheDocumentoPrenotazione::CreaDocumentoPrezziAPersona() const
{
    QList<RigaDocumento> righe;
    trattamenti(righe);
    chiusura(righe);
    return righe;
}

// The two empty lines are written even when there are no extras, discount or deposits to set
// apart.
void RigheDocumentoPrenotazione::chiusura(QList<RigaDocumento> &righe) const
{
    righe << vuota();
    accessori(righe);
    righe << vuota();
    abbuono(righe);
    accontiFatturati(righe);
}

QList<RigaDocumento> RigheDocumentoPrenotazione::CreaDocumentoAcconto() const
{
    QList<RigaDocumento> righe;
    const double totale = MovimentiDocumento::CalcolaTotaleAcconto(m_dati.acconti);
    if (!m_opzioni.dettaglioAcconti) {
        if (totale != 0)
            righe << RigaDocumento{RigaAcconto, titoloAcconti(), totale, m_dati.ivaPrenotazioni, 1};
        return righe;
    }
    // The heading shows the total at quantity 0 and the deposits carry the amounts: with 50 and 30
    // open, the two lines bill 80, and a heading of quantity 1 would bill the money twice. It is
    // written at the first open deposit, so a booking with none gives an empty list.
    for (const MovimentiDocumento::Acconto &a : m_dati.acconti) {
        if (a.fatturato)
            continue;
        if (righe.isEmpty())
            righe << RigaDocumento{RigaAcconto, titoloAcconti(), totale, m_dati.ivaPrenotazioni, 0};
        righe << RigaDocumento{RigaAcconto, PrimaDiUnAcconto + testoData(a.data) + QStringLiteral(" : ") + a.descrizione, a.dare,
                               m_dati.ivaPrenotazioni, 1};
    }
    return righe;
}

// Uses the same test as the detailed deposit lines, so the indices returned belong to the deposits
// that document lists.
QList<std::int32_t> RigheDocumentoPrenotazione::accontiDaFatturare() const
{
    QList<std::int32_t> indici;
    for (const MovimentiDocumento::Acconto &a : m_dati.acconti)
        if (!a.fatturato)
            indici << a.indice;
    return indici;
}

void RigheDocumentoPrenotazione::camere(QList<RigaDocumento> &righe) const
{
    const RigheCamere &c = m_dati.camere;
    for (int r = 0; r < c.conteggio(); ++r) {
        if (!c.soggiorno(r))
            continue; // the empty line a booking starts with
        // The price covers the whole stay of the room, hence quantity 1 and not the number of
        // nights.
        righe << RigaDocumento{RigaCamera,
                               QStringLiteral("Camera N°") + c.cella(r, Camere::NroCamera) + u' ' + c.cella(r, Camere::CodiceTipologia)
                                   + QStringLiteral(" Dal ") + c.cella(r, Camere::DataArrivo) + QStringLiteral(" Al ")
                                   + c.cella(r, Camere::DataPartenza),
                               CampiScheda::importo(c.cella(r, Camere::Prezzo)), CampiScheda::importo(c.cella(r, Camere::Iva)), 1};
        if (m_opzioni.conAnagrafiche)
            ospitiCamera(righe, r);
    }
}

// Guests are matched to the room by the exact text of its number. If the same room has two lines
// with different dates, its guests are named under both, with their own dates added wherever these
// differ from the line's.
void RigheDocumentoPrenotazione::ospitiCamera(QList<RigaDocumento> &righe, int camera) const
{
    const RigheCamere &c = m_dati.camere;
    const RigheAnagrafiche &o = m_dati.ospitiGriglia;
    const QString arrivo = c.cella(camera, Camere::DataArrivo);
    const QString partenza = c.cella(camera, Camere::DataPartenza);
    for (int g = 0; g < o.conteggio(); ++g) {
        if (o.cella(g, M::NroCameraCliente) != c.cella(camera, Camere::NroCamera))
            continue;
        QString testo = QStringLiteral("- ") + o.cella(g, M::RagSociale);
        // The texts are compared as shown: a guest staying otherwise than the room line says so.
        const QString suoArrivo = o.cella(g, M::DataArrivo);
        const QString suaPartenza = o.cella(g, M::DataPartenza);
        if (suoArrivo != arrivo || suaPartenza != partenza)
            testo += QStringLiteral(" (Dal: ") + suoArrivo + QStringLiteral(" al: ") + suaPartenza + u')';
        righe << RigaDocumento{QString(), testo, 0, 0, 0};
    }
}

void RigheDocumentoPrenotazione::trattamentiAggiuntivi(QList<RigaDocumento> &righe) const
{
    const double totale = CampiScheda::importo(m_dati.totalePrezzoTrattamento);
    if (totale != 0)
        righe << RigaDocumento{QString(), QStringLiteral("Trattamenti Aggiuntivi"), totale, m_dati.ivaPrenotazioni, 1};
}

void RigheDocumentoPrenotazione::trattamenti(QList<RigaDocumento> &righe) const
{
    if (m_opzioni.dettagliata) {
        for (const MovimentiDocumento::Ospite &o : m_dati.ospiti) {
            righe << RigaDocumento{QString(),
                                   QStringLiteral("Dal: ") + testoData(o.arrivo) + QStringLiteral(" al: ") + testoData(o.partenza)
                                       + QStringLiteral(" Tratt. ") + o.tipoTrattamento,
                                   o.prezzoTrattamento, m_dati.ivaPrenotazioni, 1};
            if (m_opzioni.conAnagrafiche)
                righe << RigaDocumento{QString(), QStringLiteral("- ") + o.ragSociale, 0, 0, 0};
        }
        return;
    }
    // Each guest enters with a count of 1 and the total of the board. Guests at 100, 100 and 70 on
    // one board add up to 270 over 3 rows: the line reads price 90, quantity 3, which gives 270
    // again.
    std::vector<Gruppo> ospiti;
    for (const MovimentiDocumento::Ospite &o : m_dati.ospiti)
        ospiti.push_back({o.tipoTrattamento, QString(), 0, 0, o.totalePrezzoTrattamento, 1});
    const auto gruppi = raggruppa(
        ospiti, [](const Gruppo &a, const Gruppo &b) { return key(a.tipo) == key(b.tipo); },
        [](const Gruppo &a, const Gruppo &b) { return compare(a.tipo, b.tipo) < 0; });
    // One line per board: its guests as the quantity at their average price.
    for (const Gruppo &g : gruppi)
        righe << RigaDocumento{QString(), QStringLiteral("Trattamento: ") + g.tipo, g.importo / g.righe, m_dati.ivaPrenotazioni,
                               double(g.righe)};
}

void RigheDocumentoPrenotazione::accessori(QList<RigaDocumento> &righe) const
{
    std::vector<Gruppo> extra;
    for (const MovimentiDocumento::Accessorio &a : m_dati.accessori)
        extra.push_back({a.tipo, a.descrizione, a.iva, a.qta, a.avere, 1});
    if (m_opzioni.dettagliata) {
        // Extras merge only if kind, description and rate all agree, since a line can carry one
        // rate only. Quantities 2 and 3 with amounts 10 and 15 give quantity 5 at a unit price of
        // 25 / 5 = 5.
        const auto gruppi = raggruppa(
            extra,
            [](const Gruppo &a, const Gruppo &b) {
                return key(a.tipo) == key(b.tipo) && key(a.descrizione) == key(b.descrizione) && a.iva == b.iva;
            },
            [](const Gruppo &a, const Gruppo &b) {
                if (const int t = compare(a.tipo, b.tipo))
                    return t < 0;
                if (const int d = compare(a.descrizione, b.descrizione))
                    return d < 0;
                return a.iva < b.iva;
            });
        // Quantities adding up to 0 give no unit price: the line keeps its text only.
        for (const Gruppo &g : gruppi)
            righe << RigaDocumento{RigaAccessori, g.tipo + QStringLiteral(": ") + g.descrizione, g.qta != 0 ? g.importo / g.qta : 0,
                                   g.iva, g.qta};
        return;
    }
    // By kind, at the rate of the kind's first extra.
    const auto gruppi = raggruppa(
        extra, [](const Gruppo &a, const Gruppo &b) { return key(a.tipo) == key(b.tipo); },
        [](const Gruppo &a, const Gruppo &b) { return compare(a.tipo, b.tipo) < 0; });
    // The pieces go into the text and the quantity stays 1, because the price is already the sum
    // of the kind: 2 pieces for 10 and 3 for 20 give one line of 30.
    for (const Gruppo &g : gruppi)
        righe << RigaDocumento{RigaAccessori, g.tipo + QStringLiteral(" (") + CampiScheda::numeroSemplice(g.qta) + QStringLiteral(" pz)"),
                               g.importo, g.iva, 1};
}

void RigheDocumentoPrenotazione::abbuono(QList<RigaDocumento> &righe) const
{
    // The discount is entered as a positive amount and written negative, at its own VAT rate.
    const double sconto = CampiScheda::importo(m_dati.abbuono);
    if (sconto != 0)
        righe << RigaDocumento{QString(), QStringLiteral("Abbuono"), -sconto, m_dati.ivaAbbuono, 1};
}

void RigheDocumentoPrenotazione::accontiFatturati(QList<RigaDocumento> &righe) const
{
    // Only the deposits already invoiced come off: the others were paid on no document.
    const double totale = MovimentiDocumento::CalcolaTotaleAccontoSaldato(m_dati.acconti);
    if (!m_opzioni.dettaglioAcconti) {
        if (totale != 0)
            righe << RigaDocumento{RigaAcconto, titoloAcconti(), -totale, m_dati.ivaPrenotazioni, 1};
        return;
    }
    // The list already holds the rest of the document here, so its being empty cannot tell whether
    // the heading is due, as it does in CreaDocumentoAcconto(); this flag does.
    bool titolo = false;
    for (const MovimentiDocumento::Acconto &a : m_dati.acconti) {
        if (!a.fatturato)
            continue;
        if (!titolo)
            righe << RigaDocumento{RigaAcconto, titoloAcconti(), -totale, m_dati.ivaPrenotazioni, 0};
        titolo = true;
        righe << RigaDocumento{RigaAcconto, PrimaDiUnAcconto + testoData(a.data) + QStringLiteral(" : ") + a.descrizione, -a.dare,
                               m_dati.ivaPrenotazioni, 1};
    }
}

} // namespace vm::bookings
