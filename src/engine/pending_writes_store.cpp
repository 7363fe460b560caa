/*
 * Puts a queue of failed writes in front of another store. Each new write first tries to empty the
 * queue, then goes straight through, or joins the end if something is still queued or the awaited
 * place is failing. Reads lay the queue over the inner store, so callers see their latest values
 * wherever those are held. The save health gets a callback that runs the same flush, which is how
 * the queue can also empty without a new write.
 */
#include "engine/pending_writes_store.h"

#include <exception>
#include <set>
#include <utility>

#include "engine/log.h"

namespace engine {

PendingWritesStore::PendingWritesStore(std::unique_ptr<PreferenceStore> inner, SaveHealth& health, std::string place)
    : inner_(std::move(inner)), health_(health), place_(std::move(place)) {}

PendingWritesStore::~PendingWritesStore() {
    Flush();
    if (!kept_.empty()) {
        std::string keys;
        for (const Write& write : kept_) {
            if (!keys.empty()) keys += ", ";
            keys += write.kind == Kind::DeleteAll ? "(every key deleted)" : "\"" + write.key + "\"";
        }
        Log::Error(place_ + ": the game ends with " + std::to_string(kept_.size()) +
                   " writes that could not be saved, lost now: " + keys);
    }
    // The retry passed on in Report captures this object, which is about to go.
    health_.Forget(place_);
}

std::optional<PreferenceValue> PendingWritesStore::Get(std::string_view key) const {
    // Newest first, so a key set after a delete of everything is found before that delete hides
    // the inner store.
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        if (kept->kind == Kind::DeleteAll) return std::nullopt;
        if (kept->key == key) return kept->kind == Kind::Set ? std::optional(kept->value) : std::nullopt;
    }
    return inner_->Get(key);
}

void PendingWritesStore::Set(std::string_view key, PreferenceValue value) {
    Make({Kind::Set, std::string(key), std::move(value)});
}

void PendingWritesStore::DeleteKey(std::string_view key) { Make({Kind::Delete, std::string(key), {}}); }

void PendingWritesStore::DeleteAll() { Make({Kind::DeleteAll, {}, {}}); }

std::vector<std::string> PendingWritesStore::Keys() const {
    if (kept_.empty()) return inner_->Keys();
    // std::string orders its chars as unsigned, so the set is in byte order.
    std::set<std::string> keys;
    // A queued delete of everything can only stand first, and it hides all the inner store's keys.
    if (kept_.front().kind != Kind::DeleteAll) {
        for (std::string& key : inner_->Keys()) keys.insert(std::move(key));
    }
    for (const Write& kept : kept_) {
        if (kept.kind == Kind::Set) keys.insert(kept.key);
        if (kept.kind == Kind::Delete) keys.erase(kept.key);
    }
    return {keys.begin(), keys.end()};
}

void PendingWritesStore::Make(Write write) {
    Flush();
    // Writing past a queue that is not empty would let an older kept write land later and
    // overwrite this one.
    if (!kept_.empty() || Waiting()) return Keep(std::move(write));
    try {
        Apply(write);
    } catch (const WriteError& error) {
        // Apply took the write by const reference and copied its value, so it is still whole here.
        Keep(std::move(write));
        Report(error);
    }
}

void PendingWritesStore::Apply(const Write& write) {
    switch (write.kind) {
        case Kind::Set: inner_->Set(write.key, write.value); break;
        case Kind::Delete: inner_->DeleteKey(write.key); break;
        case Kind::DeleteAll: inner_->DeleteAll(); break;
    }
}

// Without an awaited place, nothing is ever held back.
bool PendingWritesStore::Waiting() const { return !awaited_.empty() && health_.Failing(awaited_); }

void PendingWritesStore::Flush() {
    if (kept_.empty() || Waiting()) return;
    while (!kept_.empty()) {
        try {
            Apply(kept_.front());
        } catch (const WriteError& error) {
            Report(error);
            // The failed write stays at the front with the rest behind it, so the next try resumes
            // there in the same order.
            return;
        } catch (const std::exception& error) {
            // Its caller heard nothing when it was kept and cannot hear of it now.
            Log::Error(place_ + ": dropped the kept write of \"" + kept_.front().key + "\": " + error.what());
        }
        // Reached by a write that landed and by one that was dropped, so a write that can never
        // succeed does not block those behind it.
        kept_.erase(kept_.begin());
    }
    health_.Written(place_);
}

void PendingWritesStore::Keep(Write write) {
    // Only the key's last write needs making; a delete of every key makes every write before it
    // pointless, so it is always the first one kept.
    if (write.kind == Kind::DeleteAll) {
        kept_.clear();
    } else {
        // With a delete of everything, a=1 and b=2 kept, setting a=3 leaves the delete, b=2, a=3.
        // The delete stays, since the inner store still holds the old keys.
        std::erase_if(kept_, [&write](const Write& kept) { return kept.kind != Kind::DeleteAll && kept.key == write.key; });
    }
    kept_.push_back(std::move(write));
}

void PendingWritesStore::Report(const WriteError& error) {
    health_.Failed(place_, error.Failure(), error.what(), [this] { Flush(); });
}

}  // namespace engine
