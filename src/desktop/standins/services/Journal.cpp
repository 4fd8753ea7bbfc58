/*
 * Rotates a file of JSON lines once, at construction, then reopens it for each line appended.
 */
#include "desktop/standins/services/Journal.h"

#include <fstream>

#include "base/Json.h"

namespace gabblo {
namespace {

// 2,097,152 bytes; a file of exactly that size is kept.
constexpr std::uintmax_t largeBytes = 2 << 20;

}  // namespace

Journal::Journal(std::filesystem::path file) : file(std::move(file)) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(File().parent_path(), error);
    // On failure `file_size` returns the largest value, so `!error` keeps a missing file from
    // being renamed.
    if (fs::file_size(File(), error) > largeBytes && !error) fs::rename(File(), fs::path(File()) += ".old", error);
}

void Journal::Append(const Json& entry) {
    if (failing) throw std::runtime_error("The service is not available.");
    const std::lock_guard lock(mutex);
    std::ofstream(file, std::ios::app) << DumpJson(entry) + '\n';
}

}  // namespace gabblo
