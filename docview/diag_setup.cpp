/*
 * Moves the four maze parameters between the dialog's fields and its public members, and checks
 * them on the way back. SetParameters fills the members before the dialog is shown, DoDataExchange
 * passes each field through ExchangeField, and Parameters gives the signed result.
 */
#include "docview/diag_setup.h"

#include "platform/framework/data_exchange.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

CDiagSetup::CDiagSetup(QWidget* parent) : platform::TemplateDialog(res::SetupDialog(), parent) {}

void CDiagSetup::SetParameters(const maze::MazeParameters& parameters) {
    // A width of -1 is held as 4294967295 and Parameters casts it back to -1.
    m_nWidth = static_cast<std::uint32_t>(parameters.m_nWidth);
    m_nHeight = static_cast<std::uint32_t>(parameters.m_nHeight);
    m_nCols = static_cast<std::uint32_t>(parameters.m_nCols);
    m_nRows = static_cast<std::uint32_t>(parameters.m_nRows);
}

maze::MazeParameters CDiagSetup::Parameters() const {
    return {static_cast<std::int32_t>(m_nWidth), static_cast<std::int32_t>(m_nHeight), static_cast<std::int32_t>(m_nCols),
            static_cast<std::int32_t>(m_nRows)};
}

bool CDiagSetup::DoDataExchange(platform::DataExchange& dx) {
    using docview::ParameterField;
    // Stops at the first refused field, leaving the later members as they were. The order matters,
    // as each check sees the values accepted before it.
    return ExchangeField(dx, res::kIdcEditWidth, m_nWidth, ParameterField::Width) &&
           ExchangeField(dx, res::kIdcEditHeight, m_nHeight, ParameterField::Height) &&
           ExchangeField(dx, res::kIdcEditCols, m_nCols, ParameterField::Cols) &&
           ExchangeField(dx, res::kIdcEditRows, m_nRows, ParameterField::Rows);
}

bool CDiagSetup::ExchangeField(platform::DataExchange& dx, int id, std::uint32_t& member,
                               docview::ParameterField field) {
    const maze::MazeParameters before = Parameters();
    const platform::UnsignedRange range = docview::FieldRange(field, before);
    // Works on a copy, so a refused number leaves the member unchanged.
    std::uint32_t value = member;
    if (!platform::DDX_Text(dx, id, value, range)) return false;
    if (dx.saveAndValidate() && !docview::FieldAccepts(field, value, before)) return dx.FailRange(id, range);
    member = value;
    return true;
}
