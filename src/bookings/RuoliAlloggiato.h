#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::bookings {

class RigheAnagrafiche;

// The lodging roles of the police guest report: a single guest, the head of a family or of a
// group, and the members tied to their head by the head's name within the booking's guest list.
// What each role requires of the guest panel, and the checks that keep heads and members of the
// guest list consistent.
class RuoliAlloggiato
{
public:
    static constexpr const char *OspiteSingolo = "OSPITE SINGOLO";
    static constexpr const char *Capofamiglia = "CAPOFAMIGLIA";
    static constexpr const char *Capogruppo = "CAPOGRUPPO";
    static constexpr const char *Familiare = "FAMILIARE";
    static constexpr const char *MembroGruppo = "MEMBRO GRUPPO";

    static constexpr const char *MessaggioRegole = "Attenzione, uno o più campi non sono stati compilati correttamente!";

    // A single guest or a head (their own head); a member of a family or group. Exact texts.
    static bool principale(const QString &ruolo);
    static bool capo(const QString &ruolo);
    static bool membro(const QString &ruolo);
    // The sort key of the police export: "1" for a single guest or a head, "2" otherwise.
    static QString ordinamento(const QString &ruolo);

    // The panel fields whose colour marks them as required.
    enum class Campo { DataNascita, LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza, TipoDocumento,
                       NroDocumento, LuogoDocumento };
    static const QList<Campo> &campiColorati();
    // The fields required for the role, the town and province of birth only for a guest born in
    // Italy; nothing for a text that is none of the five roles (the colours stay as they are).
    static std::optional<QList<Campo>> obbligatori(const QString &ruolo, bool nascitaItalia);

    // What the completeness rules read of the panel.
    struct Pannello {
        QString tipoDiAlloggiato;
        QString dataArrivo;
        QString cognome;
        QString nome;
        bool sesso = false; // "M" or "F" chosen
        QString dataNascita;
        QString statoDiNascita;
        QString cittadinanza;
        QString nazione;
        QString tipoDocumento;
        QString nroDocumento;
        QString luogoDocumento;
        QString luogoNascita;
        QString provinciaDiNascita;
        QString citta;
        QString provincia;
    };
    // ControllaRegole: whether the panel holds what the police report needs of the role; a text
    // that is none of the five roles passes.
    static bool regole(const Pannello &p);

    // The heads of the grid that a member of the role may name (none for other roles), in grid order.
    static QStringList capi(const RigheAnagrafiche &righe, const QString &ruolo);
    // ControllaEsistenzaCapogruppoFamiglia without its message: a head of the member role's kind
    // that arrives on `dataArrivo`. A head or an arrival that is no date never matches.
    static bool capoPresente(const RigheAnagrafiche &righe, const QString &ruolo, const QString &dataArrivo);
    // The refusal shown when a member has no head; "" for other roles.
    static QString messaggioCapoMancante(const QString &ruolo);
    // ControllaAnagraficheAssociate: `ruolo` is a head's and another line names `ragSocialePrecedente`
    // (the loaded guest's name) as its head.
    static bool membriAssociati(const RigheAnagrafiche &righe, const QString &ruolo, const QString &ragSocialePrecedente);
};

} // namespace vm::bookings
