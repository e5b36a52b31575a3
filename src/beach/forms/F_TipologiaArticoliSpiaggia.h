#pragma once

#include "beach/ArticoliSpiaggia.h"
#include "beach/forms/CatalogoSpiaggiaForm.h"

class QComboBox;
class QLabel;

namespace vm::beach {

// "Articoli Spiaggia": the beach article types by name, with code, kind, colour and the free and
// occupied pictures with their sizes in cells of the beach grid.
class F_TipologiaArticoliSpiaggia : public CatalogoSpiaggiaForm
{
    Q_OBJECT

public:
    explicit F_TipologiaArticoliSpiaggia(shared::ContestoForm &ctx, QWidget *parent = nullptr);

    QLineEdit *CodiceArticolo;
    QLineEdit *Articolo;
    QComboBox *Tipo;
    QPushButton *SelezionaColore;
    QFrame *Colore; // the swatch
    QLabel *ImmagineArticoloLibero;
    QLabel *ImmagineArticoloOccupato;
    QLineEdit *LarghezzaArticoloLibero, *AltezzaArticoloLibero, *LarghezzaArticoloOccupato, *AltezzaArticoloOccupato;
    QPushButton *Command8; // chooses the free picture
    QPushButton *Command1; // chooses the occupied picture
    QLineEdit *PercorsoImmagineArticoloLibero, *PercorsoImmagineArticoloOccupato; // hidden

    static constexpr int ColonnaColore = 4;
    int coloreCampione() const { return m_colore; }

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void Command8_Click();
    void Command1_Click();
    void PercorsoImmagineArticoloLibero_Change();
    void PercorsoImmagineArticoloOccupato_Change();
    void SelezionaColore_Click();
    bool ControllaEsistenzaColore();
    void Command2_Click();
    void Command15_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciGriglia();

protected:
    void Form_Load() override;
    void registraRecord() override { Command2_Click(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setColore(int colore);
    void scegliImmagine(QLabel &immagine, QLineEdit &nome, bool &scelta);
    void mostraImmagine(QLabel &immagine, const QString &nome);
    QList<QLineEdit *> dimensioni() const;

    ArticoliSpiaggia m_articoli;
    int m_colore;
    bool m_sceltaLibero = false; // the name box holds a file chosen in this editing
    bool m_sceltaOccupato = false;
};

} // namespace vm::beach
