// Reading and writing saved values: plain integers and floats, protected (enciphered) values,
// stage open flags and crown codes. Every call goes to the preference store; nothing is cached.
#pragma once

#include <string>
#include <string_view>

namespace sandtown::saved {

int ReadInt(std::string_view key, int fallback);
void WriteInt(std::string_view key, int value);
float ReadFloat(std::string_view key, float fallback);
void WriteFloat(std::string_view key, float value);
std::string ReadText(std::string_view key, std::string_view fallback);
void WriteText(std::string_view key, std::string_view value);

// A protected whole number: cipher text of its decimal text. A stored text equal to the
// fallback's decimal text is the fallback without deciphering. A value that does not
// decipher or does not parse reads as the fallback with one log line naming the key, and the
// stored text is left as it is until the next write.
int ReadProtectedInt(std::string_view key, int fallback);
void WriteProtectedInt(std::string_view key, int value);
// A protected text, read and repaired the same way.
std::string ReadProtectedText(std::string_view key, std::string_view fallback);
void WriteProtectedText(std::string_view key, std::string_view value);

// "True" / "False"; read ignoring letter case and surrounding blanks, absent reads false.
// Any other text reads false, with a log line.
bool ReadFlag(std::string_view key);
void WriteFlag(std::string_view key, bool value);

// A decimal text, absent reads 0; text that does not parse reads 0, with a log line.
int ReadCode(std::string_view key);
void WriteCode(std::string_view key, int value);

}  // namespace sandtown::saved
