#pragma once

#include "core/key_store.h"
#include "core/pub.h"
#include "core/run.h"
#include "intake/notice_store.h"
#include "platform/base/file_system.h"

#include <QDir>
#include <QTemporaryDir>

namespace tw::fuzz {

/// The least of a program folder that the intake needs, in a folder that is erased at the end.
class ScratchProgram {
public:
    ScratchProgram()
    {
        file_system().make_folder(outside() / "program/temp");
        // The fuzzer finds its corpus from the current folder.
        const QString fuzzers_folder = QDir::currentPath();
        enter_program_folder(outside() / "program");
        QDir::setCurrent(fuzzers_folder);
        take_program_folder();
        trninfo(pub.pub_default_location);
        std::ignore = open_key_store(pub.pub_default_location / key_store_name);
        pub.pub_ref_tab = notices(pub.pub_default_location / "notices.dbf");
    }
    ~ScratchProgram() { release_program_folder(); }

    /// Holds nothing but the program folder.
    Path outside() const { return root_.path(); }

private:
    QTemporaryDir root_;
};

} // namespace tw::fuzz
