#include "campaign/character_pictures.h"

#include "base/files.h"
#include "base/paths.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

struct PictureRow {
  int16_t character;
  const char* file;
};

// 38 characters have a picture of their own.
constexpr PictureRow kPictures[] = {
    {1, "TOMRIK.JPG"},    {2, "VELSA.JPG"},     {3, "GORDRAN.JPG"},  {4, "MIRELLE.JPG"},   {5, "BASKO.JPG"},
    {6, "FENNA.JPG"},     {7, "ORLAM.JPG"},     {8, "DESTRA.JPG"},   {9, "KALVEN.JPG"},    {10, "RUNA.JPG"},
    {11, "HOSKAR.JPG"},   {12, "TIBELLE.JPG"},  {13, "VARNOK.JPG"},  {14, "SELIM.JPG"},    {15, "PRAXA.JPG"},
    {16, "DORVIN.JPG"},   {17, "NELKA.JPG"},    {18, "JOSTEN.JPG"},  {19, "URMA.JPG"},     {22, "BELDAR.JPG"},
    {24, "ZANNIS.JPG"},   {25, "QEL.JPG"},      {26, "KORVEL.JPG"},  {27, "LISSANDE.JPG"}, {28, "MORGRATH.JPG"},
    {29, "HALVA.JPG"},    {30, "TRESK.JPG"},    {31, "IMBRA.JPG"},   {32, "VOSKEL.JPG"},   {33, "SARNE.JPG"},
    {34, "ELDWYN.JPG"},   {35, "GRISKA.JPG"},   {36, "OMBRAL.JPG"},  {40, "NYRA.JPG"},     {41, "FELKOR.JPG"},
    {42, "THESSA.JPG"},   {43, "DRASVEN.JPG"},  {44, "ULVAR.JPG"},
};

}  // namespace

std::string_view CharacterPictureName(int16_t character) {
  for (const PictureRow& row : kPictures)
    if (row.character == character) return row.file;
  return {};
}

std::string CharacterFolderPicture(Game& g, std::string_view file) {
  if (file.empty()) return {};
  std::filesystem::path path = g.Resolve(base::JoinGamePath(g.Session.CharPicFolder, file));
  return !path.empty() && base::FileExists(path) ? path.string() : std::string();
}

}  // namespace morvask::campaign
