#include "admin/screens/archive_boxes.h"

#include "platform/base/dates.h"

namespace tw {

TextBox ArchiveBoxes::box(const QString& caption)
{
    TextBox shown = text_box(caption).read_only();
    auto* line = qobject_cast<QLineEdit*>(&shown.widget());
    return shown.on_enter([line] { line->setSelection(0, 20); });
}

void ArchiveBoxes::show(const std::optional<BackupArchive>& archive)
{
    archive_ = archive;
    file_.set_text(archive ? archive->file.text() : QString());
    time_.set_text(archive ? short_date_time(archive->time) : QString());
}

} // namespace tw
