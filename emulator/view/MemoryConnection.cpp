#include "MemoryConnection.h"

#include "emulator/platform/Files.h"

namespace ondrixal::view {

MemoryReader* MemoryConnection::at(const std::string& path)
{
    const std::string identity = identityOf(path);
    if (identity == identity_ && path == path_)
        return reader_.get();
    if (reader_ || !identity_.empty() || path != path_)
        ++epoch_;
    reader_.reset();
    path_ = path;
    identity_.clear();
    if (identity.empty())
        return nullptr;
    requireRegularOrMissing(path);
    if (MemoryReader::stillBeingMade(path))
        return nullptr;
    reader_ = std::make_unique<MemoryReader>(path);
    identity_ = identity;
    return reader_.get();
}

int64_t MemoryConnection::version(const std::string& path)
{
    try {
        MemoryReader* reader = at(path);
        // An epoch moves the version by far more than the commits between two looks.
        return (epoch_ << 32) + (reader ? reader->dataVersion() : 0);
    } catch (const std::exception&) {
        reset();
        return -1 - epoch_;
    }
}

void MemoryConnection::reset()
{
    if (reader_ || !identity_.empty())
        ++epoch_;
    reader_.reset();
    identity_.clear();
}

} // namespace ondrixal::view
