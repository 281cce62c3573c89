/*
 * Registers a SQLite file system that wraps the default one and counts the syncs asked for on one
 * thread. The block that SQLite allocates for an open file holds a `File` and, right behind it,
 * the real file object; calls arrive with the first and are passed on with the second. `Open` sets
 * up that pair and the method table, and `Sync` reaches the counter through the file's `owner`.
 */
#include "support/disk_syncs.hpp"

namespace Testing {

// SQLite sees only `base`, which has to stay the first member, so that a pointer to it is also a
// pointer to the whole.
struct SyncsOnThisThread::File {
    sqlite3_file base;
    SyncsOnThisThread* owner;
    /// The default's own, which follows.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

namespace {

using File = SyncsOnThisThread::File;

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

/// Every method but the sync passes the default's file on.
void Forward(sqlite3_io_methods& methods) {
    // The lambdas capture nothing, as SQLite's table holds plain function pointers; they find the
    // real file through their argument.
    methods.xClose = [](sqlite3_file* f) { return Methods(f).xClose(Real(f)); };
    methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Methods(f).xRead(Real(f), data, amount, offset);
    };
    methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return Methods(f).xWrite(Real(f), data, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Real(f), size); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Real(f), size); };
    methods.xLock = [](sqlite3_file* f, int lock) { return Methods(f).xLock(Real(f), lock); };
    methods.xUnlock = [](sqlite3_file* f, int lock) { return Methods(f).xUnlock(Real(f), lock); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* held) {
        return Methods(f).xCheckReservedLock(Real(f), held);
    };
    methods.xFileControl = [](sqlite3_file* f, int operation, void* argument) {
        return Methods(f).xFileControl(Real(f), operation, argument);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return Methods(f).xSectorSize(Real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Real(f)); };
    methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
        return Methods(f).xShmMap(Real(f), region, size, extend, memory);
    };
    methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Methods(f).xShmLock(Real(f), offset, n, flags);
    };
    methods.xShmBarrier = [](sqlite3_file* f) { Methods(f).xShmBarrier(Real(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int remove) { return Methods(f).xShmUnmap(Real(f), remove); };
    methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** page) {
        return Methods(f).xFetch(Real(f), offset, amount, page);
    };
    methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Methods(f).xUnfetch(Real(f), offset, page);
    };
}

}  // namespace

SyncsOnThisThread::SyncsOnThisThread() : real_(sqlite3_vfs_find(nullptr)), thread_(std::this_thread::get_id()) {
    // Copied whole, so that calls other than opening go straight to the default's functions.
    vfs_ = *real_;
    vfs_.zName = "syncs-on-this-thread";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    // The 1 makes it the default, so a database opened without naming a file system uses it.
    sqlite3_vfs_register(&vfs_, 1);
}

SyncsOnThisThread::~SyncsOnThisThread() { sqlite3_vfs_unregister(&vfs_); }

int SyncsOnThisThread::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<SyncsOnThisThread*>(vfs->pAppData);
    File& wrapper = Of(file);
    wrapper.owner = self;
    // SQLite calls xClose after a failed open only if the methods are set, so they stay null until
    // the real file has some.
    wrapper.base.pMethods = nullptr;
    const int result = self->real_->xOpen(self->real_, name, wrapper.Real(), flags, outFlags);
    // Decided by the methods rather than by the result: a real file that has them must be closed
    // even if opening failed.
    if (wrapper.Real()->pMethods) {
        // Starting from the real table keeps its version number, which tells SQLite which of the
        // optional methods it may call.
        self->methods_ = *wrapper.Real()->pMethods;
        Forward(self->methods_);
        self->methods_.xSync = Sync;
        wrapper.base.pMethods = &self->methods_;
    }
    return result;
}

int SyncsOnThisThread::Sync(sqlite3_file* file, int flags) {
    SyncsOnThisThread& owner = *Of(file).owner;
    // Syncs on other threads still reach the disk but aren't counted.
    if (std::this_thread::get_id() == owner.thread_) ++owner.count_;
    return Methods(file).xSync(Real(file), flags);
}

}  // namespace Testing
