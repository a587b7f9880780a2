/*
 * Answers lookups regardless of letter case from listings kept in memory. Each lookup first
 * applies the waiting inotify notices, then asks for a watch on the folder; the system returns the
 * same number for a folder already watched, and that number is the key of its listing.
 */
#include "platform/base/spellings.h"

#include <QFile>
#include <QHash>

#include <dirent.h>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

namespace tw {
namespace {

/// The entries of a folder, under their names in lower case.
using Listing = QMultiHash<QString, QString>;

Listing list(const QByteArray& folder)
{
    Listing listing;
    if (DIR* stream = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(stream)) {
            const QString name = QFile::decodeName(entry->d_name);
            listing.insert(name.toLower(), name);
        }
        ::closedir(stream);
    }
    return listing;
}

class WatchedFolders {
public:
    QString find(const QByteArray& folder, const QString& name)
    {
        // A forked child must not take its parent's notices.
        if (owner_ != ::getpid() || !take_notices() || listings_.size() > most_folders)
            start_afresh();
        // The watch comes before the listing, so that a change made while the folder is read still
        // brings a notice.
        const int watch =
            ::inotify_add_watch(notices_, folder.constData(), IN_CREATE | IN_DELETE | IN_MOVE | IN_ONLYDIR);
        // A folder that cannot be watched is listed anew for each lookup; a missing one gives an
        // empty listing, and so the name as asked.
        if (watch < 0)
            return list(folder).value(name.toLower(), name);
        const auto [place, is_new] = listings_.try_emplace(watch);
        if (is_new)
            place->second = list(folder);
        return place->second.value(name.toLower(), name);
    }

private:
    // Beyond this many, the next lookup drops all listings, and closing the descriptor ends their
    // watches.
    static constexpr size_t most_folders = 256;

    void start_afresh()
    {
        if (notices_ >= 0)
            ::close(notices_);
        notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        owner_ = ::getpid();
        listings_.clear();
    }

    /// False when the system has lost some.
    bool take_notices()
    {
        alignas(inotify_event) char buffer[16384];
        for (ssize_t size; (size = ::read(notices_, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(at);
                // Nobody can tell which listings the lost notices concerned, so the caller
                // discards them all.
                if (notice->mask & IN_Q_OVERFLOW)
                    return false;
                apply(*notice);
                // Notices vary in length, as `len` counts the name and its padding.
                at += sizeof(inotify_event) + notice->len;
            }
        }
        return true;
    }

    void apply(const inotify_event& notice)
    {
        // The system has ended this watch, for instance because the folder was deleted.
        if (notice.mask & IN_IGNORED)
            listings_.erase(notice.wd);
        const auto place = listings_.find(notice.wd);
        if (place == listings_.end() || notice.len == 0)
            return;
        const QString name = QFile::decodeName(notice.name);
        // Removing first keeps a name that the listing already held from being entered twice.
        place->second.remove(name.toLower(), name);
        if (notice.mask & (IN_CREATE | IN_MOVED_TO))
            place->second.insert(name.toLower(), name);
    }

    int notices_ = -1;
    pid_t owner_ = 0;
    std::map<int, Listing> listings_;
};

} // namespace

QString spelling_in_folder(const QString& folder, const QString& name)
{
    // Never destroyed: tables that close as the program ends still look for their files.
    static auto& folders = *new WatchedFolders;
    return folders.find(QFile::encodeName(folder), name);
}

} // namespace tw
