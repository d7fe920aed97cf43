/*
 * Stores and reads the braid percentage under one settings key.
 */
#include "docview/braid_choice.h"

#include <QSettings>

namespace docview {
namespace {

constexpr const char* kKey = "Maze/Braid";

} // namespace

int ReadBraidPercent() {
    bool isNumber = false;
    // Going through text makes a stored 12.5 fail and read as 0 instead of being rounded.
    const int percent = QSettings().value(QLatin1String(kKey)).toString().toInt(&isNumber);
    return isNumber && percent >= 0 && percent <= 100 ? percent : 0;
}

void WriteBraidPercent(int percent) { QSettings().setValue(QLatin1String(kKey), percent); }

} // namespace docview
