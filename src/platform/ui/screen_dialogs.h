#pragma once

#include "platform/base/dialogs.h"
#include "platform/base/seam.h"

namespace tw::ui {

/// The real message boxes, file pickers and notices, in place for as long as it lives.
class ScreenDialogs final : public Dialogs {
public:
    Answer ask(const Question& question) override;
    std::optional<Path> pick_file(const FileRequest& request) override;
    void show_notice(const QString& text, std::chrono::milliseconds duration) override;

private:
    Substitute<Dialogs> in_place_{*this};
};

} // namespace tw::ui
