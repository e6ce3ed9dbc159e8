#include "storage/ListFile.h"

#include <utility>

namespace storage {

ListFile::ListFile(std::string path)
    : path_(std::move(path)), name_(path_.empty() ? "standard output" : path_)
{
}

// Streaming takes a list of any size.
void ListFile::Begin(uint64_t)
{
    writer_.reset();
    output_.emplace(path_);
    writer_.emplace(output_->Fd(), output_->Name());
    bytes_ = 0;
}

void ListFile::Append(const char* data, std::size_t size)
{
    writer_->Append(data, size);
    bytes_ += size;
}

void ListFile::Commit()
{
    if (!output_)
        return;
    writer_->Flush();
    output_->Commit();
}

}  // namespace storage
