// The failures the engine and the game raise. Callbacks that throw are caught by the engine.
#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

namespace engine {

// A required argument was absent or empty; carries the parameter's name.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& parameter)
        : std::invalid_argument("argument must not be empty: " + parameter), parameter_(parameter) {}
    const std::string& Parameter() const { return parameter_; }

private:
    std::string parameter_;
};

// A text was not in the expected form (Base64, a decimal number, a flag).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cipher text of a wrong length or with broken padding, or a failure of the cipher library.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to an object or component that has been destroyed, or was never set.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An index outside a list.
class IndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Why a file of the profile could not be written: no room left on the disk (or in the user's
// quota), or the file cannot be written at all (read-only, no permission, an I/O error).
enum class WriteFailure { DiskFull, CannotWrite };

inline WriteFailure WriteFailureOf(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT ? WriteFailure::DiskFull : WriteFailure::CannotWrite;
}

// A write that did not reach the disk for a reason outside the game: the same write may well
// succeed later, once there is room again or the file can be written.
class WriteError : public std::runtime_error {
public:
    WriteError(const std::string& message, WriteFailure failure) : std::runtime_error(message), failure_(failure) {}
    WriteFailure Failure() const { return failure_; }

private:
    WriteFailure failure_;
};

}  // namespace engine
