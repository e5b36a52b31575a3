// The regional statistics form's controls, as designed: the heading, the totals, the day and the
// company on the left with the available figures, the fault list on the right, the records across
// the form and the export commands at the bottom.
#include "authorities/forms/Istat_Sitra.h"

#include "authorities/forms/ControlliModulo.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::authorities {

using ui::Twips;

using namespace ControlliModulo;

// The constructor calls this before it connects anything; until then the control pointers are
// null. Measures are in twips and relative to the parent given, so controls inside a group count
// from the group's corner.
void Istat_Sitra::build()
{
    setObjectName(QStringLiteral("Istat_Sitra"));
    setWindowTitle(QStringLiteral("Esportazione file ISTAT per sistema SITRA"));
    // The lists end at 14880 (5900 + 8980, and 120 + 14760), which leaves on the right the same
    // 120 as on the left.
    setFixedSize(Twips::size(15000, 10200));
    auto *intestazione =
        etichetta(this, "Esportazione foglio presenze su file per invio telematico a  ISTAT/SITRA della Regione ABRUZZO", 120, 80, 14700);
    intestazione->setStyleSheet(QStringLiteral("font-weight: bold"));

    auto *configurazione = posa<QGroupBox>(this, "Frame1", 120, 420, 5600, 1000);
    configurazione->setTitle(QStringLiteral("CONFIGURAZIONE"));
    etichetta(configurazione, "Camere Totali:", 120, 420, 1300);
    CamereTotali = posa<QLineEdit>(configurazione, "CamereTotali", 1450, 390, 900, 315);
    etichetta(configurazione, "Letti Totali:", 2600, 420, 1300);
    LettiTotali = posa<QLineEdit>(configurazione, "LettiTotali", 3900, 390, 900, 315);

    auto *giorno = posa<QGroupBox>(this, "Frame2", 120, 1500, 5600, 1700);
    giorno->setTitle(QStringLiteral("DATA  RIFERIMENTO  PER  LA  CREAZIONE  DEL  FILE"));
    etichetta(giorno, "DATA:", 120, 420, 700);
    Data = posa<QLineEdit>(giorno, "Data", 850, 390, 1300, 315);
    Command1 = pulsante(giorno, "Command1", "Oggi", 2250, 370, 900, 360);
    // The company controls share a frame of their own, so Form_Load shows or hides them all with
    // one call.
    FMultiAzienda = posa<QFrame>(giorno, "FMultiAzienda", 60, 850, 5400, 750);
    etichetta(FMultiAzienda, "Selezione Azienda", 60, 0, 2000);
    etichetta(FMultiAzienda, " Azienda", 60, 360, 900);
    CodiceAzienda = comboAziende(FMultiAzienda, 1000, 330, 2500);
    CAzienda = pulsante(FMultiAzienda, "CAzienda", "C", 3550, 330, 400, 315);
    Aggiorna = pulsante(this, "Aggiorna", "AGGIORNA DATI", 120, 3300, 5600, 450);

    auto *disponibili = posa<QGroupBox>(this, "Frame3", 120, 3850, 5600, 1000);
    disponibili->setTitle(QStringLiteral("DATI  DA  ESPORTARE"));
    etichetta(disponibili, "Camere Disponibili:", 120, 420, 1800);
    CamereDisponibili = posa<QLineEdit>(disponibili, "CamereDisponibili", 1950, 390, 700, 315);
    etichetta(disponibili, "Letti Disponibili:", 2800, 420, 1500);
    LettiDisponibili = posa<QLineEdit>(disponibili, "LettiDisponibili", 4300, 390, 800, 315);
    // These two figures come from the rebuild: mostra fills them, and nothing typed here could
    // reach the request.
    CamereDisponibili->setReadOnly(true);
    LettiDisponibili->setReadOnly(true);

    etichetta(this, "VERIFICA  DATI  DA  ESPORTARE", 5900, 420, 5000);
    ListaErrori = posa<QListWidget>(this, "ListaErrori", 5900, 700, 8980, 4150);
    ListaErrori->setAutoFillBackground(true);

    etichetta(this, "DATI  DA  ESPORTARE", 120, 5000, 5000);
    // Ends at 13000 + 1880 = 14880, so the right-aligned count lines up with the edge of the list
    // below it.
    NumeroRighe = posa<QLabel>(this, "NumeroRighe", 13000, 5000, 1880, 255);
    NumeroRighe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stands until the first rebuild, which clears it and then writes a count only if there are
    // records.
    NumeroRighe->setText(QStringLiteral("0"));
    Esportazione = posa<QListWidget>(this, "Esportazione", 120, 5280, 14760, 3600);
    // Characters of equal width keep the same position aligned from one record to the next. The
    // style hint asks for a typewriter face where the named family is not installed.
    QFont fisso(QStringLiteral("Monospace"));
    fisso.setStyleHint(QFont::TypeWriter);
    Esportazione->setFont(fisso);

    auto *comandi = posa<QGroupBox>(this, "Frame4", 120, 8980, 14760, 1100);
    MemorizzaPosizione = posa<QCheckBox>(comandi, "MemorizzaPosizione", 120, 400, 7500, 315);
    MemorizzaPosizione->setText(QStringLiteral("Esporta dati nella stessa posizione/cartella dell'ultima esportazione."));
    // Starts enabled; from the first rebuild on, mostra sets it by whether the result can be
    // exported.
    Registra = pulsante(comandi, "Registra", "Esporta dati su file ...", 8200, 250, 3600, 650);
    Fine = pulsante(comandi, "Fine", "Esci", 12000, 250, 2600, 650);
}

} // namespace vm::authorities
