/*
 * Holds the cast and the reference code referrers as two fixed tables and answers lookups by
 * number. Character lookups go through CastMemberOf, which turns a number outside the cast into a
 * shared blank entry, so callers get a valid reference for any number. The referrer table has its
 * own numbering and is read separately.
 */
#include "campaign/cast.h"

#include <array>

namespace morvask::campaign {

namespace {

// Provisional cast: names to be replaced by the authored cast. Numbers that
// have a picture keep the picture's name.
constexpr CastMember kCast[CastSize] = {
    {1, "Tomrik", "TOMRIK", 1, "", ""},       {2, "Velsa", "VELSA", 1, "", ""},
    {3, "Gordran", "GORDRAN", 1, "", ""},     {4, "Mirelle", "MIRELLE", 1, "", ""},
    {5, "Basko", "BASKO", 2, "", ""},         {6, "Fenna", "FENNA", 2, "", ""},
    {7, "Orlam", "ORLAM", 2, "", ""},         {8, "Destra", "DESTRA", 2, "", ""},
    {9, "Kalven", "KALVEN", 3, "", ""},       {10, "Runa", "RUNA", 3, "", ""},
    {11, "Hoskar", "HOSKAR", 3, "", ""},      {12, "Tibelle", "TIBELLE", 3, "", ""},
    {13, "Varnok", "VARNOK", 4, "", ""},      {14, "Selim", "SELIM", 4, "", ""},
    {15, "Praxa", "PRAXA", 4, "", ""},        {16, "Dorvin", "DORVIN", 4, "", ""},
    {17, "Nelka", "NELKA", 5, "", ""},        {18, "Josten", "JOSTEN", 5, "", ""},
    {19, "Urma", "URMA", 5, "", ""},          {20, "Cadvel", "CADVEL", 5, "", ""},
    {21, "Pirro", "PIRRO", 0, "", ""},        {22, "Beldar", "BELDAR", 0, "", ""},
    {23, "Oskin", "OSKIN", 0, "", ""},        {24, "Zannis", "ZANNIS", 0, "", ""},
    {25, "Qel", "QEL", 0, "", ""},            {26, "Korvel", "KORVEL", 0, "", ""},
    {27, "Lissande", "LISSANDE", 0, "", ""},  {28, "Morgra", "MORGRA", 6, "", ""},
    {29, "Halva", "HALVA", 0, "", ""},        {30, "Tresk", "TRESK", 0, "", ""},
    {31, "Imbra", "IMBRA", 0, "", ""},        {32, "Voskel", "VOSKEL", 0, "", ""},
    {33, "Sarne", "SARNE", 0, "", ""},        {34, "Eldwyn", "ELDWYN", 0, "", ""},
    {35, "Griska", "GRISKA", 0, "", ""},      {36, "Ombral", "OMBRAL", 0, "", ""},
    {37, "Fessa", "FESSA", 0, "", ""},        {38, "Tarlow", "TARLOW", 0, "", ""},
    {39, "Wendra", "WENDRA", 0, "", ""},      {40, "Nyra", "NYRA", 0, "", ""},
    {41, "Felkor", "FELKOR", 0, "", ""},      {42, "Thessa", "THESSA", 0, "", ""},
    {43, "Drasven", "DRASVEN", 0, "", ""},    {44, "Ulvar", "ULVAR", 0, "", ""},
    {45, "Abrin", "ABRIN", 0, "", ""},        {46, "Bolmer", "BOLMER", 0, "", ""},
    {47, "Carsa", "CARSA", 0, "", ""},        {48, "Dunmor", "DUNMOR", 0, "", ""},
    {49, "Ebbet", "EBBET", 0, "", ""},        {50, "Faldo", "FALDO", 0, "", ""},
    {51, "Gilra", "GILRA", 0, "", ""},        {52, "Hedrin", "HEDRIN", 0, "", ""},
    {53, "Ilsen", "ILSEN", 0, "", ""},        {54, "Jorva", "JORVA", 0, "", ""},
    {55, "Kestel", "KESTEL", 0, "", ""},      {56, "Lomar", "LOMAR", 0, "", ""},
    {57, "Mabry", "MABRY", 0, "", ""},        {58, "Norwen", "NORWEN", 0, "", ""},
    {59, "Orsik", "ORSIK", 0, "", ""},        {60, "Pelta", "PELTA", 0, "", ""},
    {61, "Quorn", "QUORN", 0, "", ""},        {62, "Rasmin", "RASMIN", 0, "", ""},
    {63, "Solveg", "SOLVEG", 0, "", ""},      {64, "Tuvik", "TUVIK", 0, "", ""},
};

// The referrers of reference code rows 1 to 29.
constexpr std::string_view kReferrers[29] = {
    "Tomrik", "Velsa",  "Gordran", "Mirelle", "Basko",  "Fenna",   "Orlam",  "Destra", "Kalven", "Runa",
    "Hoskar", "Tibelle", "Varnok", "Selim",   "Praxa",  "Dorvin",  "Nelka",  "Josten", "Urma",   "Beldar",
    "Zannis", "Halva",  "Tresk",   "Imbra",   "Voskel", "Sarne",   "Eldwyn", "Griska", "Ombral",
};

// CastMemberOf returns a reference, so the blank entry has to outlive the call; a local one would
// be gone by the time the caller read it.
const CastMember kNobody{};

}  // namespace

const CastMember& CastMemberOf(int character) {
  if (character < 1 || character > CastSize) return kNobody;
  // The entry is found by position alone and its own number is not compared. Character n must
  // therefore stay at place n - 1 of the table, and inserting or reordering rows would give
  // characters each other's data.
  return kCast[character - 1];
}

std::string_view CharacterDisplayName(int character) { return CastMemberOf(character).name; }

// The scenario fixtures build a character's deck names from this word.
std::string_view CharacterCodeWord(int character) { return CastMemberOf(character).codeWord; }

std::string_view ReferrerNameOfRow(int row) {
  // A row is not a character number, though the two agree up to 19: row 20 is Beldar, who is
  // character 22, while character 20 is Cadvel. The limit 29 repeats the table's size, so both
  // must change together. Outside it the name is empty.
  if (row < 1 || row > 29) return {};
  // The names are written out again in this table rather than taken from the cast, so renaming a
  // character there does not change the referrer here.
  return kReferrers[row - 1];
}

}  // namespace morvask::campaign
