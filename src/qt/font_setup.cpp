#include "qt/font_setup.h"

#if MORVASK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace morvask::qt {

void LoadFontConfiguration() {
#if MORVASK_FONTCONFIG
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  // The file FONTCONFIG_FILE names, else the machine's fonts.conf, with all
  // it includes (the rules the machine enabled, the user's own file), read
  // as fontconfig's own start reads it: one that is missing or broken fails
  // here (its complaint is then said again by that start, which takes over).
  bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) == FcTrue;
  // A configuration that names no cache folder gets the user's from
  // fontconfig's own start: that case stays with it.
  if (loaded) {
    FcStrList* caches = FcConfigGetCacheDirs(config);
    loaded = caches != nullptr && FcStrListNext(caches) != nullptr;
    if (caches != nullptr) FcStrListDone(caches);
  }
  if (loaded && FcConfigBuildFonts(config)) FcConfigSetCurrent(config);
  // Made current, the configuration holds a reference of its own.
  FcConfigDestroy(config);
#endif
}

}  // namespace morvask::qt
