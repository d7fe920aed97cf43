/*
 * Saves the workspace's customization to QSettings and reads it back, as one array for each kind
 * of entry and a group of options. Reading checks the form and range of the values: a bad entry is
 * dropped whole while its neighbours stay, and an array over its limit is ignored. What is dropped
 * is not reported. Readers and writers share the key names and the nesting, so they must change
 * together. QSettings keeps a current group and index, so each begin needs its end before a key of
 * the outer level is used.
 */
#include "platform/framework/workspace_state.h"

#include <QSet>
#include <QSettings>
#include <limits>

namespace platform {
namespace {

// These names are the stored format: after renaming one, settings saved earlier are no longer
// found.
constexpr const char* kToolBars = "ToolBars";
constexpr const char* kButtons = "Buttons";
constexpr const char* kKeys = "Keys";
constexpr const char* kRemovedMenuItems = "RemovedMenuItems";
constexpr const char* kUsage = "Usage";
constexpr const char* kOptions = "Options";
constexpr const char* kId = "Id";
constexpr const char* kName = "Name";
constexpr const char* kCommand = "Command";
constexpr const char* kImage = "Image";
constexpr const char* kKey = "Key";
constexpr const char* kMenu = "Menu";
constexpr const char* kCommands = "Commands";
constexpr const char* kCount = "Count";

// Ties a stored name to its member, so that reading and writing run over the same table and a new
// option needs just one more row there.
struct OptionField {
    const char* name;
    bool CustomizeOptions::*member;
};

constexpr OptionField kOptionFields[] = {
    {"RecentlyUsedFirst", &CustomizeOptions::recentlyUsedFirst},
    {"FullMenusAfterDelay", &CustomizeOptions::fullMenusAfterDelay},
    {"MenuAnimations", &CustomizeOptions::menuAnimations},
    {"MenuShadows", &CustomizeOptions::menuShadows},
    {"TextLabels", &CustomizeOptions::textLabels},
};

QString Name(const char* key) { return QLatin1String(key); }

// Plain decimal digits only: no sign, blank or other base that a looser
// reading would take.
bool ReadNumber(QSettings& settings, const char* key, quint64 max, quint64& value) {
    const QVariant stored = settings.value(Name(key));
    // A value read from a file comes as a string, one set earlier in the same run may still be a
    // number; both are then checked as text.
    if (stored.typeId() != QMetaType::QString && !stored.canConvert<quint64>()) return false;
    const QString text = stored.toString();
    // The largest 64-bit number has 20 digits. Twenty nines pass here but overflow in the
    // conversion below, which then reports failure.
    if (text.isEmpty() || text.size() > 20) return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    bool ok = false;
    value = text.toULongLong(&ok);
    // The value is already overwritten when this is false, so callers use it only on true.
    return ok && value <= max;
}

bool ReadCommand(QSettings& settings, const char* key, CommandId& id) {
    quint64 value = 0;
    // The type's own maximum is the limit, so the cast below cannot wrap to another command.
    if (!ReadNumber(settings, key, std::numeric_limits<CommandId>::max(), value)) return false;
    id = static_cast<CommandId>(value);
    return true;
}

bool ReadText(QSettings& settings, const char* key, QString& text) {
    const QVariant stored = settings.value(Name(key));
    // An unquoted comma in a hand-edited file makes QSettings return a list, which is refused
    // here.
    if (stored.typeId() != QMetaType::QString) return false;
    text = stored.toString();
    return text.size() <= kWorkspaceMaxNameLength;
}

// Runs `readEntry` on each entry of array `name` that has at most `limit`
// entries; false, reading none, when the array is longer.
template <typename ReadEntry>
bool ReadArray(QSettings& settings, const char* name, int limit, ReadEntry readEntry) {
    // A missing array has size 0 and so counts as fitting. The stated size is compared before any
    // entry is read, so a file that claims a billion entries costs no time.
    const int size = settings.beginReadArray(Name(name));
    const bool fits = size <= limit;
    for (int i = 0; fits && i < size; ++i) {
        settings.setArrayIndex(i);
        readEntry();
    }
    // Needed for an array that is too long as well; otherwise later keys would be looked up inside
    // it.
    settings.endArray();
    return fits;
}

bool ReadButton(QSettings& settings, ToolBarButton& button) {
    if (!ReadCommand(settings, kCommand, button.id)) return false;
    // The image is optional: without the key the button keeps its default, but a key with a bad
    // value fails the button.
    if (!settings.contains(Name(kImage))) return true;
    quint64 image = 0;
    if (!ReadNumber(settings, kImage, kWorkspaceMaxUserImage, image)) return false;
    button.userImage = static_cast<int>(image);
    return true;
}

bool ReadToolBar(QSettings& settings, ToolBarState& bar) {
    if (!ReadCommand(settings, kId, bar.id) || !ReadText(settings, kName, bar.name)) return false;
    // One bad button fails the whole bar, so a bar saved with six buttons never comes back with
    // five.
    bool whole = true;
    const bool fits = ReadArray(settings, kButtons, kWorkspaceMaxButtons, [&] {
        ToolBarButton button;
        if (ReadButton(settings, button)) bar.buttons.append(button);
        else whole = false;
    });
    return fits && whole;
}

void ReadToolBars(QSettings& settings, WorkspaceState& state) {
    QSet<CommandId> seen;
    ReadArray(settings, kToolBars, kWorkspaceMaxEntries, [&] {
        ToolBarState bar;
        // The first bar with a number wins. A bar that fails to read does not claim its number, so
        // a later good one can still use it.
        if (!ReadToolBar(settings, bar) || seen.contains(bar.id)) return;
        seen.insert(bar.id);
        state.toolBars.append(bar);
    });
}

// Only the text a key writes itself is taken: anything looser could read
// as some other key.
bool ReadKey(QSettings& settings, QKeySequence& key) {
    const QVariant stored = settings.value(Name(kKey));
    if (stored.typeId() != QMetaType::QString) return false;
    const QString text = stored.toString();
    key = QKeySequence::fromString(text, QKeySequence::PortableText);
    // "ctrl+s" parses but is written back as "Ctrl+S", so it is refused.
    return !key.isEmpty() && key.toString(QKeySequence::PortableText) == text;
}

void ReadKeys(QSettings& settings, WorkspaceState& state) {
    ReadArray(settings, kKeys, kWorkspaceMaxEntries, [&] {
        CommandId id = 0;
        if (!ReadCommand(settings, kCommand, id)) return;
        QList<QKeySequence> keys;
        bool whole = true;
        // The inner array has the outer one's name but lies within the entry, as in
        // Keys/1/Keys/1/Key.
        const bool fits = ReadArray(settings, kKeys, kWorkspaceMaxKeysPerCommand, [&] {
            QKeySequence key;
            if (ReadKey(settings, key)) keys.append(key);
            else whole = false;
        });
        // An empty list is kept, so a command stored without keys differs from one not stored. A
        // repeated command replaces the earlier entry.
        if (fits && whole) state.keys.insert(id, keys);
    });
}

void ReadRemovedMenuItems(QSettings& settings, WorkspaceState& state) {
    ReadArray(settings, kRemovedMenuItems, kWorkspaceMaxEntries, [&] {
        QString menu;
        if (!ReadText(settings, kMenu, menu)) return;
        QList<CommandId> ids;
        bool whole = true;
        const bool fits = ReadArray(settings, kCommands, kWorkspaceMaxButtons, [&] {
            CommandId id = 0;
            if (ReadCommand(settings, kCommand, id)) ids.append(id);
            else whole = false;
        });
        // An entry without commands removes nothing and is left out, as it is in writing.
        if (fits && whole && !ids.isEmpty()) state.removedMenuItems.insert(menu, ids);
    });
}

void ReadUsage(QSettings& settings, WorkspaceState& state) {
    ReadArray(settings, kUsage, kWorkspaceMaxEntries, [&] {
        CommandId id = 0;
        quint64 count = 0;
        if (!ReadCommand(settings, kCommand, id)) return;
        // The limit makes the narrowing below exact.
        if (!ReadNumber(settings, kCount, std::numeric_limits<quint32>::max(), count)) return;
        state.usage.insert(id, static_cast<quint32>(count));
    });
}

void ReadOptions(QSettings& settings, CustomizeOptions& options) {
    settings.beginGroup(Name(kOptions));
    for (const OptionField& option : kOptionFields) {
        const QString text = settings.value(Name(option.name)).toString();
        // A stored bool turns into these same words. Other text, such as "1" or "TRUE", leaves the
        // option at its default.
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            options.*(option.member) = text == QLatin1String("true");
        }
    }
    settings.endGroup();
}

void WriteToolBars(QSettings& settings, const QList<ToolBarState>& bars) {
    settings.beginWriteArray(Name(kToolBars), static_cast<int>(bars.size()));
    for (int i = 0; i < bars.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(Name(kId), bars[i].id);
        settings.setValue(Name(kName), bars[i].name);
        settings.beginWriteArray(Name(kButtons), static_cast<int>(bars[i].buttons.size()));
        for (int j = 0; j < bars[i].buttons.size(); ++j) {
            settings.setArrayIndex(j);
            settings.setValue(Name(kCommand), bars[i].buttons[j].id);
            // A negative image is left out, and ReadButton takes the missing key for the button's
            // own image.
            if (bars[i].buttons[j].userImage >= 0) settings.setValue(Name(kImage), bars[i].buttons[j].userImage);
        }
        // Returns to the bar's level, so that the next setArrayIndex moves to the next bar and not
        // to another button.
        settings.endArray();
    }
    settings.endArray();
}

void WriteKeys(QSettings& settings, const QHash<CommandId, QList<QKeySequence>>& keys) {
    settings.beginWriteArray(Name(kKeys), static_cast<int>(keys.size()));
    // A hash has no index, so entries are numbered as they come; their order may differ from one
    // save to the next.
    int i = 0;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        settings.setArrayIndex(i++);
        settings.setValue(Name(kCommand), it.key());
        settings.beginWriteArray(Name(kKeys), static_cast<int>(it.value().size()));
        for (int j = 0; j < it.value().size(); ++j) {
            settings.setArrayIndex(j);
            settings.setValue(Name(kKey), it.value()[j].toString(QKeySequence::PortableText));
        }
        settings.endArray();
    }
    settings.endArray();
}

void WriteRemovedMenuItems(QSettings& settings, const QHash<QString, QList<CommandId>>& removed) {
    // No size is given because empty lists are skipped below; QSettings then works it out from the
    // highest index written.
    settings.beginWriteArray(Name(kRemovedMenuItems));
    int i = 0;
    for (auto it = removed.cbegin(); it != removed.cend(); ++it) {
        if (it.value().isEmpty()) continue;
        // Counts only what is written: of three lists with the second empty, the others get
        // indexes 0 and 1, without a gap.
        settings.setArrayIndex(i++);
        settings.setValue(Name(kMenu), it.key());
        settings.beginWriteArray(Name(kCommands), static_cast<int>(it.value().size()));
        for (int j = 0; j < it.value().size(); ++j) {
            settings.setArrayIndex(j);
            settings.setValue(Name(kCommand), it.value()[j]);
        }
        settings.endArray();
    }
    settings.endArray();
}

void WriteUsage(QSettings& settings, const QHash<CommandId, quint32>& usage) {
    settings.beginWriteArray(Name(kUsage), static_cast<int>(usage.size()));
    int i = 0;
    for (auto it = usage.cbegin(); it != usage.cend(); ++it) {
        settings.setArrayIndex(i++);
        settings.setValue(Name(kCommand), it.key());
        settings.setValue(Name(kCount), it.value());
    }
    settings.endArray();
}

} // namespace

void WriteWorkspaceState(QSettings& settings, const WorkspaceState& state) {
    // Old sections go first: an array shrinking from five entries to three would otherwise leave
    // two stale ones in the store. Other keys in the store stay.
    for (const char* name : {kToolBars, kKeys, kRemovedMenuItems, kUsage, kOptions}) settings.remove(Name(name));
    WriteToolBars(settings, state.toolBars);
    WriteKeys(settings, state.keys);
    WriteRemovedMenuItems(settings, state.removedMenuItems);
    WriteUsage(settings, state.usage);
    settings.beginGroup(Name(kOptions));
    for (const OptionField& option : kOptionFields) settings.setValue(Name(option.name), state.options.*(option.member));
    settings.endGroup();
}

WorkspaceState ReadWorkspaceState(QSettings& settings) {
    // Starts from the defaults, and each reader adds only what passed its checks, so an empty
    // store gives the default state.
    WorkspaceState state;
    ReadToolBars(settings, state);
    ReadKeys(settings, state);
    ReadRemovedMenuItems(settings, state);
    ReadUsage(settings, state);
    ReadOptions(settings, state.options);
    return state;
}

} // namespace platform
