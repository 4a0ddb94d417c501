#pragma once
// The game's music players. Playing music needs the media libraries, which
// take a noticeable share of start-up and memory; most windows never play a
// track. So the players live in a module of their own (src/qt/music/), built
// beside the program and loaded the first time a track plays.

#include <filesystem>
#include <memory>
#include <string>

namespace morvask::qt {

class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  // Plays `file` on the player named `key` (a form's player control), after
  // stopping what it played; an empty or missing file leaves it silent.
  virtual void Play(const std::string& key, const std::filesystem::path& file) = 0;
  virtual void Stop(const std::string& key) = 0;
};

// Loads the music module and makes its players; null when it cannot be
// loaded (the game then plays without music).
std::unique_ptr<MusicBackend> LoadMusicBackend();
// The same from one module file.
std::unique_ptr<MusicBackend> LoadMusicModule(const std::filesystem::path& file);

}  // namespace morvask::qt

// The module's one entry point, looked up by name when it is loaded.
extern "C" morvask::qt::MusicBackend* morvask_create_music_backend();
