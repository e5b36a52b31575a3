/*
 * Declares the sector editor, a catalogue form that adds its own boxes and a colour kept as a
 * number beside its swatch.
 */
#pragma once

#include "beach/SettoriSpiaggia.h"
#include "beach/forms/CatalogoSpiaggiaForm.h"

class QLabel;
class QPlainTextEdit;

namespace vm::beach {

// "Settori Spiaggia": the beach sectors by name, with code, colour and notes.
class F_SettoriSpiaggia : public CatalogoSpiaggiaForm
{
    Q_OBJECT

public:
    explicit F_SettoriSpiaggia(shared::ContestoForm &ctx, QWidget *parent = nullptr);

    QLineEdit *CodiceSettore;
    QLineEdit *Settore;
    QPushButton *SelezionaColore;
    QFrame *Colore; // the swatch
    QLabel *LabelNote;
    QPlainTextEdit *Note;

    // Counted from 0, so the fourth column; its background, not its text, carries the colour.
    static constexpr int ColonnaColore = 3;
    int coloreCampione() const { return m_colore; }

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void SelezionaColore_Click();
    bool ControllaEsistenzaColore();
    void Command2_Click();
    void Command15_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciGriglia();

protected:
    void Form_Load() override;
    // Goes through the same checks and questions as the button, so a record can still be refused
    // here.
    void registraRecord() override { Command2_Click(); }

private:
    void setColore(int colore);

    SettoriSpiaggia m_settori;
    int m_colore;
};

} // namespace vm::beach
