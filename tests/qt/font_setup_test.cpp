// The font configuration the game loads itself before Qt's first font
// (qt/font_setup.h) against the one fontconfig's own start loads: the same
// fonts, and every face the game or Qt may ask for matched to the same file
// with the same rendering settings. A process of its own: nothing may have
// started fontconfig before the game's set-up runs.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qt/font_setup.h"

namespace {

std::set<std::string> FontFiles(FcConfig* config) {
  std::set<std::string> files;
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) files.insert(reinterpret_cast<char*>(file));
  }
  return files;
}

// The face a request is drawn with, as Qt asks for it: the request with the
// configuration's rules applied, then the best match: its file, face, size
// and rendering settings (hinting, antialiasing, subpixel order and filter).
std::string Match(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string text = "no match";
  if (match != nullptr) {
    FcObjectSet* shown = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                          FC_PIXEL_SIZE, FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT, FC_RGBA,
                                          FC_LCD_FILTER, FC_EMBEDDED_BITMAP, FC_EMBOLDEN, FC_MATRIX, nullptr);
    FcPattern* settings = FcPatternFilter(match, shown);
    FcChar8* name = FcNameUnparse(settings);
    text = reinterpret_cast<char*>(name);
    FcStrFree(name);
    FcPatternDestroy(settings);
    FcObjectSetDestroy(shown);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return text;
}

TEST(FontSetup, TheGamesConfigurationMatchesEveryFaceAsFontconfigsOwnStartDoes) {
  morvask::qt::LoadFontConfiguration();
  FcConfig* game = FcConfigReference(nullptr);
  FcConfig* own = FcInitLoadConfigAndFonts();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(game, own);
  EXPECT_FALSE(FontFiles(game).empty());
  EXPECT_EQ(FontFiles(game), FontFiles(own));
  // The game's faces at the sizes it draws them, Qt's default face, the
  // generic families and a face no machine has, which the rules replace.
  for (const char* request : {"DejaVu Sans:bold:pixelsize=11", "DejaVu Sans:pixelsize=30:bold",
                              "DejaVu Sans:italic:pixelsize=7", "DejaVu Sans Mono:pixelsize=12", "Sans Serif:pixelsize=12",
                              "sans-serif", "serif", "monospace", "Arial:bold", "Courier New", "No Such Face:pixelsize=9"})
    EXPECT_EQ(Match(game, request), Match(own, request)) << request;
  FcConfigDestroy(own);
  FcConfigDestroy(game);
  // Fontconfig's own tables as well, for the leak check of the sanitizer build.
  FcFini();
}

}  // namespace
