// The window icon: every size it offers comes from pixels the program
// carries, and each one is there at its size, so no window shows an empty
// icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "qt/game_icon.h"

using namespace morvask;

TEST(GameIcon, EveryOfferedSizeComesFromItsShippedPixels) {
  const QIcon icon = qt::GameIconSet();
  ASSERT_FALSE(icon.isNull());
  QList<QSize> expected;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) expected.append(QSize(size, size));
  EXPECT_EQ(icon.availableSizes(), expected);
  for (const QSize& size : icon.availableSizes()) {
    SCOPED_TRACE(size.width());
    const QImage shipped = qt::GameIconImage(size.width());
    ASSERT_FALSE(shipped.isNull()) << "missing, compressed or of another size";
    ASSERT_EQ(shipped.size(), size);
    // The rounded tile: clear in the corner, opaque in the middle.
    EXPECT_EQ(qAlpha(shipped.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shipped.pixel(size.width() / 2, size.height() / 2)), 255);
    const QPixmap shown = icon.pixmap(size);
    ASSERT_EQ(shown.size(), size);
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), shipped.convertToFormat(QImage::Format_ARGB32));
  }
  // A size in between is made from the next larger picture, never left empty.
  EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
  EXPECT_TRUE(qt::GameIconImage(20).isNull());
}
