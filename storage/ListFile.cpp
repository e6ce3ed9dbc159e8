#include "storage/ListFile.h"

#include <utility>

namespace storage {

ListFile::ListFile(std::string path, ListEncoding encoding)
    : path_(std::move(path)), name_(path_.empty() ? "standard output" : path_), encoding_(encoding), encoder_(encoding)
{
}

// Streaming takes a list of any size.
void ListFile::Begin(uint64_t)
{
    writer_.reset();
    output_.emplace(path_);
    writer_.emplace(output_->Fd(), output_->Name());
    encoder_ = ListEncoder(encoding_);
    bytes_ = 0;
}

void ListFile::Append(const char* data, std::size_t size)
{
    encoder_.Encode({data, size}, [this](const char* bytes, std::size_t count) { writer_->Append(bytes, count); });
    bytes_ += size;
}

void ListFile::Commit()
{
    if (!output_)
        return;
    encoder_.Finish([this](const char* bytes, std::size_t count) { writer_->Append(bytes, count); });
    writer_->Flush();
    output_->Commit();
}

}  // namespace storage
