#include "setup/program_folder_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

tw::Completion set_up(const tw::Path& folder, const QStringList& settings_files)
{
    tw::Settings settings;
    for (const QString& file : settings_files) {
        const auto read = tw::read_settings_file(file);
        if (!read)
            return read.completion();
        settings.insert(settings.end(), read->begin(), read->end());
    }
    return tw::set_up_program_folder(folder, settings);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);

    const QCommandLineOption settings(
        "settings", "Store the name=value lines of FILE in the key store.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Makes a program folder for Tarnwick, or refreshes one and keeps its data.");
    parser.addHelpOption();
    parser.addOption(settings);
    parser.addPositionalArgument("FOLDER", "The program folder.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        std::cerr << parser.helpText().toStdString();
        return 2;
    }

    const tw::Completion outcome = set_up(parser.positionalArguments().first(), parser.values(settings));
    (outcome ? std::cout : std::cerr) << outcome.text().toStdString() << '\n';
    return outcome.code();
}
