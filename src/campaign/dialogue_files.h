#pragma once
// Dialogue files as the authoring tools handle them: a buffer of 73 texts of
// 80 characters (positions 0 to 71 hold the 72 lines of a dialogue file),
// the plain text form, and the fixed-record form, the whole buffer as one
// record of 5840 bytes without line ends. The dialogue editor and the debug
// screen's converter share the buffer; the files lie in the character data
// folder, and a typed name never reaches outside it.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

inline constexpr int DialogueBufferSize = 73;
inline constexpr int DialogueTextWidth = 80;
inline constexpr int DialogueFileLines = 72;
inline constexpr size_t DialogueRecordBytes = size_t{DialogueBufferSize} * DialogueTextWidth;

using DialogueBuffer = std::array<std::string, DialogueBufferSize>;

// The text cut or padded with blanks to 80 characters.
std::string FixedDialogueText(std::string_view text);

// A buffer of blank texts.
DialogueBuffer BlankDialogueBuffer();

// The buffer the editor and the converter share (it lives as long as the game).
DialogueBuffer& SharedDialogueBuffer(Game& g);

// The character data files the player names (decks, dialogue) are a few
// KiB; one far larger reads like a damaged file.
inline constexpr size_t CharacterDataFileMaxBytes = 256 * 1024;

enum class FileUse { Read, Write };

// The path of a file typed by name in the character data folder; nothing
// when the name is empty, holds a path separator or a parent-folder step, or
// would leave the program folder, with a "Can't" message. A file to be
// written is refused, with a message of its own, also when the character
// data folder is a link that leads out of the program folder: the game
// writes only inside its folder.
std::optional<std::filesystem::path> CharacterDataFile(Game& g, std::string_view folder, std::string_view name,
                                                       FileUse use = FileUse::Read);

// The bytes of a named character data file: a regular file (a link is
// followed) of at most CharacterDataFileMaxBytes, read without waiting on a
// FIFO; nothing otherwise.
std::optional<std::string> ReadCharacterDataFile(const std::filesystem::path& file);

// Reads the first 72 lines of a text file into positions 0 to 71, each cut
// or padded to 80. False (a "Can't" message, the buffer unchanged) when the
// file cannot be read (see ReadCharacterDataFile) or holds fewer than 72 lines.
bool ReadDialogueText(Game& g, const std::filesystem::path& file, DialogueBuffer& buffer);

// The whole buffer as one fixed record of 5840 bytes.
std::string DialogueRecord(const DialogueBuffer& buffer);

// Converts a dialogue text file in the character data folder to the
// fixed-record form: its first 72 lines into the buffer, then the whole
// buffer over the beginning of the file. False (with a message, nothing
// written) when the name is refused or the file cannot be read or written.
bool ConvertDialogueFile(Game& g, std::string_view name);

}  // namespace morvask::campaign
