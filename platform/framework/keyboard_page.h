#pragma once

#include <QWidget>

class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;

namespace platform {

class FrameCustomization;

// The keys of each command: assign a new one (taken from any command that
// had it), remove one, or put every key back as it was.
class KeyboardPage : public QWidget {
public:
    explicit KeyboardPage(FrameCustomization& customization);

    QListWidget* Commands() const { return commands_; }
    QListWidget* CurrentKeys() const { return keys_; }
    QKeySequenceEdit* NewKey() const { return newKey_; }

    void Assign();
    void RemoveKey();
    void ResetAll();

private:
    void FillCommands();
    void FillKeys();

    FrameCustomization& customization_;
    QComboBox* categories_;
    QListWidget* commands_;
    QListWidget* keys_;
    QKeySequenceEdit* newKey_;
    QLabel* owner_;
};

} // namespace platform
