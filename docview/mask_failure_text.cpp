/*
 * Picks the message for a failed mask by its error and fills in the file concerned where the
 * message names one.
 */
#include "docview/mask_failure_text.h"

#include <QFile>

#include "res/window_texts.h"
#include "shape/mask_text.h"

namespace docview {

QString MaskFailureText(shape::MaskError error, const shape::MaskSource& source) {
    using namespace res::texts;
    // The bytes are decoded as a file name rather than as plain text; cases that name no source
    // file ignore the result.
    const QString path = QFile::decodeName(QByteArray::fromStdString(source.value));
    switch (error) {
    case shape::MaskError::CannotOpen: return Text(kMaskUnreadable).arg(path);
    case shape::MaskError::NotAFile: return Text(kMaskNotAFile).arg(path);
    case shape::MaskError::NotAPicture: return Text(kMaskNotAPicture).arg(path);
    case shape::MaskError::Damaged: return Text(kMaskDamaged).arg(path);
    case shape::MaskError::TooLarge: return Text(kMaskTooLarge);
    case shape::MaskError::FontMissing:
        return Text(kMaskFontMissing).arg(QString::fromUtf8(shape::kMaskFontPath.data(),
                                                            static_cast<qsizetype>(shape::kMaskFontPath.size())));
    case shape::MaskError::BadText: return Text(kMaskBadText);
    case shape::MaskError::MissingLetter: return Text(kMaskMissingLetter);
    case shape::MaskError::NoInk: return Text(kMaskNoInk);
    case shape::MaskError::OutOfMemory:
        // Only a picture has a path to name here; for other kinds the break leads to the general
        // memory message.
        if (source.kind == shape::MaskSource::Kind::Picture) return Text(kMaskNoMemory).arg(path);
        break;
    case shape::MaskError::None: break;
    }
    // None and values without a case end here too.
    return Text(kMemoryError);
}

} // namespace docview
