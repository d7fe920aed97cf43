/*
 * Picks a reason by the result's status, then puts it and the path, written with the platform's
 * separators, into the caller's sentence.
 */
#include "docview/write_failure_text.h"

#include <QDir>

#include "platform/framework/file_error_text.h"
#include "res/window_texts.h"

namespace docview {

QString WriteFailureText(const bmp::WriteResult& result, const QString& path, const FailureTexts& texts) {
    QString reason;
    switch (result.status) {
    case bmp::WriteResult::Status::TooLarge: reason = res::texts::Text(texts.tooLarge); break;
    case bmp::WriteResult::Status::OutOfMemory: reason = res::texts::Text(texts.noMemory); break;
    case bmp::WriteResult::Status::FileError:
    case bmp::WriteResult::Status::Cancelled:
    case bmp::WriteResult::Status::Written: reason = platform::FileErrorText(result.code, result.reason); break;
    }
    // Both values go in with one arg call, so a path that itself contains "%2" is not filled in
    // again.
    return res::texts::Text(texts.sentence).arg(QDir::toNativeSeparators(path), reason);
}

} // namespace docview
