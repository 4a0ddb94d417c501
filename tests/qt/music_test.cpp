// The music module through the real media backend of the machine the tests
// run on: it plays the game's tracks where there is a sound device and a
// backend able to play them, and is silent otherwise, but never takes the
// program down. The ctests run this binary once per backend situation
// (the default backend, FFmpeg, GStreamer without its plugins).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>

#include <string>
#include <vector>

#include "forms/windows.h"
#include "game/game.h"
#include "qt/music_backend.h"
#include "qt/qt_ui.h"

using namespace morvask;

namespace {

// Lets the media backend's own threads and events run for a while, as the
// game's event loop does while a track plays.
void RunEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

TEST(Music, TracksPlayStopAndChangeWithoutTakingTheGameDown) {
  const std::filesystem::path dir(MORVASK_PROGRAM_DIR);
  std::unique_ptr<qt::MusicBackend> music = qt::LoadMusicModule(dir / "libmorvask_music.so");
  ASSERT_NE(music, nullptr) << "the music module does not load";
  const std::filesystem::path tracks = dir / "MUS_DAT";
  // The introduction's track, then the map's on another player while the
  // first still plays, then the first player again with a new track.
  music->Play("NewGameForm.MediaPlayer1", tracks / "32.MP3");
  RunEvents(700);
  music->Play("GameMapForm.MediaPlayer1", tracks / "07.MP3");
  RunEvents(300);
  music->Stop("NewGameForm.MediaPlayer1");
  music->Play("NewGameForm.MediaPlayer1", tracks / "12.MP3");
  RunEvents(300);
  // A missing track and a player handed the bare folder are silence.
  music->Play("AreaForm.MediaPlayer1", tracks / "NONE.MP3");
  music->Play("AreaForm.MediaPlayer1", tracks);
  music->Stop("AreaForm.MediaPlayer1");
  music->Stop("NoSuchForm.MediaPlayer1");
  RunEvents(300);
  // The players go with the module's backend, while tracks still play.
  music.reset();
  RunEvents(200);
}

namespace {

// Players that only note what they are told.
class NotedMusic final : public qt::MusicBackend {
 public:
  explicit NotedMusic(std::vector<std::string>& notes) : notes_(notes) {}
  void Play(const std::string& key, const std::filesystem::path& file) override {
    notes_.push_back("play " + key + " " + file.filename().string());
  }
  void Stop(const std::string& key) override { notes_.push_back("stop " + key); }

 private:
  std::vector<std::string>& notes_;
};

class TrackForm : public forms::Form {
 public:
  TrackForm(Game& g, const std::string& name) : Form(g, name) {}
  void Design() override {
    caption = Name();
    width = 3000;
    height = 2000;
  }
};

class IntroForm : public TrackForm {
 public:
  explicit IntroForm(Game& g) : TrackForm(g, "IntroForm") {}
};

class MapForm : public TrackForm {
 public:
  explicit MapForm(Game& g) : TrackForm(g, "MapForm") {}
};

}  // namespace

// A window that is closed takes its music with it: the introduction's track
// does not go on under the map that replaces it; a hidden window plays on.
TEST(WindowMusic, EndsWhenItsWindowIsUnloaded) {
  const std::filesystem::path dir(MORVASK_PROGRAM_DIR);
  qt::QtUi ui;
  Game game(ui, dir);
  ui.Attach(game);
  std::vector<std::string> notes;
  ui.UseMusicBackend(std::make_unique<NotedMusic>(notes));
  auto& intro = game.windows.Get<IntroForm>(game);
  auto& map = game.windows.Get<MapForm>(game);
  forms::Show(game, intro);
  ui.PlayMusic(intro, "MediaPlayer1", dir / "MUS_DAT" / "32.MP3");
  forms::Show(game, map);
  ui.PlayMusic(map, "MediaPlayer1", dir / "MUS_DAT" / "07.MP3");
  forms::Hide(game, map);
  forms::Unload(game, intro);
  EXPECT_EQ(notes, (std::vector<std::string>{"play IntroForm.MediaPlayer1 32.MP3", "play MapForm.MediaPlayer1 07.MP3",
                                             "stop IntroForm.MediaPlayer1"}));
  // Unloaded again after a new load, with no track given since: nothing to stop.
  forms::Show(game, intro);
  forms::Unload(game, intro);
  EXPECT_EQ(notes.size(), 3u);
  forms::Unload(game, map);
  EXPECT_EQ(notes.back(), "stop MapForm.MediaPlayer1");
  ui.ReleaseWindows();
}
