/*
 * Runs the program through the shell for the command line tests and collects what it did. RunCli
 * sends both output streams to files in the test's folder, reads them back with Slurp and deletes
 * them, so that FilesIn afterwards lists only what was there besides. Undated evens out two PDFs
 * for comparison.
 */
#include "tests/cli/cli_run.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace cli_test {

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

CliRun RunCli(const testing_support::TempFolder& folder, const std::string& arguments, const std::string& prefix,
              const std::string& program) {
    const std::string out = folder.File(".out"), err = folder.File(".err");
    // Folder and program are quoted against the shell, while prefix and arguments are left bare
    // for it to split and interpret.
    const std::string command = "cd '" + folder.path().string() + "' && " + prefix + " '" + program + "' " +
                                arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

std::vector<std::string> FilesIn(const testing_support::TempFolder& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path())) files.push_back(entry.path().filename().string());
    return files;
}

namespace {

// Blanks `length` bytes after every `key` in `bytes`: an updated PDF
// names its dates and identifier again in the update.
void Blank(std::string& bytes, const std::string& key, std::size_t length) {
    for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + key.size()))
        bytes.replace(at + key.size(), length, length, '0');
}

} // namespace

std::string Undated(std::string bytes) {
    Blank(bytes, "/CreationDate(D:", 14);
    Blank(bytes, "/CreationDate (D:", 14);  // as Qt writes it
    Blank(bytes, "/ModDate(D:", 14);
    // Two identifiers of 32 hex digits, with the two characters >< between them.
    Blank(bytes, "/ID[<", 32 + 2 + 32);
    return bytes;
}

} // namespace cli_test
