#pragma once

#include <cstdint>

#include "docview/parameter_limits.h"
#include "maze/maze_parameters.h"
#include "platform/framework/template_dialog.h"

// The modal dialog that asks for the four maze parameters. It accepts only
// numbers the generator can draw: anything else is refused field by field,
// with the focus and the selection on the refused field.
class CDiagSetup : public platform::TemplateDialog {
public:
    explicit CDiagSetup(QWidget* parent = nullptr);

    // The caller sets all four before showing the dialog.
    std::uint32_t m_nWidth = 0;
    std::uint32_t m_nHeight = 0;
    std::uint32_t m_nCols = 0;
    std::uint32_t m_nRows = 0;

    // The fields show the parameters' bits as unsigned numbers, and give
    // them back unchanged as the signed numbers the generator takes.
    void SetParameters(const maze::MazeParameters& parameters);
    maze::MazeParameters Parameters() const;

protected:
    bool DoDataExchange(platform::DataExchange& dx) override;

private:
    // Exchanges one field; when reading, refuses a value the generator
    // cannot draw after the fields read before it.
    bool ExchangeField(platform::DataExchange& dx, int id, std::uint32_t& member, docview::ParameterField field);
};
