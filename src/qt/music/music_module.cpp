// The music module: one media player per named player control, created the
// first time it plays.
//
// Music is a nicety: a machine without a sound device, or whose media
// libraries lack what playing an MP3 file needs, gets silence and the game
// plays on. Qt's media backends do not all fail gently there (a GStreamer
// installation without its base plugins crashes while a player is made, and
// the FFmpeg backend crashes in its render thread when there is no audio
// device), so nothing is made until the machine is known to be able to play.

#include <dlfcn.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QString>
#include <QUrl>
#include <map>
#include <system_error>

#include "qt/music_backend.h"

namespace {

// When the GStreamer backend plays (its library is loaded once the media
// devices have been asked for), whether its registry holds the elements a
// player of an MP3 file is built from: without them the backend crashes while
// the player is made instead of reporting an error. True for other backends.
bool GStreamerCanPlay() {
  void* gst = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (gst == nullptr) return true;
  using FindFactory = void* (*)(const char*);
  using Unref = void (*)(void*);
  auto find = reinterpret_cast<FindFactory>(dlsym(gst, "gst_element_factory_find"));
  auto unref = reinterpret_cast<Unref>(dlsym(gst, "gst_object_unref"));
  auto has = [&](const char* element) {
    void* factory = find(element);
    if (factory != nullptr) unref(factory);
    return factory != nullptr;
  };
  bool ok = find != nullptr && unref != nullptr;
  // The player's own pipeline, its audio output and its (unused) video output.
  for (const char* element : {"uridecodebin", "input-selector", "queue", "audioconvert", "audioresample", "volume",
                              "autoaudiosink", "videoconvert", "videoscale", "fakesink"})
    ok = ok && has(element);
  // And something that decodes MP3.
  ok = ok && (has("mpg123audiodec") || has("avdec_mp3"));
  dlclose(gst);
  return ok;
}

class MediaMusic final : public morvask::qt::MusicBackend {
 public:
  ~MediaMusic() override {
    for (auto& [key, p] : players_) {
      p.player->stop();
      delete p.player;
      delete p.output;
    }
  }

  void Play(const std::string& key, const std::filesystem::path& file) override {
    Stop(key);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;  // no track: silence
    if (!MachineCanPlay()) return;
    Player* p = PlayerFor(key);
    if (p == nullptr) return;
    p->player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    p->player->play();
  }

  void Stop(const std::string& key) override {
    auto it = players_.find(key);
    if (it != players_.end()) it->second.player->stop();
  }

 private:
  struct Player {
    QMediaPlayer* player = nullptr;
    QAudioOutput* output = nullptr;
  };

  // A sound device to play on, and a backend able to build a player: asked
  // before the first player is made, and again while there is no device (one
  // may be plugged in); a backend found lacking stays so.
  bool MachineCanPlay() {
    if (!backendOk_) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || QMediaDevices::audioOutputs().isEmpty()) return false;
    if (!backendChecked_) {
      backendChecked_ = true;
      backendOk_ = GStreamerCanPlay();
    }
    return backendOk_;
  }

  // The player of a control, made the first time; null when the backend
  // could not make one (the track is then silence, now and later).
  Player* PlayerFor(const std::string& key) {
    auto it = players_.find(key);
    if (it != players_.end()) return &it->second;
    Player p;
    p.output = new QAudioOutput(QMediaDevices::defaultAudioOutput());
    p.player = new QMediaPlayer();
    if (!p.player->isAvailable()) {
      delete p.player;
      delete p.output;
      backendOk_ = false;
      return nullptr;
    }
    p.player->setAudioOutput(p.output);
    // A track the backend cannot play (a damaged file, a missing decoder)
    // falls silent; the next track is tried afresh.
    QMediaPlayer* player = p.player;
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->stop(); });
    return &players_.emplace(key, p).first->second;
  }

  std::map<std::string, Player> players_;
  bool backendChecked_ = false;
  bool backendOk_ = true;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) morvask::qt::MusicBackend* morvask_create_music_backend() {
  return new MediaMusic();
}
