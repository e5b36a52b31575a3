#pragma once

#include "settings/PasswordInserita.h"
#include "settings/SchedaConfigurazione.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QString>

#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// "Salva Configurazione" without the form: the checks made before anything is written, and the
// write of the settings row, its password and logo and the letterhead snapshot 'Backup
// Configurazione' in one transaction on the archive at PercorsoArchivio. A row locked elsewhere is
// waited for with the busy notice, a bounded number of times; on any failure nothing of the save
// stays. The last save wins, but not unawares: a row that another workstation changed (or
// deleted) since the form loaded it is written only after the operator was asked.
class SalvataggioConfigurazione
{
public:
    static constexpr int LimiteTentativi = 100; // tries of the write while the row is locked elsewhere

    enum class Esito {
        Salvata,
        ArchivioMancante, // "Eseguire creazione database"
        NonSalvata,       // the message says why
        AltraPostazione,  // changed elsewhere since the load: nothing written, the operator to be asked
    };
    struct Risultato {
        Esito esito = Esito::NonSalvata;
        QString messaggio; // "Configurazione non salvata: " and the reason, for NonSalvata
        std::optional<shared::AltraPostazione::Scontro> scontro; // for AltraPostazione
        shared::RigheCaricate caricata; // Salvata: the row as saved, for the next save to compare with
    };

    // The settings row as the form loads it and its save compares it: every row of the table.
    static shared::RigheCaricate::Selezione selezioneRiga();
    // The row as its save compares it: whole, every column of its layout, whichever window writes it.
    static const shared::TabellaRecord &dichiarata();

    SalvataggioConfigurazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // Whether the automatic backup folder asks the question: not empty and not the default folder
    // (compared without regard to case).
    static bool chiediCartellaAutomatica(const QString &cartella);
    static QString domandaCartellaAutomatica();
    // Whether the check-in and check-out hours pass: either no time, or check-in not earlier.
    static bool orariValidi(const QString &checkInDalleOre, const QString &checkOutEntroLeOre);
    static QString messaggioOrari()
    {
        return QStringLiteral("Attenzione l'ora di check-in delle camere deve essere maggiore o uguale a quella del check-out!");
    }
    static QString messaggioArchivioMancante() { return QStringLiteral("Eseguire creazione database"); }

    // Writes the row (added when the table has none) from the scheda, the administrator password
    // from the boxes (left as it is when they were left as loaded) and the logo from the bitmap
    // file given ("" keeps the stored logo), then refreshes 'Backup Configurazione'. The row is
    // compared whole with `caricata` (as loaded, or as the operator was last asked about).
    Risultato salva(const SchedaConfigurazione &scheda, const PasswordInserita &password, const QString &fileLogo,
                    const shared::RigheCaricate &caricata) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::settings
