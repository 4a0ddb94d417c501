#include "qt/music_backend.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace morvask::qt {

// The module sits beside the program in the build tree and under the
// library folder of an installed game.
std::unique_ptr<MusicBackend> LoadMusicBackend() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QStringList candidates = {dir + QStringLiteral("/libmorvask_music.so"),
                                  dir + QStringLiteral("/../lib/morvask/libmorvask_music.so")};
  for (const QString& file : candidates) {
    if (!QFile::exists(file)) continue;
    QLibrary library(file);
    // Kept loaded for the rest of the process: the players live in it.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    auto create = reinterpret_cast<MusicBackend* (*)()>(library.resolve("morvask_create_music_backend"));
    if (create != nullptr) return std::unique_ptr<MusicBackend>(create());
  }
  return nullptr;
}

}  // namespace morvask::qt
