/*
 * Turns typed text into 32-bit unsigned values and back, one dialog control per call. DDX_Text
 * takes its direction from the DataExchange: with saveAndValidate false it fills the control, with
 * true it parses the text through ReadUnsigned. A refused parse goes through Fail or FailRange,
 * whose false result DDX_Text hands on to its caller.
 */
#include "platform/framework/data_exchange.h"

#include <QLineEdit>

#include "platform/framework/framework_strings.h"
#include "platform/framework/prompts.h"
#include "platform/framework/template_dialog.h"

namespace platform {
namespace {

qsizetype SkipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) ++at;
    return at;
}

} // namespace

UnsignedReading ReadUnsigned(QStringView text) {
    qsizetype at = SkipBlanks(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    std::uint64_t digits = 0;
    bool anyDigit = false;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        anyDigit = true;
        // Capping at 4294967296, one past the largest accepted value, keeps an overflow marked and
        // stops the 64-bit product from wrapping however many digits follow: the next step is at
        // most 42949672960 + 9, capped again.
        digits = std::min<std::uint64_t>(digits * 10 + (text[at].unicode() - u'0'), std::uint64_t{UINT32_MAX} + 1);
    }
    if (!anyDigit) return {UnsignedReading::Status::NoNumber, 0};
    if (digits > UINT32_MAX) return {UnsignedReading::Status::TooLarge, 0};
    auto value = static_cast<std::uint32_t>(digits);
    // Unsigned subtraction wraps, so "-5" gives 4294967291.
    return {UnsignedReading::Status::Number, negative ? static_cast<std::uint32_t>(0u - value) : value};
}

DataExchange::DataExchange(TemplateDialog& dialog, bool saveAndValidate)
    : dialog_(dialog), saveAndValidate_(saveAndValidate) {}

bool DataExchange::Fail(int id, const QString& message) {
    // Shown before the focus moves, so that a message window taking the focus cannot undo setFocus
    // below.
    Prompts::Current().Message(&dialog_, message, MessageIcon::Warning);
    if (auto* edit = qobject_cast<QLineEdit*>(dialog_.GetDlgItem(id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    } else if (QWidget* item = dialog_.GetDlgItem(id)) {
        item->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool DataExchange::FailRange(int id, UnsignedRange range) {
    return Fail(id, strings::Text(strings::kUnsignedRange).arg(range.min).arg(range.max));
}

bool DDX_Text(DataExchange& dx, int id, std::uint32_t& value, UnsignedRange range) {
    auto* edit = qobject_cast<QLineEdit*>(dx.dialog().GetDlgItem(id));
    // A missing control, or one that is not a QLineEdit, fails without a message and leaves
    // `value` alone.
    if (edit == nullptr) return false;
    if (!dx.saveAndValidate()) {
        edit->setText(QString::number(value));
        return true;
    }
    const UnsignedReading reading = ReadUnsigned(edit->text());
    switch (reading.status) {
    case UnsignedReading::Status::NoNumber: return dx.Fail(id, strings::Text(strings::kParseUnsigned));
    case UnsignedReading::Status::TooLarge: return dx.FailRange(id, range);
    case UnsignedReading::Status::Number: break;
    }
    value = reading.value;
    return true;
}

} // namespace platform
