/*
 * Restores the booking form's options from the shared variables, one key per option. Texts may
 * take a fall-back, numbers become ticks, and the two pairs of exclusive options are settled after
 * both halves are read, so that exactly one of each pair is true.
 */
#include "bookings/OpzioniScheda.h"

#include "shared/Variabili.h"

#include <cmath>

namespace vm::bookings {

namespace {

// An empty text counts as nothing stored, so an option without a fall-back of its own comes out
// empty.
QString testoVariabile(shared::Variabili &v, const char *nome, const QString &seVuoto = QString())
{
    const QString letto = v.LeggiVariabileStringa(QString::fromLatin1(nome));
    return letto.isEmpty() ? seVuoto : letto;
}

// The tick is kept as a number: 1 and -1 both read as ticked, 0.4 rounds to 0 and reads as
// unticked.
bool casella(shared::Variabili &v, const char *nome)
{
    return std::round(v.LeggiVariabileNumerica(QString::fromLatin1(nome))) != 0;
}

} // namespace

OpzioniScheda OpzioniScheda::leggi(shared::Variabili &v)
{
    OpzioniScheda o;
    o.listinoCamere = testoVariabile(v, ListinoCamere);
    o.listinoTrattamenti = testoVariabile(v, ListinoTrattamenti);
    o.tipoTrattamento = testoVariabile(v, TipoTrattamento);
    o.tipoDiAlloggiato = testoVariabile(v, TipoDiAlloggiato, QStringLiteral("OSPITE SINGOLO"));
    o.stampaNote = casella(v, StampaNote);
    o.tipoStampaSchedaNotifica = testoVariabile(v, TipoStampaSchedaNotifica, QStringLiteral("Scheda di notifica singola"));
    o.nonModificareDatiCliente = casella(v, NonModificareDatiCliente);
    o.conAnagrafiche = casella(v, ConAnagrafiche);
    o.documentoDettagliato = casella(v, DocumentoDettagliato);
    o.documentoDettagliatoAcconti = casella(v, DocumentoDettagliatoAcconti);
    o.singolo = v.LeggiVariabileBoolean(QString::fromLatin1(Singolo));
    o.duplice = v.LeggiVariabileBoolean(QString::fromLatin1(Duplice));
    if (o.singolo == o.duplice) {
        // The two are one option group: neither chosen gives "Duplice"; both, the later one.
        o.singolo = false;
        o.duplice = true;
    }
    o.prezziACamera = v.LeggiVariabileBoolean(QString::fromLatin1(PrezziACamera));
    o.prezziAPersona = v.LeggiVariabileBoolean(QString::fromLatin1(PrezziAPersona));
    // The order of the two assignments matters, as the first still needs the value read: false and
    // false ends per room, true and true ends per person.
    if (o.prezziACamera == o.prezziAPersona) {
        // Neither chosen gives per room; both, the one read last, per person.
        o.prezziAPersona = o.prezziACamera;
        o.prezziACamera = !o.prezziAPersona;
    }
    return o;
}

} // namespace vm::bookings
