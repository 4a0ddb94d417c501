// The music module: one media player per named player control, created the
// first time it plays.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QUrl>
#include <map>
#include <system_error>

#include "qt/music_backend.h"

namespace {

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
    Player& p = players_[key];
    if (p.player == nullptr) {
      p.output = new QAudioOutput();
      p.player = new QMediaPlayer();
      p.player->setAudioOutput(p.output);
    }
    p.player->stop();
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;  // no track: silence
    p.player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    p.player->play();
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
  std::map<std::string, Player> players_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) morvask::qt::MusicBackend* morvask_create_music_backend() {
  return new MediaMusic();
}
