#pragma once

#include <QString>
#include <cstdint>

#include "res/language.h"

namespace platform {
class CommandTarget;
class LookManager;
class RecentFileList;
} // namespace platform

// What the main frame needs of the application that made it, so the frame
// knows no application class: the application's commands come last in the
// frame's routing, and the frame keeps the application's look.
class MainFrameHost {
public:
    virtual ~MainFrameHost() = default;

    virtual platform::CommandTarget& ApplicationTarget() = 0;
    // The look (a look command's number) the application keeps.
    virtual std::uint32_t ApplicationLook() const = 0;
    virtual void SetApplicationLook(std::uint32_t look) = 0;
    // True when the tool bar is to use its 24-bit image strip.
    virtual bool HighColorImages() const = 0;
    virtual platform::LookManager& Looks() = 0;
    virtual platform::RecentFileList& RecentFiles() = 0;
    // The language the window shows in this run.
    virtual res::Language DisplayLanguage() const = 0;
    // The caption's own part, after the document title.
    virtual QString WindowTitle() const = 0;
    // Called just before the frame restores its workspace.
    virtual void PreLoadState() = 0;
};
