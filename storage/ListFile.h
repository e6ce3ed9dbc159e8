#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/BufferedFdWriter.h"
#include "storage/ListEncoding.h"
#include "storage/OutputFile.h"

namespace storage {

// A generated list streamed into a file, or into standard output for the empty path:
// the destination kuiretto-gen's --output and the window's save share. The file is
// opened only when the generator begins writing, after its check and the width question,
// and a regular file is replaced on Commit only (OutputFile), so a refused setting, a
// cancelled question or a run that fails or stops leaves it as it was. Failures throw
// std::system_error naming the path as given.
//
// The list is written in `encoding` (ListEncoder) on its way into the file. The sink is
// told the total of the list the generator writes, and needs none: the file takes the
// list as it streams, in an encoding whose size (UTF-16's) is known only once written.
class ListFile {
public:
    explicit ListFile(std::string path, ListEncoding encoding = ListEncoding::Utf8);

    // The generator's sink.
    void Begin(uint64_t totalBytes);
    void Append(const char* data, std::size_t size);

    const std::string& Name() const { return name_; }
    // Bytes of the list so far, as the generator wrote them (before the encoding).
    uint64_t Bytes() const { return bytes_; }
    // True once the list goes to a temporary file that is to replace the file.
    bool ReplacesFile() const { return output_ && output_->ReplacesFile(); }
    // Writes what is still buffered and makes the list the output (OutputFile::Commit).
    void Commit();

private:
    std::string path_;
    std::string name_;
    ListEncoding encoding_;
    ListEncoder encoder_;
    std::optional<OutputFile> output_;
    std::optional<BufferedFdWriter> writer_;
    uint64_t bytes_ = 0;
};

}  // namespace storage
