/*
 * Logs every change to a wrapped preference store around the call that makes it, then replays the
 * log to work out which values each key may hold after a kill. ReadOperations turns the lines back
 * into operations in file order, and KeysNotAsJournaled folds these into one Allowed per key and
 * compares it with the store. RestartJournal writes the same line format, so writer and parser
 * must change together. An "ack" names no key and belongs to the latest "begin", so writes through
 * the journal must not overlap.
 */
#include "soak/write_journal.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace soak {
namespace {

// Keys and texts may hold blanks and line breaks (wrapped Base64), so they are written in hex.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that a byte from 0x80 up cannot give a negative index.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::string Unhex(std::string_view hex) {
    if (hex.size() % 2) throw std::runtime_error("odd hex text");
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// The letter keeps the type, so integer 1 and float 1 stay distinct. A float goes out as its bit
// pattern, which reads back exactly: 0.5f becomes "f:1056964608".
std::string ValueToken(const engine::PreferenceValue& value) {
    if (auto* n = std::get_if<std::int32_t>(&value)) return "i:" + std::to_string(*n);
    if (auto* f = std::get_if<float>(&value)) return "f:" + std::to_string(std::bit_cast<std::uint32_t>(*f));
    return "t:" + Hex(std::get<std::string>(value));
}

engine::PreferenceValue ParseValue(const std::string& token) {
    const std::string body = token.substr(2);
    if (token.starts_with("i:")) return static_cast<std::int32_t>(std::stol(body));
    if (token.starts_with("f:")) return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(body)));
    if (token.starts_with("t:")) return Unhex(body);
    throw std::runtime_error("unknown value " + token);
}

using Stored = std::optional<engine::PreferenceValue>;  // none: the key is absent

// Floats by their bits, so that a NaN equals itself.
bool Same(const Stored& a, const Stored& b) {
    if (!a || !b) return !a && !b;
    // Past this check both hold the same type, so std::get<float> on `b` cannot throw.
    if (a->index() != b->index()) return false;
    if (auto* f = std::get_if<float>(&*a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*b));
    return *a == *b;
}

// What a key may hold: anything (never written under the journal), or one of some states.
struct Allowed {
    bool anything = true;
    std::vector<Stored> states;

    void Acknowledged(Stored state) {
        anything = false;
        states = {std::move(state)};
    }
    // Adds to the possible states: 5 acknowledged and then 6 only begun admits both. A key that
    // may hold anything stays so, since one more state would not narrow it.
    void MaybeDone(Stored state) {
        if (!anything) states.push_back(std::move(state));
    }
    bool Admits(const Stored& state) const {
        if (anything) return true;
        for (const Stored& s : states)
            if (Same(s, state)) return true;
        return false;
    }
};

struct Operation {
    enum Kind { Set, Delete, DeleteAll } kind;
    std::string key;
    Stored value;
    bool acknowledged = false;
};

std::vector<Operation> ReadOperations(const std::filesystem::path& journal) {
    std::ifstream in(journal);
    std::vector<Operation> operations;
    // A journal that cannot be opened reads as empty text and gives no operations.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    // A last line without its line end was cut by the kill before its write began.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::istringstream line(text.substr(start, end - start));
        std::string word, key, value;
        line >> word;
        if (word == "ack") {
            if (operations.empty())
                throw std::runtime_error("an acknowledgement before any write in " + journal.string());
            operations.back().acknowledged = true;
            continue;
        }
        if (word != "begin") throw std::runtime_error("unreadable journal line in " + journal.string());
        line >> word;
        if (word == "set") {
            // The "k:" before the hex keeps an empty key a token of its own; without it, >> would
            // take the value as the key.
            line >> key >> value;
            operations.push_back({Operation::Set, Unhex(key.substr(2)), ParseValue(value)});
        } else if (word == "delete") {
            line >> key;
            operations.push_back({Operation::Delete, Unhex(key.substr(2)), std::nullopt});
        } else if (word == "delete-all") {
            operations.push_back({Operation::DeleteAll, {}, std::nullopt});
        } else {
            throw std::runtime_error("unknown write " + word + " in " + journal.string());
        }
    }
    return operations;
}

}  // namespace

// O_APPEND keeps the lines of earlier runs, so one journal can span several kills.
JournaledStore::JournaledStore(std::unique_ptr<engine::PreferenceStore> inner, const std::filesystem::path& journal)
    : inner_(std::move(inner)), fd_(::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw std::runtime_error("cannot open the journal " + journal.string() + ": " + std::strerror(errno));
}

JournaledStore::~JournaledStore() { ::close(fd_); }

// One write(2) per line, straight to the file: a killed process loses no line it wrote.
void JournaledStore::Append(const std::string& line) {
    const std::string text = line + '\n';
    // write(2) may take only part of the text, so the loop goes on from what is done.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd_, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) throw std::runtime_error(std::string("cannot write the journal: ") + std::strerror(errno));
        done += static_cast<std::size_t>(wrote);
    }
}

// The intent must come first, or a kill just after the store's write would leave a value the
// journal never named. The "ack" must come last, as it rules out the earlier value. If the inner
// call throws, no "ack" is written and both values stay possible.
void JournaledStore::Set(std::string_view key, engine::PreferenceValue value) {
    Append("begin set k:" + Hex(key) + " " + ValueToken(value));
    inner_->Set(key, std::move(value));
    Append("ack");
}

void JournaledStore::DeleteKey(std::string_view key) {
    Append("begin delete k:" + Hex(key));
    inner_->DeleteKey(key);
    Append("ack");
}

void JournaledStore::DeleteAll() {
    Append("begin delete-all");
    inner_->DeleteAll();
    Append("ack");
}

std::vector<std::string> KeysNotAsJournaled(const std::filesystem::path& journal,
                                            const engine::PreferenceStore& store) {
    // Sorted, so the wrong keys come back in key order.
    std::map<std::string, Allowed> keys;
    Allowed others;  // every key not named since the last delete-all
    for (Operation& op : ReadOperations(journal)) {
        if (op.kind == Operation::DeleteAll) {
            // Reaches the keys named so far; `others` carries the same effect to keys named later.
            // With 5 acknowledged for a key, an unacknowledged delete-all leaves 5 or absent, an
            // acknowledged one only absent.
            for (auto& [key, allowed] : keys) op.acknowledged ? allowed.Acknowledged({}) : allowed.MaybeDone({});
            op.acknowledged ? others.Acknowledged({}) : others.MaybeDone({});
            continue;
        }
        // Copies `others` only when the key is first named. After an acknowledged delete-all it
        // starts as absent, so a write of 2 that was only begun admits absent or 2.
        Allowed& allowed = keys.try_emplace(op.key, others).first->second;
        // A write that may not have happened leaves the earlier state possible too.
        op.acknowledged ? allowed.Acknowledged(op.value) : allowed.MaybeDone(op.value);
    }
    // Brings in stored keys the journal does not name: they pass while `others` admits anything,
    // and are reported once a delete-all was acknowledged.
    for (const std::string& key : store.Keys()) keys.try_emplace(key, others);
    std::vector<std::string> wrong;
    for (const auto& [key, allowed] : keys)
        if (!allowed.Admits(store.Get(key))) wrong.push_back(key);
    return wrong;
}

void RestartJournal(const std::filesystem::path& journal, const engine::PreferenceStore& store) {
    std::ofstream out(journal, std::ios::trunc);
    // The acknowledged delete-all makes every key not listed below count as absent, so a key that
    // turns up later without a journaled write is reported.
    out << "begin delete-all\nack\n";
    for (const std::string& key : store.Keys())
        out << "begin set k:" << Hex(key) << ' ' << ValueToken(*store.Get(key)) << "\nack\n";
    // Flushed here because the stream buffers, and an error met in its destructor would go
    // unreported.
    if (!out.flush()) throw std::runtime_error("cannot write the journal " + journal.string());
}

}  // namespace soak
