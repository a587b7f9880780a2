#include "core/run.h"

#include "core/program_hooks.h"
#include "core/pub.h"
#include "platform/base/file_system.h"
#include "platform/system/machine.h"
#include "platform/table/failures.h"
#include "platform/table/transaction.h"

namespace tw {
namespace {

std::unique_ptr<File> marker;
std::optional<int> exit_code_of_run;

} // namespace

void enter_program_folder(const Path& folder)
{
    const Path location = Path(folder.resolved()).folder_text();
    set_current_folder(location);

    // There are no drive letters here, so the folder is the whole of the location.
    pub.pub_default_drive.clear();
    pub.pub_default_directory = location;
    pub.pub_default_location = location;
    pub.pub_temp = location / "temp/";
    pub.pub_twx_bku_folder = location / "bku_twx/";
    pub.pub_twk_db1_dir = location / "twk_db1/";
    pub.pub_twk_db1 = pub.pub_twk_db1_dir / "twk_db1.dbc";
    exit_code_of_run.reset();
}

bool take_program_folder()
{
    const Path name = pub.pub_default_location / marker_name;
    auto file = file_system().open(name, name.exists() ? OpenMode::update : OpenMode::create);
    const bool taken = file->try_lock(File::Lock::exclusive);
    pub.pub_mxs_handle = taken ? 1 : -1;
    if (!taken)
        return false;
    marker = std::move(file);
    marker->resize(0);
    open_journal(pub.pub_default_location);
    return true;
}

void close_stored_data()
{
    if (program_hooks.close_contract_database)
        program_hooks.close_contract_database();
    close_all_tables();
    close_journal();
}

StoredDataAside::StoredDataAside()
{
    had_contract_database_ = program_hooks.close_contract_database && pub.pub_twk_db1.is_file();
    // The contract tables first, as the views hold them.
    tables_.emplace();
    if (program_hooks.close_contract_database)
        program_hooks.close_contract_database();
    close_journal();
}

StoredDataAside::~StoredDataAside()
{
    best_effort([this] { take_back(); });
}

void StoredDataAside::take_back()
{
    auto tables = std::exchange(tables_, std::nullopt);
    if (!tables || pub.pub_twx_status == RunState::terminating)
        return;
    open_journal(pub.pub_default_location);
    if (had_contract_database_ && program_hooks.open_contract_database && pub.pub_twk_db1.is_file())
        program_hooks.open_contract_database();
    tables->take_back();
}

void release_program_folder()
{
    const auto held_until_closed = std::move(marker);
    close_stored_data();
}

void end_program(int exit_code)
{
    exit_code_of_run = exit_code;
    tolerate(release_program_folder);
    if (program_hooks.exit_process)
        program_hooks.exit_process(exit_code);
}

std::optional<int> program_ended()
{
    return exit_code_of_run;
}

} // namespace tw
