/*
 * Builds the printed sheet of a beach booking as a flat list of lines, from the booking in memory
 * and without touching the archive. A small writer appends the lines and stamps each with the
 * booking's key; PreparaStampa calls it in the order of the page, so the order of the calls is the
 * layout.
 */
#include "beach/StampaPrenotazioneSpiaggiaRighe.h"

#include "bookings/CampiScheda.h"
#include "bookings/RigheSchedaPrenotazione.h"

namespace vm::beach {

namespace {

using bookings::RigaStampa2;
using S = bookings::RigheSchedaPrenotazione;

class RigheSpiaggiaStampa
{
public:
    RigheSpiaggiaStampa(QList<RigaStampa2> &righe, std::int32_t indice) : m_righe(righe), m_indice(indice) {}

    void vuota()
    {
        RigaStampa2 r;
        r.indiceRif = m_indice;
        r.des[0] = QString();
        m_righe << r;
    }
    void celle(const QStringList &testi, std::int32_t grassetto)
    {
        RigaStampa2 r;
        r.indiceRif = m_indice;
        r.grassetto = grassetto;
        // Texts beyond the cells a line has are dropped. The detail lines of a place are the
        // longest, with eight.
        for (qsizetype c = 0; c < testi.size() && c < RigaStampa2::Celle; ++c)
            r.des[size_t(c)] = testi[c];
        m_righe << r;
    }
    // Dashes fill the title up to the full width: "ARTICOLI" has 8 characters and is followed by
    // 82 of them.
    void titolo(const QString &parole) { celle({parole.leftJustified(StampaPrenotazioneSpiaggiaRighe::LarghezzaRiga, u'-')}, 0); }

private:
    QList<RigaStampa2> &m_righe;
    std::int32_t m_indice;
};

} // namespace

QList<RigaStampa2> StampaPrenotazioneSpiaggiaRighe::PreparaStampa(const PrenotazioneSpiaggia &p)
{
    QList<RigaStampa2> righe;
    RigheSpiaggiaStampa out(righe, bookings::CampiScheda::numero(p.testata.indice));
    out.vuota();

    if (!p.clienti.isEmpty()) {
        out.titolo(QStringLiteral("CLIENTI ASSOCIATI PRENOTAZIONE"));
        out.vuota();
        out.celle({S::sinistra(QStringLiteral("RAG.SOCIALE"), 35), S::sinistra(QStringLiteral("TELEFONO"), 15),
                   S::sinistra(QStringLiteral("CELLULARE"), 15)},
                  1);
        for (const ClienteSpiaggia &c : p.clienti) {
            QStringList testi{S::sinistra(c[ClienteSpiaggia::RagSociale], 35), S::sinistra(c[ClienteSpiaggia::Telefono], 15),
                              S::sinistra(c[ClienteSpiaggia::Cellulare], 15)};
            // The intestatario gets a fourth cell; the other customers' lines stop at three.
            if (bookings::CampiScheda::numero(c[ClienteSpiaggia::ClienteIntestatario]) == 1)
                testi << QStringLiteral("Cliente Intestatario");
            out.celle(testi, 0);
        }
    }
    out.vuota();
    out.vuota();
    out.titolo(QStringLiteral("ARTICOLI"));
    out.vuota();

    // Counted from 1 because the lines name their place that way: a line with IndiceTab 2 is
    // printed under p.posti[1]. The first place without a code ends the list, even if later ones
    // are filled in.
    for (int i = 1; i <= p.posti.size() && i <= PrenotazioneSpiaggia::MassimoPosti; ++i) {
        const PostoPrenotazioneSpiaggia &posto = p.posti[i - 1];
        if (posto.codice.isEmpty())
            break;
        out.celle({S::sinistra(QStringLiteral("CODICE"), 10), S::sinistra(QStringLiteral("DESCRIZIONE"), 25),
                   S::sinistra(QStringLiteral("N°"), 5), S::sinistra(QStringLiteral("DAL"), 12), S::sinistra(QStringLiteral("AL"), 12)},
                  1);
        out.celle({S::sinistra(posto.codice, 10), S::sinistra(posto.descrizione, 25), S::sinistra(posto.numero, 5),
                   S::sinistra(posto.dal, 12), S::sinistra(posto.al, 12)},
                  0);
        // This looks at the lines of the whole booking, not of this place. Once the booking has a
        // line, a place with none of its own still gets the detail heading and the closing blank
        // lines.
        if (p.righe.isEmpty())
            continue;
        out.vuota();
        out.celle({QStringLiteral("- Dettaglio Articoli Associati")}, 0);
        for (const RigaSpiaggia &r : p.righe)
            if (bookings::CampiScheda::numero(r[RigaSpiaggia::IndiceTab]) == i)
                out.celle({QStringLiteral("- ") + S::sinistra(r[RigaSpiaggia::Dal], 10), S::sinistra(r[RigaSpiaggia::Al], 10),
                           S::sinistra(r[RigaSpiaggia::CodiceArticolo], 6), S::tagliata(r[RigaSpiaggia::Descrizione], 25),
                           S::destra(r[RigaSpiaggia::Qta], 5), S::destra(r[RigaSpiaggia::PrezzoUnitario], 10),
                           S::destra(r[RigaSpiaggia::Avere], 10), S::destra(r[RigaSpiaggia::Iva], 4)},
                          0);
        out.vuota();
        out.vuota();
    }
    out.vuota();
    return righe;
}

} // namespace vm::beach
