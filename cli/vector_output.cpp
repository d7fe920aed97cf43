#include "cli/vector_output.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <variant>

#include "cli/vector_output_module.h"

namespace cli {
namespace {

// The folder halvek-cli runs from, with its trailing slash, as the kernel
// names it: neither the environment nor the current folder can move it.
std::optional<std::string> OwnFolder(std::string& failure) {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        failure = std::string("cannot find the folder of halvek-cli: ") +
                  (length < 0 ? std::strerror(errno) : "its path is too long");
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

// Where the module is: beside halvek-cli in the build folder, else in the
// private library folder of an installed tree. Both are fixed relative to
// halvek-cli itself, so nothing outside the installation can stand in.
std::string ModulePath(const std::string& folder) {
    const std::string beside = folder + HALVEK_VECTOR_MODULE;
    if (access(beside.c_str(), F_OK) == 0) return beside;
    return folder + HALVEK_VECTOR_MODULE_INSTALLED_DIR "/" HALVEK_VECTOR_MODULE;
}

// The module, opened by absolute path on first use and kept; the reason in
// English when it cannot be had.
std::variant<void*, std::string> OpenModule(std::string& module) {
    std::string failure;
    const std::optional<std::string> folder = OwnFolder(failure);
    if (!folder) return failure;
    module = ModulePath(*folder);
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::string("cannot load the SVG and PDF writer: ") + dlerror();
    void* adopt = dlsym(handle, kAdoptRegistrySymbol);
    if (adopt == nullptr) return "cannot load the SVG and PDF writer: " + module + " has no " + kAdoptRegistrySymbol;
    reinterpret_cast<RegistryAdopter>(adopt)(platform::InterruptRegistryInUse());
    return handle;
}

// The module's writer called `symbol`, or why it cannot be had.
template <class Writer>
std::variant<Writer, std::string> LoadWriter(const char* symbol) {
    static std::string module;
    static const std::variant<void*, std::string> handle = OpenModule(module);
    if (const auto* failure = std::get_if<std::string>(&handle)) return *failure;
    void* entry = dlsym(std::get<void*>(handle), symbol);
    if (entry == nullptr) return "cannot load the SVG and PDF writer: " + module + " has no " + symbol;
    return reinterpret_cast<Writer>(entry);
}

std::optional<std::string> ReasonOf(const char* reason) {
    if (reason == nullptr) return std::nullopt;
    return std::string(reason);
}

} // namespace

std::optional<std::string> WriteVectorFile(OutputFormat format, const PictureScene& scene,
                                           platform::ColorRef background, const std::string& path) {
    static const std::variant<VectorWriter, std::string> writer = LoadWriter<VectorWriter>(kVectorWriterSymbol);
    if (const auto* failure = std::get_if<std::string>(&writer)) return *failure;
    return ReasonOf(std::get<VectorWriter>(writer)(format, &scene, background, path.c_str()));
}

BookOutcome WriteBookFile(const BookJob& job) {
    static const std::variant<BookWriter, std::string> writer = LoadWriter<BookWriter>(kBookWriterSymbol);
    if (const auto* failure = std::get_if<std::string>(&writer)) return {1, *failure};
    BookOutcome outcome;
    std::get<BookWriter>(writer)(&job, &outcome);
    return outcome;
}

std::optional<std::string> WritePosterFile(const PictureScene& scene, const PosterGrid& grid, const std::string& path) {
    static const std::variant<PosterWriter, std::string> writer = LoadWriter<PosterWriter>(kPosterWriterSymbol);
    if (const auto* failure = std::get_if<std::string>(&writer)) return *failure;
    return ReasonOf(std::get<PosterWriter>(writer)(&scene, grid.columns, grid.rows, path.c_str()));
}

} // namespace cli
