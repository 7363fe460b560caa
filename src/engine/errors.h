// The failures the engine and the game raise. Callbacks that throw are caught by the engine.
#pragma once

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

}  // namespace engine
