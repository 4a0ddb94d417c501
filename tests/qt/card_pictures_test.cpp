// The card pictures the build draws into the program folder: every card that
// names a picture has both, each decodes at its size and stays small, and
// cards with different picture names never share the same bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/paths.h"
#include "cards/card_library.h"

using namespace morvask;

namespace {

QByteArray ReadPicture(const std::string& name) {
  auto path = base::ResolveInFolder(std::filesystem::path(MORVASK_PROGRAM_DIR), "CARD_PIC\\" + name);
  if (!path) return {};
  QFile file(QString::fromStdString(path->string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

std::string Stem(std::string name) {
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name.substr(0, name.rfind('.'));
}

TEST(CardPictures, EveryNamedPictureIsDrawnAtItsSizeAndEachDiffers) {
  auto table = std::make_unique<cards::CardTable>();
  cards::BuildCardLibrary(*table);
  struct Kind {
    const char* what;
    int width, height, maxBytes;
  };
  const Kind big{"big", 322, 466, 40 * 1024}, small{"small", 82, 114, 12 * 1024};
  std::map<QByteArray, std::string> owners;  // picture digest -> the stem that has it
  int named = 0;
  for (int16_t n = 1; n <= cards::CardCount; ++n) {
    const cards::CardRecord& card = (*table)[n];
    if (card.PictureFile.empty()) continue;
    ++named;
    for (const auto& [name, kind] : {std::pair{card.PictureFile, big}, std::pair{card.SmallPictureFile, small}}) {
      SCOPED_TRACE("card " + std::to_string(n) + " " + kind.what + " " + name);
      QByteArray bytes = ReadPicture(name);
      ASSERT_FALSE(bytes.isEmpty()) << "missing";
      EXPECT_LE(bytes.size(), kind.maxBytes);
      QImage image = QImage::fromData(bytes, "JPEG");
      ASSERT_FALSE(image.isNull()) << "does not decode";
      EXPECT_EQ(image.width(), kind.width);
      EXPECT_EQ(image.height(), kind.height);
      QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
      auto [it, fresh] = owners.emplace(digest, Stem(card.PictureFile));
      EXPECT_TRUE(fresh || it->second == Stem(card.PictureFile)) << "same bytes as the picture of " << it->second;
    }
  }
  EXPECT_GT(named, 1000);
  // The token that shows another card's picture shares it.
  EXPECT_EQ(Stem((*table)[330].PictureFile), Stem((*table)[405].PictureFile));
}

}  // namespace
