#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace platform {

class TemplateDialog;

// What the "%u" reading rules make of a field's text: blanks and tabs
// skipped, one optional sign, then decimal digits up to the first other
// character. A "-" negates modulo 2^32, so "-1" reads as 4294967295.
struct UnsignedReading {
    enum class Status {
        Number,
        NoNumber,  // no digit where the first digit should be
        TooLarge,  // the digits exceed 4294967295
    };
    Status status = Status::NoNumber;
    std::uint32_t value = 0;
};

UnsignedReading ReadUnsigned(QStringView text);

// An inclusive range of values a field accepts.
struct UnsignedRange {
    std::uint32_t min = 0;
    std::uint32_t max = UINT32_MAX;
};

// One pass of moving values between a dialog's controls and its members.
// A failing control gets one warning message, then the focus with its whole
// text selected.
class DataExchange {
public:
    DataExchange(TemplateDialog& dialog, bool saveAndValidate);

    bool saveAndValidate() const { return saveAndValidate_; }
    TemplateDialog& dialog() const { return dialog_; }

    // Shows `message`, then puts the focus on control `id` with its text
    // selected. Always false, for `return dx.Fail(...)`.
    bool Fail(int id, const QString& message);
    // Refuses control `id` with the message naming `range`.
    bool FailRange(int id, UnsignedRange range);

private:
    TemplateDialog& dialog_;
    bool saveAndValidate_;
};

// Exchanges edit control `id` with `value`: writes it as "%u" shows it, or
// reads it back by the "%u" rules. Text without a number is refused with
// "请输入一个正整数。", digits beyond 4294967295 with the message naming
// `range`. `value` changes only when the control is read successfully.
bool DDX_Text(DataExchange& dx, int id, std::uint32_t& value, UnsignedRange range = {});

} // namespace platform
