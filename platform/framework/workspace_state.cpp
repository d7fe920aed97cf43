#include "platform/framework/workspace_state.h"

#include <QSet>
#include <QUrl>
#include <limits>

namespace platform {
namespace {

constexpr char kHeader[] = "halvek-workspace 1";
constexpr int kMaxUserImage = 1 << 16;

struct OptionField {
    const char* name;
    bool CustomizeOptions::*member;
};

constexpr OptionField kOptionFields[] = {
    {"recentlyUsedFirst", &CustomizeOptions::recentlyUsedFirst},
    {"fullMenusAfterDelay", &CustomizeOptions::fullMenusAfterDelay},
    {"menuAnimations", &CustomizeOptions::menuAnimations},
    {"menuShadows", &CustomizeOptions::menuShadows},
    {"textLabels", &CustomizeOptions::textLabels},
};

QByteArray Encode(const QString& text) { return QUrl::toPercentEncoding(text); }
QString Decode(const QByteArray& bytes) { return QUrl::fromPercentEncoding(bytes); }

bool ReadNumber(const QByteArray& field, quint64 max, quint64& value) {
    bool ok = false;
    value = field.toULongLong(&ok);
    return ok && value <= max;
}

bool ReadCommand(const QByteArray& field, CommandId& id) {
    quint64 value = 0;
    if (!ReadNumber(field, std::numeric_limits<CommandId>::max(), value)) return false;
    id = static_cast<CommandId>(value);
    return true;
}

bool ReadButton(const QByteArray& field, ToolBarButton& button) {
    const QList<QByteArray> parts = field.split(':');
    if (parts.size() > 2 || !ReadCommand(parts[0], button.id)) return false;
    if (parts.size() == 1) return true;
    quint64 image = 0;
    if (!ReadNumber(parts[1], kMaxUserImage, image)) return false;
    button.userImage = static_cast<int>(image);
    return true;
}

bool ReadToolBar(const QList<QByteArray>& fields, ToolBarState& bar) {
    if (fields.size() != 4 || !ReadCommand(fields[1], bar.id)) return false;
    bar.name = Decode(fields[2]);
    if (bar.name.size() > kWorkspaceMaxNameLength) return false;
    if (fields[3].isEmpty()) return true;
    const QList<QByteArray> buttons = fields[3].split(',');
    if (buttons.size() > kWorkspaceMaxButtons) return false;
    for (const QByteArray& field : buttons) {
        ToolBarButton button;
        if (!ReadButton(field, button)) return false;
        bar.buttons.append(button);
    }
    return true;
}

bool ReadKeys(const QList<QByteArray>& fields, WorkspaceState& state) {
    CommandId id = 0;
    if (fields.size() != 3 || !ReadCommand(fields[1], id)) return false;
    QList<QKeySequence> keys;
    const QList<QByteArray> parts = fields[2].isEmpty() ? QList<QByteArray>{} : fields[2].split(';');
    if (parts.size() > kWorkspaceMaxKeysPerCommand) return false;
    for (const QByteArray& part : parts) {
        // Only the text a key writes itself is taken: anything looser could
        // read as some other key.
        const QString text = Decode(part);
        const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
        if (key.isEmpty() || key.toString(QKeySequence::PortableText) != text) return false;
        keys.append(key);
    }
    state.keys.insert(id, keys);
    return true;
}

bool ReadRemovedItems(const QList<QByteArray>& fields, WorkspaceState& state) {
    if (fields.size() != 3) return false;
    const QString menu = Decode(fields[1]);
    const QList<QByteArray> parts = fields[2].split(',');
    if (menu.size() > kWorkspaceMaxNameLength || parts.size() > kWorkspaceMaxButtons) return false;
    QList<CommandId> ids;
    for (const QByteArray& part : parts) {
        CommandId id = 0;
        if (!ReadCommand(part, id)) return false;
        ids.append(id);
    }
    state.removedMenuItems.insert(menu, ids);
    return true;
}

bool ReadUsage(const QList<QByteArray>& fields, WorkspaceState& state) {
    CommandId id = 0;
    quint64 count = 0;
    if (fields.size() != 3 || !ReadCommand(fields[1], id)) return false;
    if (!ReadNumber(fields[2], std::numeric_limits<quint32>::max(), count)) return false;
    state.usage.insert(id, static_cast<quint32>(count));
    return true;
}

bool ReadOption(const QList<QByteArray>& fields, WorkspaceState& state) {
    if (fields.size() != 3 || (fields[2] != "0" && fields[2] != "1")) return false;
    for (const OptionField& option : kOptionFields) {
        if (fields[1] == option.name) {
            state.options.*(option.member) = fields[2] == "1";
            return true;
        }
    }
    return false;
}

void ReadLine(const QByteArray& line, WorkspaceState& state, QSet<CommandId>& barsSeen) {
    const QList<QByteArray> fields = line.split('\t');
    const QByteArray& kind = fields[0];
    if (kind == "toolbar") {
        ToolBarState bar;
        if (ReadToolBar(fields, bar) && !barsSeen.contains(bar.id)) {
            barsSeen.insert(bar.id);
            state.toolBars.append(bar);
        }
    } else if (kind == "key") {
        ReadKeys(fields, state);
    } else if (kind == "menu") {
        ReadRemovedItems(fields, state);
    } else if (kind == "usage") {
        ReadUsage(fields, state);
    } else if (kind == "option") {
        ReadOption(fields, state);
    }
}

QByteArray JoinButtons(const QList<ToolBarButton>& buttons) {
    QList<QByteArray> fields;
    for (const ToolBarButton& button : buttons) {
        QByteArray field = QByteArray::number(button.id);
        if (button.userImage >= 0) field += ':' + QByteArray::number(button.userImage);
        fields.append(field);
    }
    return fields.join(',');
}

QByteArray JoinKeys(const QList<QKeySequence>& keys) {
    QList<QByteArray> fields;
    for (const QKeySequence& key : keys) fields.append(Encode(key.toString(QKeySequence::PortableText)));
    return fields.join(';');
}

QByteArray JoinIds(const QList<CommandId>& ids) {
    QList<QByteArray> fields;
    for (CommandId id : ids) fields.append(QByteArray::number(id));
    return fields.join(',');
}

} // namespace

QByteArray WriteWorkspaceState(const WorkspaceState& state) {
    QList<QByteArray> lines{kHeader};
    for (const ToolBarState& bar : state.toolBars) {
        lines.append("toolbar\t" + QByteArray::number(bar.id) + '\t' + Encode(bar.name) + '\t' + JoinButtons(bar.buttons));
    }
    for (auto it = state.keys.cbegin(); it != state.keys.cend(); ++it) {
        lines.append("key\t" + QByteArray::number(it.key()) + '\t' + JoinKeys(it.value()));
    }
    for (auto it = state.removedMenuItems.cbegin(); it != state.removedMenuItems.cend(); ++it) {
        if (!it.value().isEmpty()) lines.append("menu\t" + Encode(it.key()) + '\t' + JoinIds(it.value()));
    }
    for (auto it = state.usage.cbegin(); it != state.usage.cend(); ++it) {
        lines.append("usage\t" + QByteArray::number(it.key()) + '\t' + QByteArray::number(it.value()));
    }
    for (const OptionField& option : kOptionFields) {
        lines.append(QByteArray("option\t") + option.name + '\t' + (state.options.*(option.member) ? "1" : "0"));
    }
    return lines.join('\n') + '\n';
}

WorkspaceState ReadWorkspaceState(const QByteArray& bytes) {
    WorkspaceState state;
    if (bytes.size() > kWorkspaceMaxBytes) return state;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines[0] != kHeader) return state;
    QSet<CommandId> barsSeen;
    for (qsizetype i = 1; i < lines.size(); ++i) ReadLine(lines[i], state, barsSeen);
    return state;
}

} // namespace platform
