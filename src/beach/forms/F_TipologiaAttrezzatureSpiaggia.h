/*
 * Declares the catalogue window for beach equipment types: it adds the type's own boxes and click
 * handlers to the shared catalogue form.
 */
#pragma once

#include "beach/AttrezzatureSpiaggia.h"
#include "beach/forms/CatalogoSpiaggiaForm.h"

class QLabel;
class QPlainTextEdit;

namespace vm::beach {

// "Attrezzature Spiaggia": the beach equipment types by description, with code, quantity and notes.
class F_TipologiaAttrezzatureSpiaggia : public CatalogoSpiaggiaForm
{
    Q_OBJECT

public:
    explicit F_TipologiaAttrezzatureSpiaggia(shared::ContestoForm &ctx, QWidget *parent = nullptr);

    QLineEdit *CodiceAttrezzatura;
    QLineEdit *Attrezzatura;
    QLineEdit *Qta;
    QLabel *LabelNote;
    QPlainTextEdit *Note;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void Command2_Click();
    void Command15_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciGriglia();

protected:
    void Form_Load() override;
    // A save asked for through the base class runs the same handler as a direct call to
    // Command2_Click, so there is one path for storing a record.
    void registraRecord() override { Command2_Click(); }

private:
    AttrezzatureSpiaggia m_attrezzature;
};

} // namespace vm::beach
