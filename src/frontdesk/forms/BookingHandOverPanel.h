#pragma once

#include "frontdesk/BookingHandOver.h"

#include <QObject>
#include <QString>

class QFrame;
class QPushButton;

namespace vm::ui {
class FlexGrid;
class PulsanteGrafico;
} // namespace vm::ui

namespace vm::frontdesk {

// What the board puts into the multi-room frame FramePrenotazioneMultipla: the selection grid
// Griglia (a column per chosen room under the labels "N° Camera", "Arrivo", "Partenza") and the
// buttons "Prenota" (Prenotazione) and "Annulla" (AnnullaPrenotazioneMultipla). The frame and its
// title are the window's, which places the three controls by name; placeControls puts them at
// their design places in a frame that nobody lays out.
class BookingHandOverPanel : public QObject
{
    Q_OBJECT

public:
    // `programFolder` holds the button's pictures "Prenotazione.bmp" and "Prenotazione2.bmp".
    BookingHandOverPanel(QFrame *frame, const QString &programFolder);
    ~BookingHandOverPanel() override;

    QFrame *frame() const { return m_frame; }
    ui::FlexGrid *griglia() const { return m_griglia; }
    ui::PulsanteGrafico *prenotazione() const { return m_prenota; }
    QPushButton *annulla() const { return m_annulla; }

    // The grid shows the selection, one column per room in the order chosen.
    void showSelection(const BookingHandOver &selection);
    // "Prenota" active (back colour &H80FFFF, "Prenotazione2.bmp", enabled) or idle (&HC8D0D4,
    // "Prenotazione.bmp", disabled).
    void setPrenotaActive(bool active);
    bool prenotaActive() const;
    // DimensionaGrigliaPrenotazioneMultipla_Click: the labels in column 0 of an empty grid, every
    // room column 1200 twips wide.
    void DimensionaGrigliaPrenotazioneMultipla_Click();
    void placeControls();

signals:
    void Prenotazione_Click();
    void AnnullaPrenotazioneMultipla_Click();

private:
    // The panel is a child of its frame: it goes with it, and so do its controls.
    QFrame *m_frame;
    QString m_programFolder;
    ui::FlexGrid *m_griglia;
    ui::PulsanteGrafico *m_prenota;
    QPushButton *m_annulla;
};

} // namespace vm::frontdesk
