#include "platform/IniService.h"

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "platform/IniDocument.h"
#include "platform/TextEncoding.h"

#include <ctime>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

constexpr std::string_view kLineBreaking("\r\n\0", 3);

bool fitsOnALine(std::string_view text) {
    return text.find_first_of(kLineBreaking) == text.npos;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Names that would read back as something else (another section, a comment, a key cut at the
// '=') are refused like line breaks.
bool isValidSection(std::string_view section) {
    return fitsOnALine(section) && section.find(']') == section.npos && !trimmed(section).empty();
}

bool isValidKey(std::string_view key) {
    const std::string_view name = trimmed(key);
    return fitsOnALine(key) && key.find('=') == key.npos && !name.empty() && name.front() != ';' &&
           name.front() != '[';
}

// What stat tells of a file; equal stamps mean an unchanged file, except for a change made
// within the file system's timestamp granularity (see CachedFile::trusted).
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

FileStamp stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t nowNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

std::size_t contentHash(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

struct CachedFile {
    IniDocument document = IniDocument();
    FileStamp stamp;            // of the file as last read or written
    std::size_t hash = 0;       // of its bytes
    std::int64_t checkedAt = 0; // when stamp and bytes were last seen to belong together
    bool unreadable = false;    // there but not readable (or no regular file): never overwritten
    int batchDepth = 0;
    bool pendingWrite = false;
    bool recheck = false; // a batch looks at the disk again before its next read or edit

    // A file changed again within one tick of the file system's clock keeps its stamp. The
    // stamp alone is trusted once it was checked a safe time after the modification; until
    // then the bytes are compared as well.
    bool trusted() const {
        const bool coarseClock = stamp.modified.tv_nsec == 0; // a file system with whole seconds
        const std::int64_t margin = coarseClock ? 3'000'000'000 : 20'000'000;
        return checkedAt - nanoseconds(stamp.modified) >= margin;
    }
};

} // namespace

struct IniService::Impl {
    std::unordered_map<std::string, CachedFile> files;
    std::unordered_set<std::string> sweptFiles; // files whose stale temporaries are gone

    // The parsed file, current with the disk unless a batch holds pending edits.
    CachedFile& current(const std::string& path) {
        auto found = files.find(path);
        if (found != files.end() && found->second.batchDepth > 0 && !found->second.recheck)
            return found->second;
        // A batch carries on over a fresh look at the file.
        const int batchDepth = found != files.end() ? found->second.batchDepth : 0;
        if (found != files.end())
            found->second.recheck = false;

        const std::int64_t checkTime = nowNanoseconds();
        const FileStamp stamp = stampOf(path);
        if (found != files.end() && found->second.stamp == stamp) {
            CachedFile& cached = found->second;
            if (!stamp.exists || cached.trusted())
                return cached;
        }
        std::optional<std::string> bytes;
        if (stamp.exists)
            bytes = readRegularFile(path);
        const std::size_t hash = bytes ? contentHash(*bytes) : 0;
        if (found != files.end() && found->second.stamp == stamp && bytes &&
            found->second.hash == hash && !found->second.unreadable) {
            found->second.checkedAt = checkTime;
            return found->second;
        }

        CachedFile fresh{
            .document = IniDocument(bytes ? decodeFileText(std::move(*bytes)) : std::string()),
            .stamp = stamp,
            .hash = hash,
            .checkedAt = checkTime,
            .unreadable = stamp.exists && !bytes,
            .batchDepth = batchDepth,
        };
        if (found != files.end())
            return found->second = std::move(fresh);
        return files.emplace(path, std::move(fresh)).first->second;
    }

    // Writes the document out, or leaves it for the end of the batch.
    bool commit(const std::string& path, CachedFile& file) {
        if (file.batchDepth > 0) {
            file.pendingWrite = true;
            return true;
        }
        return write(path, file);
    }

    // A failed write drops the cached edits, so that reads go back to what the disk holds; a
    // batch then goes on from there. After a write within a batch the next access looks at the
    // disk again, as another program may change the file while a message box waits.
    bool write(const std::string& path, CachedFile& file) {
        file.pendingWrite = false;
        if (sweptFiles.insert(path).second)
            removeStaleTemporaries(path);
        const std::int64_t writeTime = nowNanoseconds();
        const std::string text = file.document.text();
        if (!replaceFileAtomically(path, text)) {
            // Nothing is known of the file now: the next access reads it.
            const int batchDepth = file.batchDepth;
            file = CachedFile();
            file.batchDepth = batchDepth;
            file.recheck = true;
            return false;
        }
        file.stamp = stampOf(path);
        file.hash = contentHash(text);
        file.checkedAt = writeTime;
        file.recheck = file.batchDepth > 0;
        return true;
    }
};

IniService::IniService() : impl_(std::make_unique<Impl>()) {}
IniService::~IniService() = default;

std::string IniService::readIniText(const std::string& file, std::string_view section,
                                    std::string_view key, std::string_view defaultValue) {
    const auto value = impl_->current(file).document.find(section, key);
    return std::string(value ? *value : defaultValue);
}

void IniService::visitIniKeys(const std::string& file, std::string_view section,
                              const std::function<void(std::string_view)>& visit) {
    impl_->current(file).document.forEachKey(section, visit);
}

bool IniService::writeIniText(const std::string& file, std::string_view section,
                              std::string_view key, std::string_view value) {
    if (!isValidSection(section) || !isValidKey(key) || !fitsOnALine(value))
        return false;
    CachedFile& cached = impl_->current(file);
    if (cached.unreadable)
        return false;
    if (!cached.document.set(section, key, value))
        return true;
    return impl_->commit(file, cached);
}

bool IniService::removeIniKey(const std::string& file, std::string_view section,
                              std::string_view key) {
    CachedFile& cached = impl_->current(file);
    if (cached.unreadable)
        return false;
    if (!cached.document.remove(section, key))
        return true;
    return impl_->commit(file, cached);
}

IniService::Batch::Batch(IniService& service, std::string file)
    : service_(service), file_(std::move(file)) {
    ++service_.impl_->current(file_).batchDepth;
}

// Only the outermost batch writes; a caller that wants to know whether the edits reached the
// disk flushes before the end.
IniService::Batch::~Batch() {
    if (service_.impl_->files.at(file_).batchDepth == 1)
        (void)flush();
    --service_.impl_->files.at(file_).batchDepth;
}

bool IniService::Batch::flush() {
    CachedFile& cached = service_.impl_->files.at(file_);
    if (cached.pendingWrite)
        return service_.impl_->write(file_, cached);
    cached.recheck = true;
    return true;
}

} // namespace platform
