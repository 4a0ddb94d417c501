// What each effect code adds to the value of a card that carries it: the
// amount the card's value starts from before its rarity and statistics.
// Each row gives one amount and the codes that share it, in the order of
// the value tables: fixed amounts, whole-number formulas, rounded formulas,
// conditional amounts, and amounts that look at the cards a card names.

#include <array>
#include <initializer_list>

#include "cards/card_value.h"

namespace morvask::cards {

namespace {

using Formula = int64_t (*)(const AmountInputs&);

struct AmountRow {
  std::initializer_list<int16_t> codes;
  Formula amount;
};

// round(a + n/d), the only rounding of the value.
int64_t R(int64_t a, int64_t n, int64_t d) { return RoundSum(a, n, d); }

#define AMOUNT(expr) [](const AmountInputs& in) -> int64_t { \
  [[maybe_unused]] const int64_t p1 = in.p1, p2 = in.p2, p3 = in.p3, p4 = in.p4; \
  return (expr); }

// clang-format off
const AmountRow kAmountRows[] = {
  // Fixed amounts.
  {{25}, AMOUNT(-15)},
  {{31, 32, 113, 125, 211, 619, 674}, AMOUNT(-10)},
  {{420}, AMOUNT(-7)},
  {{122, 181, 224, 515, 867, 924}, AMOUNT(-5)},
  {{491}, AMOUNT(-2)},
  {{500}, AMOUNT(1)},
  {{365, 433, 437, 449, 464, 498, 614, 626, 923, 933}, AMOUNT(2)},
  {{291, 475, 481, 492, 655, 658, 734, 737, 743, 915}, AMOUNT(3)},
  {{5, 20, 21, 41, 106, 127, 146, 163, 166, 176, 179, 180, 190, 191, 198, 217, 264, 269, 333, 359,
    399, 411, 428, 441, 452, 455, 467, 472, 474, 487, 519, 520, 523, 526, 556, 557, 564, 569, 611,
    615, 662, 702, 726, 746, 752, 757, 817, 854, 890, 899, 910, 929, 930, 931, 932, 946}, AMOUNT(5)},
  {{466, 488, 653, 905}, AMOUNT(6)},
  {{403, 422, 489, 499, 576, 584, 704, 741, 767, 851, 855}, AMOUNT(7)},
  {{101, 218, 278, 279, 292, 322, 335, 418, 450, 469, 476, 485, 517, 550, 578, 596, 642, 659, 859,
    894, 914}, AMOUNT(8)},
  {{16, 19, 22, 23, 30, 33, 36, 43, 53, 55, 56, 65, 91, 99, 108, 117, 119, 128, 139, 141, 147, 150,
    154, 156, 161, 164, 165, 168, 175, 182, 183, 185, 195, 202, 207, 209, 216, 221, 223, 226, 228,
    257, 262, 263, 275, 276, 277, 321, 376, 378, 424, 431, 448, 459, 460, 495, 496, 503, 509, 514,
    522, 528, 529, 539, 541, 542, 547, 577, 580, 643, 646, 668, 669, 671, 701, 706, 728, 730, 732,
    747, 749, 776, 777, 780, 792, 800, 820, 841, 881, 903, 912, 940, 944}, AMOUNT(10)},
  {{501}, AMOUNT(12)},
  {{280, 473, 753}, AMOUNT(13)},
  {{15, 18, 24, 68, 71, 72, 79, 82, 83, 85, 86, 87, 93, 97, 104, 109, 131, 136, 137, 138, 140, 144,
    145, 158, 159, 160, 174, 178, 192, 193, 208, 210, 219, 227, 239, 256, 265, 267, 268, 271, 274,
    308, 381, 386, 480, 510, 516, 521, 543, 549, 562, 622, 647, 656, 670, 676, 678, 685, 697, 722,
    727, 773, 790, 815, 848, 856, 873, 919, 942}, AMOUNT(15)},
  {{866}, AMOUNT(18)},
  {{11, 26, 44, 60, 69, 77, 81, 111, 116, 126, 135, 187, 188, 206, 214, 235, 236, 237, 260, 261,
    270, 309, 392, 430, 479, 484, 512, 518, 524, 530, 544, 582, 681, 710, 717, 733, 844, 865},
   AMOUNT(20)},
  {{12, 14, 57, 70, 194, 234, 255, 400, 559, 677, 689, 786}, AMOUNT(25)},
  {{8, 13, 51, 203, 254, 266, 300, 404, 482, 548, 694, 837}, AMOUNT(30)},
  {{707}, AMOUNT(35)},
  {{39, 62, 259, 434, 551}, AMOUNT(40)},
  {{28, 92, 151, 162}, AMOUNT(50)},
  {{6}, AMOUNT(60)},
  {{196}, AMOUNT(100)},

  // Whole-number formulas.
  {{3}, AMOUNT(20 * p1 + 10)},
  {{29, 94, 186}, AMOUNT(2 * p1 + 5)},
  {{75}, AMOUNT(p1 + 10)},
  {{100}, AMOUNT(10 * p1)},
  {{102}, AMOUNT(5 * p1 + 5)},
  {{105, 143, 215, 247, 536}, AMOUNT(10 * p1 + 5)},
  {{120}, AMOUNT(-10 * p1)},
  {{123, 849, 916, 917, 925, 938}, AMOUNT(5 * p1)},
  {{124, 142, 244, 440}, AMOUNT(5 * p1 + 10)},
  {{225}, AMOUNT(-2 * p1)},
  {{241}, AMOUNT(2 * p1 + 10)},
  {{251, 252}, AMOUNT(7 * p1)},
  {{419}, AMOUNT(5 * p1 + 2)},
  {{457, 486, 768, 852, 918}, AMOUNT(3 * p1)},
  {{478}, AMOUNT(5 * p1 + 15)},
  {{511}, AMOUNT(10 * p1 + 15)},
  {{535, 567}, AMOUNT(15 * p1)},
  {{538}, AMOUNT(10 * p1 + 13)},
  {{554}, AMOUNT(10 * p2 + 5)},
  {{570, 620}, AMOUNT(20 - 5 * p1)},
  {{571}, AMOUNT(3 * p1 + 5)},
  {{593}, AMOUNT(8 * p2)},
  {{618, 875, 913}, AMOUNT(p1)},
  {{660}, AMOUNT(p1 + 5)},
  {{691}, AMOUNT(5 * p2 - 5 * p1)},
  {{716}, AMOUNT(85 - 5 * p3)},
  {{718}, AMOUNT(10 * p2 + 10)},
  {{774}, AMOUNT(2 * p2)},
  {{801}, AMOUNT(5 * p3 + 10)},
  {{853}, AMOUNT(2 * p1)},
  {{872}, AMOUNT(20 - p2 * p3)},
  {{902}, AMOUNT(10 - 5 * p1)},
  {{904}, AMOUNT(3 * p2)},
  {{934}, AMOUNT(30 - 10 * p2)},

  // Rounded formulas; an inner rounding is done before the outer one.
  {{1, 2, 50, 115, 129, 169, 170, 172, 177, 199, 212, 229, 230, 286, 568, 587, 588, 589, 623, 645,
    657, 684, 705, 724, 725}, AMOUNT(R(5, p1, 100))},
  {{9}, AMOUNT(R(R(15, p2, 50), p2, 100))},
  {{10, 63}, AMOUNT(R(R(5, p2, 50), p3, 50))},
  {{17, 248}, AMOUNT(R(10, p3, 50))},
  {{27, 167, 284, 285, 432, 463, 572, 686, 784}, AMOUNT(R(5, p2, 100))},
  {{34, 73, 84, 232, 233}, AMOUNT(R(R(10, p1, 50), p2, 50))},
  {{37}, AMOUNT(R(R(10, p1, 50), -p2, 100))},
  {{38, 103, 132, 133, 238, 240, 242, 243, 245}, AMOUNT(R(10, p1, 50))},
  {{40, 48, 532, 621}, AMOUNT(R(5, p1, 50))},
  {{45, 64, 602, 654, 775}, AMOUNT(R(10, -p1, 100))},
  {{46}, AMOUNT(R(10 + 10 * p2, -p1, 100))},
  {{47, 413}, AMOUNT(R(5, p3, 100))},
  {{52, 114}, AMOUNT(R(0, -p1, 100))},
  {{54, 74, 88, 89, 98, 130, 250}, AMOUNT(R(R(5, p1, 50), p2, 50))},
  {{58}, AMOUNT(R(10, p2, 50))},
  {{59}, AMOUNT(R(R(-10, p2, 50), p3, 50))},
  {{66, 272}, AMOUNT(R(R(10, p1, 100), p2, 100))},
  {{67, 118, 153, 197, 258, 273, 374, 462, 573, 585, 683}, AMOUNT(R(10, p1, 100))},
  {{76}, AMOUNT(R(R(0, -p1, 100), -p2, 100))},
  {{78, 110, 201, 281, 377, 426, 444, 445, 477, 494, 502, 625, 723, 785, 886, 922},
   AMOUNT(R(0, p1, 100))},
  {{80}, AMOUNT(R(5, -p1, 100) + 10 * p2)},
  {{90, 586, 606, 927}, AMOUNT(R(20, -p1, 100))},
  {{95}, AMOUNT(R(10, -p1, 100) + 10 * p2)},
  {{96}, AMOUNT(R(R(R(10, p1, 50), p2, 50), p3, 50))},
  {{107, 112, 152, 171, 173, 184, 220, 675}, AMOUNT(R(R(5, p1, 100), p2, 100))},
  {{121, 379, 889}, AMOUNT(R(0, p2, 100))},
  {{134}, AMOUNT(R(15, -p1, 500))},
  {{148}, AMOUNT(R(R(5, p1, 50), p1, 50))},
  {{149}, AMOUNT(R(50, -p1, 100))},
  {{200}, AMOUNT(R(R(R(5, p1, 50), -p2, 200), -p3, 200))},
  {{204}, AMOUNT(R(R(7, p2, 100), p3, 100))},
  {{213, 336, 388}, AMOUNT(R(15, p1, 100))},
  {{222}, AMOUNT(R(R(0, p1, 100), p2, 100))},
  {{231}, AMOUNT(R(R(5, p2, 100), p2 - 300, 100))},
  {{246, 461, 505, 644}, AMOUNT(R(10, p2, 100))},
  {{249, 447, 451, 921}, AMOUNT(R(0, p1, 50))},
  {{253}, AMOUNT(R(R(15, p1, 100), p2, 100))},
  {{282, 283}, AMOUNT(R(p1 + 5, p2, 100))},
  {{290, 390, 583}, AMOUNT(R(8, p1, 100))},
  {{311, 525}, AMOUNT(R(5, p2, 500))},
  {{362, 443}, AMOUNT(R(2, p3, 100))},
  {{380}, AMOUNT(R(15, p3, 100))},
  {{382, 599, 603}, AMOUNT(R(8, -p1, 100))},
  {{384}, AMOUNT(R(2, p2, 100))},
  {{385}, AMOUNT(R(20, p2, 100))},
  {{389}, AMOUNT(R(7, p1, 100))},
  {{401}, AMOUNT(R(0, p3, 200))},
  {{412}, AMOUNT(R(3, p2, 100))},
  {{421}, AMOUNT(R(8, p1, 50))},
  {{427, 439, 703}, AMOUNT(R(3, p1, 100))},
  {{435, 436, 608}, AMOUNT(R(8, p2, 100))},
  {{442, 534}, AMOUNT(R(2, p1, 100))},
  {{454, 803}, AMOUNT(R(0, p1, 500))},
  {{483}, AMOUNT(R(R(30, p1, 100), p2, 100))},
  {{504, 663}, AMOUNT(R(5, p1, 200))},
  {{507}, AMOUNT(R(20, p3, 100))},
  {{527}, AMOUNT(R(15, p2, 500))},
  {{545}, AMOUNT(R(R(5, p3, 100), p4, 100))},
  {{546}, AMOUNT(R(30, -p1, 100))},
  {{555}, AMOUNT(R(5, p2, 100) + 10)},
  {{561}, AMOUNT(R(R(2, p1, 100), p2, 400))},
  {{579}, AMOUNT(R(7, p2, 100))},
  {{590}, AMOUNT(R(15, -p1, 100))},
  {{597, 598}, AMOUNT(R(2, -p1, 100))},
  {{600}, AMOUNT(R(3, -p1, 100))},
  {{601}, AMOUNT(R(R(5, -p1, 100), p4, 100))},
  {{624}, AMOUNT(R(R(0, p1, 100), -p2, 100))},
  {{640}, AMOUNT(R(R(5, p2, 100), p1, 2))},
  {{661}, AMOUNT(R(8, -p2, 100))},
  {{672}, AMOUNT(R(0, -p1, 1000) + 10 * p2)},
  {{680}, AMOUNT(R(25, -p1, 100))},
  {{690, 700}, AMOUNT(R(0, p1, 100) - 5 * p2)},
  {{692}, AMOUNT(R(0, p1, 50) + 5 * p2 - 20)},
  {{696}, AMOUNT(R(100, -p1, 100))},
  {{698}, AMOUNT(R(50 * p1, -p2, 100))},
  {{699}, AMOUNT(R(R(0, p1, 75), -p2, 100))},
  {{708}, AMOUNT(R(10 - 10 * p1, p2, 100))},
  {{709}, AMOUNT(R(25, p3, 100))},
  {{713}, AMOUNT(R(60 - 5 * p3, -p4, 100))},
  {{714}, AMOUNT(R(70, -p3, 100))},
  {{715}, AMOUNT(R(R(60, p3, 50), -p4, 100))},
  {{719}, AMOUNT(R(10, 3 * p1, 100))},
  {{720}, AMOUNT(R(20, p1, 100))},
  {{735, 745, 947}, AMOUNT(R(0, p1, 200))},
  {{736}, AMOUNT(R(20, -p1, 10))},
  {{812}, AMOUNT(R(p2, p3, 500))},
  {{818}, AMOUNT(R(0, p2, 200))},
  {{858}, AMOUNT(R(0, p2, 500))},
  {{864}, AMOUNT(R(R(0, -p3, 100), p4, 500))},
  {{871}, AMOUNT(R(0, p2, 100) + 15)},
  {{884}, AMOUNT(R(4 * p1, p3, 100))},
  {{892}, AMOUNT(R(2, p1, 20))},
  {{928}, AMOUNT(R(8, p2, 100) - 3 * p1)},
  {{935}, AMOUNT(R(0, p1 + p2, 100))},
  {{936}, AMOUNT(R(0, -p1, 1000) + 5 * p2)},
  {{937}, AMOUNT(R(0, p2 - p1, 1000))},

  // Conditional amounts: every condition that holds adds its part.
  {{4}, AMOUNT(10 + (p1 == 0 ? 30 : 0) + (p1 == 2 ? 60 : 0) + (p2 == 3 ? 10 : 0))},
  {{7}, AMOUNT(10 + (p1 >= 2 ? 20 : 0) + (p2 >= 0 ? 5 : 0))},
  {{35}, AMOUNT(5 + (p1 == 1 ? 15 : 0) + (p1 == 2 ? 30 : 0))},
  {{366}, AMOUNT(2 + (p1 <= 1000 ? 15 : 0))},
  {{609}, AMOUNT(R(5, -p1, 1000) + (p1 >= 0 && p1 <= 5     ? 20
                                     : p1 >= 6 && p1 <= 10   ? 10
                                     : p1 >= 11 && p1 <= 15  ? 5
                                     : p1 >= 16 && p1 <= 999 ? 2
                                                             : 0))},

  // Our own amounts for three effects. An extra attack in each Battle Phase
  // is worth 15 for every attack the monster may make.
  {{189}, AMOUNT(15 * p1)},
  // Dice damage: 5, plus the damage of an average roll in hundreds (3.5 a
  // die) less one for each die, for the chance of a poor roll.
  {{205}, AMOUNT(5 + (R(0, 7 * p1, 2) - p1))},
  // Discards after a Sacrifice Summon: 5, plus the cards discarded times the
  // damage a Level 4 Monster among them would do, in hundreds.
  {{893}, AMOUNT(R(5, p1 * p2 * 4, 100))},

  // Amounts read from the statistics of a named card or of the card itself.
  {{664, 673}, [](const AmountInputs& in) -> int64_t { return R(5, in.Attack(in.p1), 100); }},
  {{667}, [](const AmountInputs& in) -> int64_t { return R(5, in.Defense(in.p1), 100); }},
  {{679}, [](const AmountInputs& in) -> int64_t { return R(0, in.ownAttack, 100); }},
  {{682}, [](const AmountInputs& in) -> int64_t {
     return R(R(0, -in.p1, 100), in.p2 * in.Attack(in.p3), 100);
   }},

  // Amounts that use the value of the card the effect brings into play. Its
  // evaluation has a running sum of its own; this amount adds its value in.
  {{666}, [](const AmountInputs& in) -> int64_t { return 3 + in.V(in.p2); }},
  {{687}, [](const AmountInputs& in) -> int64_t {
     const int64_t s = R(R(R(0, -in.p1, 100), in.p2 * in.Attack(in.p3), 100), 3 * in.Attack(in.p4), 100);
     return s + 3 * in.V(in.p4);
   }},
  {{835}, [](const AmountInputs& in) -> int64_t { return R(7, in.V(in.p4), 3); }},
  {{836, 840, 843}, [](const AmountInputs& in) -> int64_t { return R(10, in.V(in.p4), 3); }},
  {{838}, [](const AmountInputs& in) -> int64_t { return R(10 * in.p1, in.V(in.p4), 3); }},
  {{842}, [](const AmountInputs& in) -> int64_t { return R(0, in.V(in.p4), 3); }},
  {{846}, [](const AmountInputs& in) -> int64_t { return R(0, in.V(in.p1), 3); }},
};
// clang-format on

#undef AMOUNT

// The amount of every code 1 to 947, by code; codes without a row have none.
struct AmountIndex {
  std::array<Formula, 948> byCode{};
  AmountIndex() {
    for (const AmountRow& row : kAmountRows) {
      for (int16_t code : row.codes) byCode[static_cast<size_t>(code)] = row.amount;
    }
  }
};

const AmountIndex& Index() {
  static const AmountIndex index;
  return index;
}

}  // namespace

bool HasCodeAmount(int16_t code) {
  return code >= 1 && code <= 947 && Index().byCode[static_cast<size_t>(code)] != nullptr;
}

int64_t CodeAmount(int16_t code, const AmountInputs& in) {
  if (!HasCodeAmount(code)) return 0;
  return Index().byCode[static_cast<size_t>(code)](in);
}

}  // namespace morvask::cards
