/*
 * Reads and replaces whole files through C streams that close themselves, and locates the assets
 * from the running program's own path.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace gabblo::Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A failed open gives a null pointer, for which `fclose` is not called. The `e` in the modes used
// here keeps the descriptor from being inherited by a program that this one executes.
File Open(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    const File file = Open(path, "rbe");
    if (!file) return std::nullopt;

    std::string contents;
    char block[1 << 14];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
    // `fread` returns 0 at the end and on an error alike; without this check a partly read file
    // would pass for a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // In the same folder as the target, because a rename is atomic only within one file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const File file = Open(temporary, "wbe");
    const bool written = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + temporary.string());
    std::filesystem::rename(temporary, path);

    // The new name survives a power cut only once the folder is on disk too.
    if (const File directory = Open(folder, "re")) fsync(fileno(directory.get()));
}

std::filesystem::path AssetDirectory() {
    // `/usr/bin/gabblo` gives `/usr/share/gabblo`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "gabblo";
}

}  // namespace gabblo::Files
