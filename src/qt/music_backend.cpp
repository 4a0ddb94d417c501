#include "qt/music_backend.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace morvask::qt {

std::unique_ptr<MusicBackend> LoadMusicModule(const std::filesystem::path& file) {
  const QString name = QString::fromStdString(file.string());
  if (!QFile::exists(name)) return nullptr;
  QLibrary library(name);
  // Kept loaded for the rest of the process: the players live in it.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  auto create = reinterpret_cast<MusicBackend* (*)()>(library.resolve("morvask_create_music_backend"));
  return create != nullptr ? std::unique_ptr<MusicBackend>(create()) : nullptr;
}

// The module sits beside the program in the build tree and under the
// library folder of an installed game.
std::unique_ptr<MusicBackend> LoadMusicBackend() {
  const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdString();
  for (const std::filesystem::path& file : {dir / "libmorvask_music.so", dir / "../lib/morvask/libmorvask_music.so"})
    if (auto music = LoadMusicModule(file)) return music;
  return nullptr;
}

}  // namespace morvask::qt
