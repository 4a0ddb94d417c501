// Draws every card's big and small picture into the card picture folder of
// the built game, under the names the card table gives them. Runs during the
// build; the pictures are never committed.
//
//   card_pictures OUTPUT_FOLDER [--threads N]
//                                          all pictures, JPEG
//   card_pictures --sheet monsters|magic OUTPUT.png [FIRST_CARD]
//                                          a contact sheet of 60 pictures
//   card_pictures --icon SIZE OUTPUT.png|OUTPUT.argb
//                                          the game's icon at SIZE pixels, as
//                                          a PNG or as its bare pixels
//
// Cards that share a picture name share one picture, drawn from the card that
// owns it (the first card that is not a token); each other picture differs.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "card_art.h"
#include "cards/card_library.h"
#include "game_icon_drawing.h"

using namespace morvask;

namespace {

constexpr int MaxBigBytes = 40 * 1024;

QByteArray Jpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", quality);
  return bytes;
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes) return true;
  old.close();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

std::string Upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The card whose record a picture name is drawn from.
std::map<std::string, int16_t> PictureOwners(const cards::CardTable& table) {
  std::map<std::string, int16_t> owners;
  for (int16_t n = 1; n <= cards::CardCount; ++n) {
    const cards::CardRecord& c = table[n];
    if (c.PictureFile.empty()) continue;
    auto [it, fresh] = owners.emplace(Upper(c.PictureFile), n);
    if (!fresh && table[it->second].Rarity == 0 && c.Rarity != 0) it->second = n;
  }
  return owners;
}

// One picture name to draw, and the small names that go with it.
struct Job {
  int16_t owner = 0;
  std::vector<std::string> smalls;
};

// Runs `work` in `threads` tasks of the global thread pool and waits. The
// painter splits big fills and scalings across that pool unless it already
// runs inside it; running there keeps each picture on one thread.
void RunInPool(int threads, const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(threads);
  for (int i = 0; i < threads; ++i) pool->start(work);
  pool->waitForDone();
}

int WriteAll(const cards::CardTable& table, const QString& folder, int threads) {
  QDir dir(folder);
  if (!dir.exists() && !QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  std::map<std::string, int16_t> owners = PictureOwners(table);
  std::map<std::string, size_t> index;
  std::vector<Job> jobs;
  for (const auto& [name, owner] : owners) {
    index[name] = jobs.size();
    jobs.push_back({owner, {}});
  }
  for (int16_t n = 1; n <= cards::CardCount; ++n) {
    const cards::CardRecord& c = table[n];
    if (c.PictureFile.empty() || c.SmallPictureFile.empty()) continue;
    std::vector<std::string>& smalls = jobs[index[Upper(c.PictureFile)]].smalls;
    bool known = false;
    for (const std::string& s : smalls) known |= Upper(s) == Upper(c.SmallPictureFile);
    if (!known) smalls.push_back(c.SmallPictureFile);
  }
  std::atomic<size_t> next{0}, files{0}, largest{0};
  std::atomic<bool> ok{true};
  RunInPool(threads, [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const cards::CardRecord& card = table[jobs[i].owner];
      QImage art = card_art::BigArt(card, jobs[i].owner);
      QImage picture = card_art::BigPicture(card, jobs[i].owner, art);
      QByteArray big;
      for (int quality = 88; quality >= 60; quality -= 7) {
        big = Jpeg(picture, quality);
        if (big.size() <= MaxBigBytes) break;
      }
      size_t size = size_t(big.size());
      for (size_t seen = largest; size > seen && !largest.compare_exchange_weak(seen, size);) {
      }
      if (!WriteIfChanged(dir.filePath(QString::fromStdString(card.PictureFile)), big)) ok = false;
      ++files;
      if (jobs[i].smalls.empty()) continue;
      QByteArray small = Jpeg(card_art::SmallPicture(card, art), 90);
      for (const std::string& name : jobs[i].smalls) {
        if (!WriteIfChanged(dir.filePath(QString::fromStdString(name)), small)) ok = false;
        ++files;
      }
    }
  });
  std::printf("card pictures: %zu files in %.2f s on %d thread(s), largest big picture %zu bytes\n", files.load(),
              clock.elapsed() / 1000.0, threads, largest.load());
  return ok ? 0 : 1;
}

// 60 big pictures at a third of their size, ten to a row, with a thin gap.
int WriteSheet(const cards::CardTable& table, const std::string& which, const QString& output, int first) {
  std::vector<int16_t> chosen;
  std::map<std::string, int16_t> owners = PictureOwners(table);
  for (int16_t n = int16_t(first); n <= cards::CardCount && chosen.size() < 60; ++n) {
    const cards::CardRecord& c = table[n];
    if (c.PictureFile.empty() || owners[Upper(c.PictureFile)] != n) continue;
    bool monster = c.Kind == cards::KindMonster;
    if ((which == "monsters") == monster) chosen.push_back(n);
  }
  const int w = card_art::BigWidth / 3, h = card_art::BigHeight / 3, gap = 5, columns = 10;
  int rows = (int(chosen.size()) + columns - 1) / columns;
  QImage sheet(gap + columns * (w + gap), gap + rows * (h + gap), QImage::Format_RGB32);
  sheet.fill(QColor(0x20, 0x22, 0x28));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  std::vector<QImage> pictures(chosen.size());
  RunInPool(1, [&] {
    for (size_t i = 0; i < chosen.size(); ++i)
      pictures[i] = card_art::BigPicture(table[chosen[i]], chosen[i], card_art::BigArt(table[chosen[i]], chosen[i]));
  });
  for (size_t i = 0; i < chosen.size(); ++i) {
    const QImage& big = pictures[i];
    p.drawImage(QRect(gap + int(i % columns) * (w + gap), gap + int(i / columns) * (h + gap), w, h),
                big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  p.end();
  if (!sheet.save(output, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  std::printf("%s\n", qPrintable(output));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the offscreen platform is enough.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "--icon") {
    int size = std::atoi(args[1].c_str());
    if (size < 16 || size > 1024) return 2;
    QImage icon = card_art::DrawGameIcon(size);
    QDir().mkpath(QFileInfo(QString::fromStdString(args[2])).absolutePath());
    const QString output = QString::fromStdString(args[2]);
    if (output.endsWith(QLatin1String(".argb"))) {
      // The pixels as the program holds them, row after row, for the window
      // icon (src/qt/game_icon.h): decoding the PNGs cost more than drawing.
      QFile file(output);
      if (!file.open(QIODevice::WriteOnly)) return 1;
      for (int y = 0; y < size; ++y)
        if (file.write(reinterpret_cast<const char*>(icon.constScanLine(y)), qint64(size) * 4) != qint64(size) * 4)
          return 1;
      return 0;
    }
    if (!icon.save(output, "PNG")) return 1;
    return 0;
  }
  static cards::CardTable table;  // too big for the stack
  cards::BuildCardLibrary(table);
  if (args.size() >= 3 && args[0] == "--sheet" && (args[1] == "monsters" || args[1] == "magic"))
    return WriteSheet(table, args[1], QString::fromStdString(args[2]), args.size() >= 4 ? std::atoi(args[3].c_str()) : 1);
  if (args.size() >= 1 && args[0][0] != '-') {
    int threads = args.size() >= 3 && args[1] == "--threads" ? std::clamp(std::atoi(args[2].c_str()), 1, 16) : 1;
    return WriteAll(table, QString::fromStdString(args[0]), threads);
  }
  std::fprintf(stderr,
               "usage: card_pictures OUTPUT_FOLDER [--threads N]\n"
               "       card_pictures --sheet monsters|magic OUTPUT.png [FIRST_CARD]\n"
               "       card_pictures --icon SIZE OUTPUT.png|OUTPUT.argb\n");
  return 2;
}
