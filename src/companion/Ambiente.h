#pragma once

#include <QString>
#include <QStringList>

namespace vm::companion {

// Where Quirendal works, set once when it starts and kept for the whole run: the exchange folder
// of the hand-over files, its own folder, and the layout database that Velmora's Quirendal.ini
// names (its name and folder, "Stampe.mdb" in the program folder when the file says nothing).
struct Ambiente {
    static constexpr const char *FileConfigurazioneDB = "Quirendal.ini"; // written by Velmora
    static constexpr const char *RichiestaConfigurazione = "QLConfig.ini";
    static constexpr const char *RichiestaStampa = "QLStampa.ini";
    static constexpr const char *PrefissoCodaStampa = "QLStampa-"; // a request queued behind another
    static constexpr const char *PrefissoBigliettoAvvio = ".QLStampa-avvio-"; // a start asked for by a request
    static constexpr const char *NomeDBPredefinito = "Stampe.mdb";

    QString CartellaCondivisa;
    QString PercorsoProgramma;
    QString NomeDBStampe;
    QString CartellaDBStampe;
    QString PercorsoDBStampe;

    // The values of a start with this exchange folder and program folder.
    static Ambiente carica(const QString &cartellaCondivisa, const QString &percorsoProgramma);

    // The request waiting in the exchange folder: a print request wins over a design request,
    // which then waits for a later start.
    enum class Richiesta { Nessuna, Stampa, Configurazione };
    Richiesta richiestaInAttesa() const;

    QString fileRichiestaStampa() const;
    // Velmora's print requests waiting in the exchange folder, in the order it wrote them:
    // QLStampa.ini (written when none waited), then QLStampa-<n>.ini by their number.
    QStringList richiesteStampa() const;
    // The turn of the print runners: one at a time works through the requests.
    QString fileTurnoStampe() const;
    // Takes one of the start tickets Velmora leaves with its requests: true when this start was
    // asked for by a request, which another start may have printed already.
    bool prendiBigliettoAvvio() const;
    QString fileRichiestaConfigurazione() const;
    // A file of the program folder (QLFiltro.ini, nessunlogo.BMP, tmp.bin).
    QString fileProgramma(const QString &nome) const;
};

} // namespace vm::companion
