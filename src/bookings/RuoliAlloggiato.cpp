/*
 * Sorts lodging role texts into principals and members and derives from that the required panel
 * fields, the completeness check and the ties between members and heads. principale, capo and
 * membro are the base the other rules build on, and a text outside the five roles is let through
 * or gives an empty answer. Ties in the guest list go by text: a member's CapoGruppoFamiglia holds
 * the RagSociale of its head. No state is kept between calls.
 */
#include "bookings/RuoliAlloggiato.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;

// Case and spaces count: "Capofamiglia" is not the role "CAPOFAMIGLIA".
bool uguale(const QString &testo, const char *ruolo)
{
    return testo == QLatin1String(ruolo);
}

// The text is not trimmed, so a single blank counts as filled in.
bool pieno(const QString &testo)
{
    return !testo.isEmpty();
}

bool data(const QString &testo)
{
    return CampiScheda::data(testo).has_value();
}

// Upper and lower case are equal here, so "ITALIA" matches, but a text with blanks around it does
// not.
bool italia(const QString &testo)
{
    return testo.compare(QLatin1String("Italia"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool RuoliAlloggiato::principale(const QString &ruolo)
{
    return uguale(ruolo, OspiteSingolo) || capo(ruolo);
}

bool RuoliAlloggiato::capo(const QString &ruolo)
{
    return uguale(ruolo, Capofamiglia) || uguale(ruolo, Capogruppo);
}

bool RuoliAlloggiato::membro(const QString &ruolo)
{
    return uguale(ruolo, Familiare) || uguale(ruolo, MembroGruppo);
}

QString RuoliAlloggiato::ordinamento(const QString &ruolo)
{
    return principale(ruolo) ? QStringLiteral("1") : QStringLiteral("2");
}

const QList<RuoliAlloggiato::Campo> &RuoliAlloggiato::campiColorati()
{
    // Covers each field obbligatori can return; a field added there belongs here too.
    static const QList<Campo> campi = {Campo::DataNascita,   Campo::LuogoNascita,  Campo::ProvinciaDiNascita,
                                       Campo::StatoDiNascita, Campo::Cittadinanza,  Campo::TipoDocumento,
                                       Campo::NroDocumento,  Campo::LuogoDocumento};
    return campi;
}

std::optional<QList<RuoliAlloggiato::Campo>> RuoliAlloggiato::obbligatori(const QString &ruolo, bool nascitaItalia)
{
    // Nothing, rather than an empty list, tells the caller that the role is unknown and not that
    // it requires no field.
    if (!principale(ruolo) && !membro(ruolo))
        return std::nullopt;
    // Three fields hold for all five roles. A CAPOGRUPPO born in Italy gets 3 + 2 + 3 = 8, a
    // FAMILIARE born abroad only these 3.
    QList<Campo> campi = {Campo::DataNascita, Campo::StatoDiNascita, Campo::Cittadinanza};
    if (nascitaItalia)
        campi << Campo::LuogoNascita << Campo::ProvinciaDiNascita;
    if (principale(ruolo))
        campi << Campo::TipoDocumento << Campo::NroDocumento << Campo::LuogoDocumento;
    return campi;
}

bool RuoliAlloggiato::regole(const Pannello &p)
{
    // One flag decides both the document rules and the residence rules, so a member is never asked
    // for nazione, citta or provincia.
    const bool documento = principale(p.tipoDiAlloggiato);
    if (!documento && !membro(p.tipoDiAlloggiato))
        return true;
    // Every rule is looked at; one that fails is enough.
    bool esito = pieno(p.tipoDiAlloggiato) && data(p.dataArrivo) && pieno(p.cognome) && pieno(p.nome) && p.sesso
                 && data(p.dataNascita) && pieno(p.statoDiNascita) && pieno(p.cittadinanza);
    if (documento)
        esito = esito && pieno(p.nazione) && pieno(p.tipoDocumento) && pieno(p.nroDocumento) && pieno(p.luogoDocumento);
    // Birth and residence are judged apart: a single guest born in France with nazione "Italia"
    // needs citta and provincia, but not the town and province of birth. Unlike obbligatori, which
    // is told by its caller, this reads the country text itself.
    if (italia(p.statoDiNascita))
        esito = esito && pieno(p.luogoNascita) && pieno(p.provinciaDiNascita);
    if (documento && italia(p.nazione))
        esito = esito && pieno(p.citta) && pieno(p.provincia);
    return esito;
}

QStringList RuoliAlloggiato::capi(const RigheAnagrafiche &righe, const QString &ruolo)
{
    QStringList nomi;
    // FAMILIARE looks for CAPOFAMIGLIA and MEMBRO GRUPPO for CAPOGRUPPO; capoPresente pairs them
    // the same way, and the two must agree or the list would offer heads the check then refuses.
    const char *capoCercato = uguale(ruolo, Familiare) ? Capofamiglia : uguale(ruolo, MembroGruppo) ? Capogruppo : nullptr;
    if (!capoCercato)
        return nomi;
    for (int r = 0; r < righe.conteggio(); ++r)
        if (uguale(righe.cella(r, M::TipoDiAlloggiato), capoCercato))
            nomi << righe.cella(r, M::RagSociale);
    return nomi;
}

bool RuoliAlloggiato::capoPresente(const RigheAnagrafiche &righe, const QString &ruolo, const QString &dataArrivo)
{
    const char *capoCercato = uguale(ruolo, Familiare) ? Capofamiglia : uguale(ruolo, MembroGruppo) ? Capogruppo : nullptr;
    const auto arrivo = CampiScheda::data(dataArrivo);
    // Without a valid arrival there is nothing to compare, so the answer is no before the list is
    // read.
    if (!capoCercato || !arrivo)
        return false;
    for (int r = 0; r < righe.conteggio(); ++r) {
        const auto arrivoCapo = CampiScheda::data(righe.cella(r, M::DataArrivo));
        // The arrivals are compared as parsed dates, not as the texts typed, and a head whose own
        // arrival is no date is passed over.
        if (arrivoCapo && *arrivoCapo == *arrivo && uguale(righe.cella(r, M::TipoDiAlloggiato), capoCercato))
            return true;
    }
    return false;
}

QString RuoliAlloggiato::messaggioCapoMancante(const QString &ruolo)
{
    // The kind of head named in each text follows the pairing used by capoPresente.
    if (uguale(ruolo, Familiare))
        return QStringLiteral("Attenzione, impossibile inserire un FAMILIARE in quanto non esiste nessun CAPOFAMIGLIA con la "
                              "stessa data di arrivo nella prenotazione!");
    if (uguale(ruolo, MembroGruppo))
        return QStringLiteral("Attenzione, impossibile inserire un MEMBRO GRUPPO in quanto non esiste nessun CAPOGRUPPO con la "
                              "stessa data di arrivo nella prenotazione!");
    return QString();
}

bool RuoliAlloggiato::membriAssociati(const RigheAnagrafiche &righe, const QString &ruolo, const QString &ragSocialePrecedente)
{
    if (!capo(ruolo))
        return false;
    // Lines bearing the head's own name are left out, so a head that names itself as its head does
    // not count as having members. The old name is used because the members still refer to that
    // one when the guest is being renamed.
    for (int r = 0; r < righe.conteggio(); ++r)
        if (righe.cella(r, M::RagSociale) != ragSocialePrecedente
            && righe.cella(r, M::CapoGruppoFamiglia) == ragSocialePrecedente)
            return true;
    return false;
}

} // namespace vm::bookings
