#pragma once

#include "tools/soak/Banco.h"
#include "tools/soak/Scenario.h"

#include <QMap>
#include <QString>

#include <memory>

namespace vm::soak {

// A scenario of one form of an area: the sequence's bench, the area's context made over it, and
// the stored rows taken before each move for the checks. Each scenario keeps its own moves,
// weights, checks and what else it takes before a move.
template <class Contesto>
class ScenarioModulo : public Scenario
{
public:
    // The sequence ends: every form closed, whatever it holds, and the context let go.
    void chiudi() override
    {
        m_banco->forms.unloadAll();
        Banco::assesta();
        m_ctx.reset();
    }

protected:
    // The bench of the sequence taken, and the area's context made over it for the form to register in.
    Contesto &contesto(Banco &banco)
    {
        m_banco = &banco;
        m_ctx = std::make_unique<Contesto>(banco.forms, banco.dialogs, banco.stato, banco.errori, banco.avvisi);
        return *m_ctx;
    }

    Banco *m_banco = nullptr;
    std::unique_ptr<Contesto> m_ctx;
    QMap<QString, QString> m_prima; // the stored rows before the move, as the scenario takes them
};

} // namespace vm::soak
