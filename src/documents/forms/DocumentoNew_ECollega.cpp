// The document form's controls connected to their handlers. Focus, key and mouse events that a
// widget does not signal reach the handlers through the form's event filter (DocumentoNew_EEventi).
#include "documents/forms/DocumentoNew_E.h"

#include "documents/forms/TabPagamenti.h"

#include "guests/forms/RicercaComune.h"

#include "shared/forms/DialoghiCondivisi.h"

#include "ui/Colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vm::documents {

using D = DocumentoNew_E;

// Makes the form the event filter of each control given, which is how handlers such as
// TipoDoc_GotFocus or Piva_KeyUp get called. A control left out of these lists never reaches them.
// Naming one twice does no harm, since Qt keeps a single entry per filter object. The pointers
// must be set, so the build methods have to run before the three collega methods.
void DocumentoNew_E::filtra(std::initializer_list<QObject *> controlli)
{
    for (QObject *controllo : controlli)
        controllo->installEventFilter(this);
}

// Connects the key, the commands and the copy controls. Calling it twice would connect each
// handler twice, and one click would then run it two times.
void DocumentoNew_E::collega()
{
    // activated comes only from the operator's pick, editTextChanged from any change of the text,
    // so loading a document runs TipoDoc_Change but never starts a new document through
    // TipoDoc_Click.
    connect(TipoDoc, &QComboBox::activated, this, &D::TipoDoc_Click);
    connect(TipoDoc, &QComboBox::editTextChanged, this, &D::TipoDoc_Change);
    // The number kept for the new document depends on the date, so an edit drops it; dates written
    // while m_mostrando is set do not.
    connect(DataDoc, &QLineEdit::textChanged, this, [this] {
        if (!m_mostrando)
            doc().NumeroNuovoDocumento = 0;
    });
    connect(NroDoc, &QLineEdit::textChanged, this, [this] {
        if (!m_mostrando)
            doc().NumeroNuovoDocumento = 0;
        // Outside the test on purpose: a number written by the form turns the box white as well.
        // Code that wants another colour has to set it after the text, as NroDoc_LostFocus does.
        colora(NroDoc, Bianco);
    });
    // The list works because all pairs have one type, a QPushButton pointer with a handler that
    // takes and returns nothing. A handler with parameters or another return type would not
    // compile here and needs a connect of its own.
    for (auto [bottone, gestore] : {std::pair{LeggiDaNro, &D::LeggiDaNro_Click}, std::pair{Aggiorna, &D::Aggiorna_Click},
                                    std::pair{Trova, &D::Trova_Click}, std::pair{giu, &D::giu_Click}, std::pair{su, &D::su_Click},
                                    std::pair{Nuovo, &D::Nuovo_Click}, std::pair{Registra, &D::Registra_Click},
                                    std::pair{Cancella, &D::Cancella_Click}, std::pair{Anteprima, &D::Anteprima_Click},
                                    std::pair{Fine, &D::Fine_Click}, std::pair{Utility, &D::Utility_Click},
                                    std::pair{Command6, &D::Command6_Click}, std::pair{Command17, &D::Command17_Click},
                                    std::pair{tabpag, &D::tabpag_Click}, std::pair{ConvertiInFattura, &D::ConvertiInFattura_Click},
                                    std::pair{Command2, &D::Command2_Click},
                                    std::pair{Command9, &D::Command9_Click}, std::pair{Command7, &D::Command7_Click},
                                    std::pair{Command8, &D::Command8_Click}, std::pair{ApriBolla, &D::ApriBolla_Click},
                                    std::pair{ChiudiBolla, &D::ChiudiBolla_Click}, std::pair{CaricaDest, &D::CaricaDest_Click},
                                    std::pair{c, &D::c_Click}, std::pair{CalcolaPesoOAltro, &D::CalcolaPesoOAltro_Click}})
        connect(bottone, &QPushButton::clicked, this, gestore);
    connect(Nuovo, &QPushButton::released, this, &D::Nuovo_MouseUp);
    // clicked comes from the operator alone; setting the box from code does not run the handler.
    connect(VisualizzazioneAvanzata, &QCheckBox::clicked, this, &D::VisualizzazioneAvanzata_MouseUp);
    connect(ConAnteprima, &QCheckBox::clicked, this, &D::ConAnteprima_MouseUp);
    for (QRadioButton *modulo : {ModuloPreimpostato, ModuloPreimpostatoA5, ModuloPersonalizzato}) {
        // With exclusivity off, Qt neither clears the other two buttons nor stops a click from
        // unchecking the one already on. Keeping them consistent falls to Moduli_MouseUp, which is
        // told which button was clicked.
        modulo->setAutoExclusive(false);
        connect(modulo, &QRadioButton::clicked, this, [this, modulo] { Moduli_MouseUp(modulo); });
    }
    connect(NewDocumento, &QComboBox::activated, this, &D::NewDocumento_Click);
    // A type typed (one the list does not hold, "Nota Credito") is chosen as much as one picked:
    // the number proposed is of its own numbering, never the one of the type shown before.
    connect(NewDocumento, &QComboBox::editTextChanged, this, &D::NewDocumento_Click);
    connect(NewData, &QLineEdit::textChanged, this, &D::NewData_Change);
    connect(TimerBanca, &QTimer::timeout, this, &D::TimerBanca_Timer);
    // Without tracking, Qt reports mouse moves only while a button is held; with it the filter
    // sees the pointer merely passing over.
    Command7->setMouseTracking(true);
    filtra({TipoDoc, DataDoc, NroDoc, NumeroCopie, Picture1, RifTipoDoc, RifDataDoc, RifNroDoc, Command7, NewData, LeggiDaNro, giu, su});
}

// Connects the customer, payment and transport controls built on Frame3. Lists that can also be
// typed in mostly have two links, one for the text changing and one for an entry picked.
void DocumentoNew_E::collegaCliente()
{
    connect(RagSociale, &QComboBox::editTextChanged, this, &D::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &D::RagSociale_Click);
    // Each edit removes the pink first; the key's release comes afterwards and Piva_KeyUp may set
    // it again. The tax code works the same way.
    connect(Piva, &QLineEdit::textChanged, this, [this] { colora(Piva, vm::ui::Colours::WindowBackground); });
    connect(CodFis, &QLineEdit::textChanged, this, [this] { colora(CodFis, vm::ui::Colours::WindowBackground); });
    connect(Banca, &QLineEdit::textChanged, this, &D::Banca_Change);
    connect(Pagamento, &QComboBox::editTextChanged, this, &D::Pagamento_Change);
    connect(Pagamento, &QComboBox::activated, this, &D::Pagamento_Click);
    // toggled, unlike clicked on the next line, also fires when code changes the box, so
    // Pagato_Click runs while a document is being shown too.
    connect(Pagato, &QCheckBox::toggled, this, &D::Pagato_Click);
    connect(StampaStatoPagamento, &QCheckBox::clicked, this, &D::StampaStatoPagamento_MouseUp);
    // Whether the header was edited is what it shows against what was loaded: no handler marks it.
    connect(BoTrasportoaMezzo, &QComboBox::activated, this, &D::BoTrasportoaMezzo_Click);
    connect(BoDestRagSociale, &QComboBox::activated, this, &D::BoDestRagSociale_Click);
    connect(BoDestIndirizzo, &QComboBox::activated, this, &D::BoDestIndirizzo_Click);
    connect(BoVettRagSociale, &QComboBox::editTextChanged, this, &D::BoVettRagSociale_Change);
    connect(BoVettRagSociale, &QComboBox::activated, this, &D::BoVettRagSociale_Click);
    const std::pair<QPushButton *, QString> fissi[] = {{Command10, QStringLiteral("VENDITA")},
                                                       {Command3, QStringLiteral("RESO")},
                                                       {Command11, QStringLiteral("CONTO RIPARAZIONE")},
                                                       {Command13, QStringLiteral("CONTO LAVORAZIONE")}};
    for (const auto &[bottone, causale] : fissi)
        connect(bottone, &QPushButton::clicked, this, [this, causale] { BoCausale->setText(causale); });
    connect(Command4, &QPushButton::clicked, this, [this] { BoPorto->setText(QStringLiteral("Franco")); });
    connect(Command5, &QPushButton::clicked, this, [this] { BoPorto->setText(QStringLiteral("Assegnato")); });
    filtra({RagSociale, Indirizzo, Piva, CodFis, Annotazioni, SNcomuni, Label7, Pagamento, Banca, Cab, abi, Cin, NroCC, Iban,
            Agenzia, ScontoPerc, ScontoPerc2, TotalePagato, ScontoMerceDes, ScontoMerceVal, BoTrasportoaMezzo, BoDataTrasporto,
            BoOraTrasporto, BoNrColli, BoPeso, BoDestRagSociale, BoDestIndirizzo});
    // A point typed in a document discount is its decimal comma, as in the amounts.
    shared::PuntoInVirgola(ScontoPerc);
    shared::PuntoInVirgola(ScontoPerc2);
}

// Connects the body grid, its editor and the article list. The grid's signals carry more than the
// handlers want, so small lambdas pass on just the key or the mouse button.
void DocumentoNew_E::collegaCorpo()
{
    connect(RigheFatt, &vm::ui::FlexGrid::keyDown, this, [this](int tasto, Qt::KeyboardModifiers) { RigheFatt_KeyDown(tasto); });
    connect(RigheFatt, &vm::ui::FlexGrid::keyPress, this, &D::RigheFatt_KeyPress);
    connect(RigheFatt, &vm::ui::FlexGrid::selChange, this, &D::RigheFatt_SelChange);
    connect(RigheFatt, &vm::ui::FlexGrid::click, this, &D::RigheFatt_Click);
    connect(RigheFatt, &vm::ui::FlexGrid::mouseUp, this,
            [this](Qt::MouseButton pulsante, Qt::KeyboardModifiers, QPointF) { RigheFatt_MouseUp(pulsante); });
    connect(editor, &QLineEdit::textChanged, this, &D::editor_Change);
    // Here too each handler must take and return nothing, or the pairs no longer share one type.
    for (auto [bottone, gestore] :
         {std::pair{AggiungiRiga, &D::AggiungiRiga_Click}, std::pair{Command1, &D::Command1_Click},
          std::pair{InserisciRiga, &D::InserisciRiga_Click}, std::pair{altro, &D::altro_Click},
          std::pair{ImmMatricola, &D::ImmMatricola_Click}, std::pair{pmeno, &D::pmeno_Click},
          std::pair{agg_descrizione, &D::agg_descrizione_Click}, std::pair{DimensionaGriglia, &D::DimensionaGriglia_Click},
          std::pair{DimensionaGrigliaHelp, &D::DimensionaGrigliaHelp_Click}, std::pair{ListaArticoli, &D::ListaArticoli_Click},
          std::pair{CaricaPz1, &D::CaricaPz1_Click}, std::pair{esciList, &D::esciList_Click}, std::pair{cma, &D::cma_Click}})
        connect(bottone, &QPushButton::clicked, this, gestore);
    connect(RicStr, &QCheckBox::clicked, this, &D::RicStr_Click);
    connect(ProponiPrezzi, &QCheckBox::clicked, this, &D::ProponiPrezzi_Click);
    connect(TipoArt, &QComboBox::activated, this, &D::TipoArt_Click);
    // One handler serves both the click and the change of selection, so moving through the
    // articles without the mouse is followed as well. It can run twice for one action and should
    // not add up effects.
    connect(helpArt, &vm::ui::FlexGrid::click, this, &D::helpArt_Click);
    connect(helpArt, &vm::ui::FlexGrid::selChange, this, &D::helpArt_Click);
    connect(helpArt, &vm::ui::FlexGrid::dblClick, this, &D::helpArt_DblClick);
    // The editor, the long description and the quantity and serial boxes have key or focus
    // handling that only the form's filter delivers.
    filtra({RigheFatt, editor, BoxDescrizioneLunga, helpArt, TipoArt, QtaIns, MatrIns});
}

} // namespace vm::documents
