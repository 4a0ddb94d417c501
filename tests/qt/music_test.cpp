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

#include "qt/music_backend.h"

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
